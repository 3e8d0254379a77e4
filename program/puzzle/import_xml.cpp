// Reader of the XML puzzle format of the large web puzzle library: the first puzzle of a
// <puzzleset> (or a lone <puzzle>), black-and-white grids only.
#include "puzzle/import_entities.h"
#include "puzzle/puzzle_import.h"

#include <QHash>
#include <QXmlStreamEntityResolver>
#include <QXmlStreamReader>

namespace zem {

namespace {

// The library's files declare HTML entities in an external DTD that is never fetched.
class HtmlEntityResolver final : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString& name) override
    {
        const QString text = htmlEntityText(name);
        return text.isNull() ? QStringLiteral("?") : text;
    }
};

QString elementError(const QXmlStreamReader& xml, const QString& text)
{
    return QStringLiteral("%1 行目: %2").arg(xml.lineNumber()).arg(text);
}

struct XmlPuzzleReader {
    XmlPuzzleReader(QXmlStreamReader& reader, ImportedPuzzle& puzzle, QString* message)
        : xml(reader), out(puzzle), error(message)
    {
    }
    QXmlStreamReader& xml;
    ImportedPuzzle& out;
    QString* error;

    QString defaultColour = QStringLiteral("black");
    QString backgroundColour = QStringLiteral("white");
    QHash<QChar, QString> colourOfChar;
    bool haveRows = false;
    bool haveColumns = false;
    bool haveGoal = false;
    QString goalImage;
    qint64 goalLine = 0;

    bool fail(const QString& text)
    {
        if (error->isEmpty())
            *error = elementError(xml, text);
        return false;
    }

    // <clues type="rows|columns"> with one <line> per row or column, <count> per clue.
    bool readClues(std::vector<std::vector<int>>& lines)
    {
        lines.clear();
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("line")) {
                xml.skipCurrentElement();
                continue;
            }
            std::vector<int> clues;
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("count")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QString colour = xml.attributes().value(QLatin1String("color")).toString();
                if (!colour.isEmpty() && colour != defaultColour)
                    return fail(QStringLiteral("<count color=\"%1\">: 色つきの手がかりには対応していません。").arg(colour));
                const QString text = xml.readElementText().trimmed();
                if (xml.hasError())
                    return false;
                bool ok = false;
                const int value = text.size() > 9 ? -1 : text.toInt(&ok);
                if (!ok || value < 0)
                    return fail(QStringLiteral("<count> の値「%1」が読めません。").arg(text));
                if (value > kImportMaxClue)
                    return fail(QStringLiteral("<count> の値 %1 は大きすぎます（%2 まで）。").arg(value).arg(kImportMaxClue));
                if (value > 0)
                    clues.push_back(value);
            }
            lines.push_back(std::move(clues));
        }
        return !xml.hasError();
    }

    bool readSolution()
    {
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const bool goal = type.isEmpty() || type == QLatin1String("goal") || type == QLatin1String("solution");
        if (!goal || haveGoal) {
            xml.skipCurrentElement();
            return !xml.hasError();
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("image")) {
                goalLine = xml.lineNumber();
                goalImage = xml.readElementText();
                haveGoal = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        return !xml.hasError();
    }

    bool readPuzzle()
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString type = attributes.value(QLatin1String("type")).toString();
        if (!type.isEmpty() && type != QLatin1String("grid"))
            return fail(QStringLiteral("<puzzle type=\"%1\"> の形には対応していません。").arg(type));
        if (attributes.hasAttribute(QLatin1String("defaultcolor")))
            defaultColour = attributes.value(QLatin1String("defaultcolor")).toString();
        if (attributes.hasAttribute(QLatin1String("backgroundcolor")))
            backgroundColour = attributes.value(QLatin1String("backgroundcolor")).toString();

        while (xml.readNextStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("title")) {
                out.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (name == QLatin1String("author")) {
                out.author = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (name == QLatin1String("copyright")) {
                out.copyright = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (name == QLatin1String("color")) {
                const QString colourName = xml.attributes().value(QLatin1String("name")).toString();
                const QString symbol = xml.attributes().value(QLatin1String("char")).toString();
                if (symbol.size() == 1)
                    colourOfChar.insert(symbol.at(0), colourName);
                xml.skipCurrentElement();
            } else if (name == QLatin1String("clues")) {
                const QString which = xml.attributes().value(QLatin1String("type")).toString();
                const bool rows = which == QLatin1String("rows");
                if (!rows && which != QLatin1String("columns"))
                    return fail(QStringLiteral("<clues type=\"%1\"> の形には対応していません。").arg(which));
                if (rows ? haveRows : haveColumns)
                    return fail(QStringLiteral("<clues type=\"%1\"> が二度あります。").arg(which));
                if (!readClues(rows ? out.rowClues : out.columnClues))
                    return false;
                (rows ? haveRows : haveColumns) = true;
            } else if (name == QLatin1String("solution")) {
                if (!readSolution())
                    return false;
            } else {
                xml.skipCurrentElement();
            }
            if (xml.hasError())
                return false;
        }
        return !xml.hasError();
    }

    // The colour a character of the goal image stands for.
    QString colourOf(QChar symbol) const
    {
        const auto it = colourOfChar.constFind(symbol);
        if (it != colourOfChar.constEnd())
            return it.value();
        if (symbol == QLatin1Char('.'))
            return backgroundColour;
        if (symbol == QLatin1Char('X') || symbol == QLatin1Char('x') || symbol == QLatin1Char('#'))
            return defaultColour;
        return QString();
    }

    bool readGoalImage()
    {
        const QString at = QStringLiteral("%1 行目: <image>").arg(goalLine);
        std::vector<int8_t> goal;
        goal.reserve(size_t(out.width) * size_t(out.height));
        bool inRow = false;
        int rows = 0, cells = 0;
        for (const QChar ch : goalImage) {
            if (ch.isSpace())
                continue;
            if (ch == QLatin1Char('|')) {
                if (inRow) {
                    if (cells != out.width) {
                        *error = QStringLiteral("%1 の %2 行目のマスの数 %3 が幅 %4 と違います。")
                                     .arg(at).arg(rows + 1).arg(cells).arg(out.width);
                        return false;
                    }
                    ++rows;
                }
                inRow = !inRow;
                cells = 0;
                continue;
            }
            if (!inRow) {
                *error = QStringLiteral("%1: 行の外に文字「%2」があります。").arg(at, ch);
                return false;
            }
            if (ch == QLatin1Char('[') || ch == QLatin1Char('?')) {
                *error = QStringLiteral("%1: 決まっていないマスのある解は読めません。").arg(at);
                return false;
            }
            const QString colour = colourOf(ch);
            if (colour.isEmpty()) {
                *error = QStringLiteral("%1: 文字「%2」の色が <color> にありません。").arg(at, ch);
                return false;
            }
            if (colour != backgroundColour && colour != defaultColour) {
                *error = QStringLiteral("%1: 色「%2」があります。カラーのパズルには対応していません。").arg(at, colour);
                return false;
            }
            goal.push_back(colour == defaultColour ? 1 : 0);
            ++cells;
        }
        if (inRow || rows != out.height) {
            *error = QStringLiteral("%1 の行の数 %2 が高さ %3 と違います。").arg(at).arg(rows).arg(out.height);
            return false;
        }
        out.goal = std::move(goal);
        return true;
    }
};

} // namespace

