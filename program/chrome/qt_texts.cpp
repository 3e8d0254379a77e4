#include "chrome/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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

void installQtTexts(UiLanguage language)
{
    static std::optional<UiLanguage> current;
    static std::vector<std::unique_ptr<QTranslator>> installed;
    if (current == language)
        return;
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    current = language;
    if (language == UiLanguage::English) {
        // Qt's texts are English already; the locale names file types and formats numbers.
        const QLocale system = QLocale::system();
        QLocale::setDefault(system.language() == QLocale::English ? system
                                                                  : QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    // File types in the file dialogs are named in the program's language too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    installed.push_back(std::make_unique<MissingQtTexts>());
    QCoreApplication::installTranslator(installed.back().get());
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts.get());
        installed.push_back(std::move(qtTexts));
    }
}

void installQtTexts() { installQtTexts(uiLanguage()); }

} // namespace zem::chrome
