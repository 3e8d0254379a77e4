// A caption's access letter, written either way the interface writes it: inside the word
// ("&Open") or as a suffix ("開く(&O)"). "&&" stands for a plain "&".
#pragma once

#include <QString>

namespace zem::chrome {

// The letter after the caption's access "&", in upper case; a null QChar when it has none.
inline QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// The caption as a name in running text: without a "(&X)" suffix, the access "&" and a
// trailing "...".
inline QString plainCaption(const QString& caption)
{
    QString name = caption;
    const qsizetype suffix = name.indexOf(QStringLiteral("(&"));
    if (suffix >= 0 && name.indexOf(QLatin1Char(')'), suffix) == suffix + 3)
        name.remove(suffix, 4);
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('&') && i + 1 < name.size())
            ++i; // "&X" gives "X", "&&" gives "&"
        out += name[i];
    }
    out.remove(QStringLiteral("..."));
    return out.trimmed();
}

} // namespace zem::chrome
