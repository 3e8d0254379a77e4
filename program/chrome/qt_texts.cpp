#include "chrome/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zem::chrome {

void installQtJapaneseTexts()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return;
    auto* candidate = new QTranslator(QCoreApplication::instance());
    if (!candidate->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete candidate;
        return;
    }
    QCoreApplication::installTranslator(candidate);
    translator = candidate;
}

} // namespace zem::chrome
