#include "puzzle/set_file.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_model.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace zem {

bool PuzzleSetFile::hasHeader() const
{
    return header.left(SET_FILE_HEADER.size()) == SET_FILE_HEADER;
}

namespace {

QString decodeSetText(QByteArrayView bytes)
{
    // A UTF-8 byte-order mark is dropped first. UTF-8 is decoded in one call, so hasError covers
    // the whole buffer; Shift_JIS is used only for invalid UTF-8 when that codec exists, and
    // Latin-1 otherwise, which accepts any byte.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder sjis("Shift_JIS");
    if (sjis.isValid())
        return sjis.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString SetFileField(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    if (i < line.size() && line[i] == u'"') {
        // An opening quote with no closing one takes the rest of the line; commas and spaces
        // inside the quotes are kept.
        const qsizetype close = line.indexOf(u'"', i + 1);
        return close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    }
    const qsizetype comma = line.indexOf(u',', i);
    // Unquoted, the field runs to the first comma with trailing spaces and tabs trimmed: " 12 , x"
    // gives "12".
    QString field = comma < 0 ? line.mid(i) : line.mid(i, comma - i);
    while (!field.isEmpty() && (field.back() == u' ' || field.back() == u'\t'))
        field.chop(1);
    return field;
}

namespace {

QStringList setFileLines(QByteArrayView bytes)
{
    QString text = decodeSetText(bytes);
    // CR LF becomes LF before lone CRs are converted, so a CR LF pair yields one line break, not
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the line end of the last line does not start another
    return lines;
}

// The header line is kept whole, commas included, since the set's title is part of it and the
// line is written back as it was read. Only a header in double quotes is read as a field.
QString headerField(const QString& line)
{
    const QString field = SetFileField(line);
    return line.trimmed().startsWith(u'"') ? field : line;
}

} // namespace

QStringList SetFileFields(QByteArrayView bytes)
{
    QStringList lines = setFileLines(bytes);
    for (auto& line : lines)
        line = SetFileField(line);
    return lines;
}

int32_t SetFileNumber(const QString& field)
{
    qsizetype i = 0;
    while (i < field.size() && field[i].isSpace())
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+'))
        negative = field[i++] == u'-';
    int64_t value = 0;
    for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i) {
        value = value * 10 + (field[i].unicode() - u'0');
        if (value > std::numeric_limits<int32_t>::max())
            value = std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(negative ? -value : value);
}

PuzzleSetFile ParseSetFile(QByteArrayView bytes)
{
    const QStringList lines = setFileLines(bytes);
    // Lines count from 1; a line past the end reads as an empty field, so its number becomes 0.
    auto field = [&lines](int line) { return line <= lines.size() ? SetFileField(lines[line - 1]) : QString(); };
    PuzzleSetFile set;
    set.header = lines.isEmpty() ? QString() : headerField(lines.front());
    set.baseName = field(3);
    set.currentNumber = SetFileNumber(field(5));
    set.count = SetFileNumber(field(7));
    return set;
}

QByteArray EncodeSetFile(const PuzzleSetFile& set)
{
    auto number = [](int32_t n) { return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); };
    const QStringList lines = {set.header,
                               QStringLiteral("[File Name]"),
                               set.baseName,
                               QStringLiteral("[Current Number]"),
                               number(set.currentNumber),
                               QStringLiteral("[Max Number]"),
                               number(set.count),
                               QString(),
                               SET_FILE_NOTICE};
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString SetTitleFromHeader(const QString& header)
{
    // 26 is the header text's 25 characters plus the one space SetHeaderForTitle adds, so the
    // result is exactly the title passed there.
    return header.size() > 26 ? header.mid(26) : QString();
}

QString SetHeaderForTitle(const QString& title)
{
    return SET_FILE_HEADER + u' ' + title;
}

FileError ReadSetFile(const QString& path, PuzzleSetFile& out)
{
    QByteArray bytes;
    // A set file is a few hundred bytes; anything past 64 KiB is not part of its nine lines.
    const FileError error = ReadWholeFile(path, 64 * 1024, bytes);
    if (error.failed())
        return error;
    out = ParseSetFile(bytes);
    return {};
}

FileError ValidateSetFile(PuzzleSetFile& set)
{
    if (!set.hasHeader() || !IsSafeBaseName(set.baseName) || set.count < 1 || set.count > MAX_SET_COUNT)
        return FileError::make(FileErrorNumber::WrongKind);
    // The count was checked first, so clamp always gets a valid range: current 0 becomes 1,
    // current 1200 with count 50 becomes 50.
    set.currentNumber = std::clamp(set.currentNumber, 1, set.count);
    return {};
}

FileError WriteSetFileData(const QString& path, const PuzzleSetFile& set)
{
    return WriteWholeFile(path, EncodeSetFile(set));
}

bool WriteSetFile(const QString& setFilePath, int32_t currentNumber)
{
    const SetPosition& pos = puzzle().setPosition;
    PuzzleSetFile set;
    set.header = pos.header;
    set.baseName = pos.baseName;
    set.currentNumber = currentNumber;
    set.count = pos.count;
    const FileError error = WriteSetFileData(setFilePath, set);
    if (error.failed()) {
        FileErrorReport(error);
        return false;
    }
    return true;
}

QString FolderOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // The folder keeps its trailing '/', so folder plus file name rebuilds the path; a path
    // without '/' has an empty folder and is its own file name.
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString FileNameOfPath(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString SetFileName(const QString& baseName)
{
    return baseName + QStringLiteral("###.ps3");
}

QString PuzzleFileName(const QString& baseName, int32_t number)
{
    // The number is padded to three digits: 7 gives base + "007.pz3"; numbers above 999 are not
    // cut.
    return baseName + QStringLiteral("%1.pz3").arg(number, 3, 10, QLatin1Char('0'));
}

bool IsSafeBaseName(const QString& baseName)
{
    return !baseName.isEmpty() && !baseName.contains(u'/') && !baseName.contains(QChar(0));
}

QString FileKindOfPath(const QString& path)
{
    return path.right(3).toLower();
}

} // namespace zem
