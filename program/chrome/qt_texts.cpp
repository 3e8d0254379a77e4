#include "chrome/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace zem::chrome {

namespace {

// Texts of Qt's file dialogs that Qt's own Japanese translation leaves out (the type column
// names folders and drives through the icon provider).
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (!context || !source || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char* source;
            const char16_t* japanese;
        } texts[] = {
            {"Folder", u"フォルダ"},     {"File Folder", u"フォルダ"}, {"Drive", u"ドライブ"},
            {"Shortcut", u"ショートカット"}, {"Unknown", u"不明"},
        };
        for (const auto& t : texts)
            if (std::strcmp(source, t.source) == 0)
                return QString::fromUtf16(t.japanese);
        return {};
    }
};

} // namespace

void installQtJapaneseTexts()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return;
    // File types in the file dialogs are named in the program's language too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
    auto* candidate = new QTranslator(QCoreApplication::instance());
    if (!candidate->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete candidate;
        return;
    }
    QCoreApplication::installTranslator(candidate);
    translator = candidate;
}

} // namespace zem::chrome