bool parsePbnXml(const QByteArray& data, ImportedPuzzle& out, QString* error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    error->clear();
    out = ImportedPuzzle();

    QXmlStreamReader xml(data);
    HtmlEntityResolver resolver;
    xml.setEntityResolver(&resolver);
    XmlPuzzleReader reader(xml, out, error);

    QString setTitle, setAuthor, setCopyright;
    bool found = false;
    if (!xml.readNextStartElement()) {
        *error = xml.hasError() ? elementError(xml, QStringLiteral("XML として読めません: %1").arg(xml.errorString()))
                                : QStringLiteral("XML の要素がありません。");
        return false;
    }
    if (xml.name() == QLatin1String("puzzle")) {
        found = reader.readPuzzle();
    } else if (xml.name() == QLatin1String("puzzleset")) {
        while (!found && xml.readNextStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("puzzle")) {
                if (!reader.readPuzzle())
                    break;
                found = true;
            } else if (name == QLatin1String("title")) {
                setTitle = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (name == QLatin1String("author")) {
                setAuthor = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (name == QLatin1String("copyright")) {
                setCopyright = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!found && error->isEmpty() && !xml.hasError()) {
            *error = QStringLiteral("<puzzleset> に <puzzle> がありません。");
            return false;
        }
    } else {
        *error = elementError(xml, QStringLiteral("<%1> はパズルの XML ではありません（<puzzleset> か <puzzle> が必要です）。")
                                       .arg(xml.name().toString()));
        return false;
    }
    if (!found || xml.hasError()) {
        if (error->isEmpty())
            *error = elementError(xml, QStringLiteral("XML として読めません: %1").arg(xml.errorString()));
        return false;
    }
    if (!reader.haveRows || !reader.haveColumns) {
        *error = QStringLiteral("<clues type=\"%1\"> がありません。")
                     .arg(reader.haveRows ? QStringLiteral("columns") : QStringLiteral("rows"));
        return false;
    }
    out.width = int32_t(out.columnClues.size());
    out.height = int32_t(out.rowClues.size());
    if (out.width < 1 || out.height < 1 || out.width > kImportMaxSide || out.height > kImportMaxSide) {
        *error = QStringLiteral("大きさ %1 × %2 のパズルは読めません（1 … %3）。")
                     .arg(out.width).arg(out.height).arg(kImportMaxSide);
        return false;
    }
    if (out.title.isEmpty())
        out.title = setTitle;
    if (out.author.isEmpty())
        out.author = setAuthor;
    if (out.copyright.isEmpty())
        out.copyright = setCopyright;
    if (reader.haveGoal && !reader.readGoalImage())
        return false;
    return true;
}

} // namespace zem
