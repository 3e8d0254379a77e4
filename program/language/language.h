// The language of the interface: Japanese (the game's own, the source of every text) or English
// (a translation). Chosen once at start, before any window: the command line's --lang, else the
// stored setting, else the system locale (Japanese for ja*, English for any other).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zem {

enum class UiLanguage { Japanese, English };

// The language the interface speaks now; Japanese until installTranslations chose another.
UiLanguage uiLanguage();
// "ja" or "en".
QString LanguageCode(UiLanguage language);
// "ja" or "en" (any case, surrounding spaces allowed); nothing for anything else.
std::optional<UiLanguage> ParseLanguageCode(const QString& text);
// Japanese for a Japanese locale name ("ja", "ja_JP.UTF-8", "ja-JP"), English for any other
// ("C", "", "de_DE", "en-GB").
UiLanguage LanguageForLocaleName(const QString& localeName);
// The name of the system's language for messages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString SystemLocaleName();

// The stored choice: "ja", "en", or anything else (missing, "auto", damaged) for the system's.
UiLanguage ChooseUiLanguage(std::optional<UiLanguage> commandLine, const QString& storedSetting,
                            const QString& systemLocaleName);

// The program's arguments with "--lang ja|en" (or "--lang=ja|en") taken out. A value other than
// ja or en, a missing value or a second --lang is an error; `language` is then empty.
struct LanguageOption {
    enum class Error { None, MissingValue, BadValue, Repeated };
    QStringList rest;
    std::optional<UiLanguage> language;
    Error error = Error::None;
    QString badValue; // the value given (Error::BadValue)
};
LanguageOption TakeLanguageOption(const QStringList& arguments);
// The message for an option's error, in the interface's language; empty when there is none.
QString LanguageOptionMessage(const LanguageOption& option);

// The mark of a data file made for a language, put before its extension: "" for Japanese (the
// originals), "_en" for English ("title.bmp", "title_en.bmp").
QString LanguageFileSuffix(UiLanguage language);
// `path` as made for the interface's language (a picture with English text in it) when that file
// exists, else `path` itself.
QString LocalisedFile(const QString& path);

// Makes `language` the interface's language: the program's catalogues for it (embedded at
// :/i18n/), Qt's own texts and the default locale. Replaces what an earlier call installed.
void installTranslations(UiLanguage language);

} // namespace zem
