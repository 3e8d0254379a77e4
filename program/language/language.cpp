/*
 * Keeps the interface language for the whole process and decides it: ChooseUiLanguage prefers a
 * --lang option taken from the arguments, then the stored code, then the system locale.
 * installTranslations is the only writer of the shared language; uiLanguage and LocalisedFile read
 * it, so files resolve to the Japanese originals until a translation is installed. Parsing and
 * choosing depend only on their inputs and can run before any window exists.
 */
#include "language/language.h"

#include "chrome/qt_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zem {

namespace {

UiLanguage g_language = UiLanguage::Japanese;

} // namespace

UiLanguage uiLanguage() { return g_language; }

QString LanguageCode(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<UiLanguage> ParseLanguageCode(const QString& text)
{
    // Trimmed and lowered first, so " EN " and "Ja" parse; empty or any other text gives nothing.
    const QString code = text.trimmed().toLower();
    if (code == u"ja")
        return UiLanguage::Japanese;
    if (code == u"en")
        return UiLanguage::English;
    return std::nullopt;
}

UiLanguage LanguageForLocaleName(const QString& localeName)
{
    const QString name = localeName.trimmed().toLower();
    // Only "ja" alone or followed by _, -, . or @ counts as Japanese; "jav" and an empty name give
    // English.
    const bool japanese = name == u"ja" || name.startsWith(u"ja_") || name.startsWith(u"ja-") ||
                          name.startsWith(u"ja.") || name.startsWith(u"ja@");
    return japanese ? UiLanguage::Japanese : UiLanguage::English;
}

QString SystemLocaleName()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system().name() : languages.front();
}

UiLanguage ChooseUiLanguage(std::optional<UiLanguage> commandLine, const QString& storedSetting,
                            const QString& systemLocaleName)
{
    // An unparseable stored text such as "auto" falls through to the locale.
    if (commandLine)
        return *commandLine;
    if (const auto stored = ParseLanguageCode(storedSetting))
        return *stored;
    return LanguageForLocaleName(systemLocaleName);
}

QString LanguageFileSuffix(UiLanguage language)
{
    return language == UiLanguage::Japanese ? QString() : QLatin1Char('_') + LanguageCode(language);
}

QString LocalisedFile(const QString& path)
{
    const QString suffix = LanguageFileSuffix(uiLanguage());
    if (suffix.isEmpty())
        return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    // For "img/title.bmp" the dot (9) is past the slash (3), giving "img/title_en.bmp"; in
    // "img/.cfg", or a name with no dot, the suffix goes at the end.
    if (dot <= slash + 1)
        dot = path.size(); // no extension (a leading dot names a hidden file)
    const QString localised = path.left(dot) + suffix + path.mid(dot);
    return QFileInfo::exists(localised) ? localised : path;
}

LanguageOption TakeLanguageOption(const QStringList& arguments)
{
    LanguageOption result;
    // Only the first error is kept; the scan goes on so that later arguments still reach rest.
    const auto fail = [&result](LanguageOption::Error error, const QString& value = {}) {
        if (result.error != LanguageOption::Error::None)
            return; // the first fault is the one reported
        result.error = error;
        result.badValue = value;
    };
    bool seen = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        // The next argument is taken as the value whatever it is; "--lang=" with nothing after it
        // fails as a bad, empty value.
        if (arg == u"--lang") {
            if (i + 1 >= arguments.size()) {
                fail(LanguageOption::Error::MissingValue);
                break;
            }
            value = arguments[++i];
        } else if (arg.startsWith(u"--lang=")) {
            value = arg.mid(7);
        } else {
            result.rest.append(arg);
            continue;
        }
        // A repeat is flagged but its value is still parsed: "--lang xx --lang en" reports
        // BadValue for "xx", the first fault.
        if (seen)
            fail(LanguageOption::Error::Repeated);
        seen = true;
        if (const auto language = ParseLanguageCode(value))
            result.language = language;
        else
            fail(LanguageOption::Error::BadValue, value);
    }
    // Any error also drops a language that a valid occurrence had set.
    if (result.error != LanguageOption::Error::None)
        result.language.reset();
    return result;
}

QString LanguageOptionMessage(const LanguageOption& option)
{
    switch (option.error) {
    case LanguageOption::Error::None:
        return {};
    case LanguageOption::Error::MissingValue:
        return QCoreApplication::translate("CommandLine", "--lang のあとに ja か en を指定してください。");
    case LanguageOption::Error::Repeated:
        return QCoreApplication::translate("CommandLine", "--lang は一度だけ指定してください。");
    // BadValue leaves the switch for the message below, which quotes the rejected value.
    case LanguageOption::Error::BadValue:
        break;
    }
    return QCoreApplication::translate("CommandLine", "--lang の値「%1」は使えません。ja か en を指定してください。")
        .arg(option.badValue);
}

void installTranslations(UiLanguage language)
{
    // The translators of the previous call go before the new ones come in.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    // Recorded before loading, so LocalisedFile follows the new language even when no catalogue
    // loads.
    g_language = language;
    // Japanese is the texts' source language: only the other languages have catalogues. Each
    // catalogue of the language is named <name>_<code>.qm.
    if (language != UiLanguage::Japanese) {
        const QDir folder(QStringLiteral(":/i18n"));
        const QString suffix = QLatin1Char('_') + LanguageCode(language) + QStringLiteral(".qm");
        for (const QString& name : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name)) {
            auto translator = std::make_unique<QTranslator>();
            // A catalogue that fails to load or install is dropped, so it is not kept for later
            // removal.
            if (translator->load(folder.filePath(name)) && QCoreApplication::installTranslator(translator.get()))
                installed.push_back(std::move(translator));
        }
    }
    chrome::installQtTexts(language);
}

} // namespace zem
