#include "puzzle/import_entities.h"

#include <QHash>

namespace zem {

QString htmlEntityText(const QString& name)
{
    static const QHash<QString, char32_t> table = {
        {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},      {"quot", U'"'},
        {"apos", U'\''},   {"nbsp", 0xA0},    {"copy", 0xA9},    {"reg", 0xAE},
        {"trade", 0x2122}, {"deg", 0xB0},     {"middot", 0xB7},  {"hellip", 0x2026},
        {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
        {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"laquo", 0xAB},   {"raquo", 0xBB},
        {"szlig", 0xDF},   {"agrave", 0xE0},  {"aacute", 0xE1},  {"acirc", 0xE2},
        {"atilde", 0xE3},  {"auml", 0xE4},    {"aring", 0xE5},   {"aelig", 0xE6},
        {"ccedil", 0xE7},  {"egrave", 0xE8},  {"eacute", 0xE9},  {"ecirc", 0xEA},
        {"euml", 0xEB},    {"igrave", 0xEC},  {"iacute", 0xED},  {"icirc", 0xEE},
        {"iuml", 0xEF},    {"ntilde", 0xF1},  {"ograve", 0xF2},  {"oacute", 0xF3},
        {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ouml", 0xF6},    {"oslash", 0xF8},
        {"ugrave", 0xF9},  {"uacute", 0xFA},  {"ucirc", 0xFB},   {"uuml", 0xFC},
        {"yacute", 0xFD},  {"yuml", 0xFF},    {"Agrave", 0xC0},  {"Aacute", 0xC1},
        {"Acirc", 0xC2},   {"Auml", 0xC4},    {"Aring", 0xC5},   {"AElig", 0xC6},
        {"Ccedil", 0xC7},  {"Egrave", 0xC8},  {"Eacute", 0xC9},  {"Ecirc", 0xCA},
        {"Iacute", 0xCD},  {"Ntilde", 0xD1},  {"Oacute", 0xD3},  {"Ouml", 0xD6},
        {"Oslash", 0xD8},  {"Uacute", 0xDA},  {"Uuml", 0xDC},    {"oelig", 0x153},
        {"OElig", 0x152},  {"euro", 0x20AC},  {"pound", 0xA3},   {"yen", 0xA5},
        {"times", 0xD7},   {"divide", 0xF7},  {"frac12", 0xBD},  {"sect", 0xA7},
    };
    const auto it = table.constFind(name);
    if (it == table.constEnd())
        return QString();
    const char32_t c = it.value();
    return QString::fromUcs4(&c, 1);
}

QString decodeHtmlEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const qsizetype semi = ch == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i + 1) : -1;
        if (semi < 0 || semi - i > 12) {
            out += ch;
            continue;
        }
        const QString name = text.mid(i + 1, semi - i - 1);
        QString replacement;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else {
            replacement = htmlEntityText(name);
        }
        if (replacement.isNull()) {
            out += ch;
            continue;
        }
        out += replacement;
        i = semi;
    }
    return out;
}

} // namespace zem
