#include "puzzle/drawing_file.h"

#include "puzzle/file_io.h"
#include "puzzle/pz3_fields.h"
#include "puzzle/six_bit_text.h"

#include <QtEndian>

#include <cstring>

namespace zem {

namespace {

constexpr int kTextCount = 10;
constexpr int kUnusedTexts = 6; // hall-of-fame names and comments: written empty, skipped on reading
// Largest possible file: the fixed part, ten full texts and the three values.
constexpr qint64 kMaxDrawingBytes = 8 + 4LL * kDrawingCells + kTextCount * (2 + 65535) + 2 + 4 + 8;

class Writer {
public:
    template <typename T> void put(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        bytes.append(b, sizeof(T));
    }
    void text(const QString& t)
    {
        const QByteArray enc = SixBitEncode(t.left(SIX_BIT_MAX_CHARS));
        put<uint16_t>(uint16_t(enc.size()));
        bytes.append(enc);
    }
    QByteArray bytes;
};

class Reader {
public:
    explicit Reader(QByteArrayView data) : data_(data) {}
    template <typename T> bool get(T& v)
    {
        if (data_.size() - pos_ < qsizetype(sizeof(T)))
            return false;
        v = qFromLittleEndian<T>(data_.data() + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool text(QString& out)
    {
        uint16_t count = 0;
        if (!get(count) || data_.size() - pos_ < count)
            return false;
        out = SixBitDecode(data_.sliced(pos_, count));
        pos_ += count;
        return true;
    }

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

} // namespace

bool isDrawingPath(const QString& path) { return path.right(3).compare(QStringLiteral("mo3"), Qt::CaseInsensitive) == 0; }

QByteArray EncodeDrawing(const DrawingFileData& d)
{
    Writer w;
    w.bytes.reserve(8 + 4 * kDrawingCells + 256);
    w.put<int32_t>(d.width);
    w.put<int32_t>(d.height);
    for (int16_t v : d.mono)
        w.put<int16_t>(v);
    for (int16_t v : d.color)
        w.put<int16_t>(v);
    for (int i = 0; i < kUnusedTexts; ++i)
        w.text(QString());
    w.text(d.hintComment);
    w.text(d.answerComment);
    w.text(d.authorName);
    w.text(d.contestPass);
    w.put<int16_t>(d.makerFlag);
    w.put<int32_t>(d.level);
    w.put<double>(d.contestExpiry);
    return std::move(w.bytes);
}

bool ParseDrawing(QByteArrayView bytes, DrawingFileData& out)
{
    Reader r(bytes);
    DrawingFileData d;
    if (!r.get(d.width) || !r.get(d.height))
        return false;
    for (int16_t& v : d.mono) {
        if (!r.get(v))
            return false;
        if (v != 0 && v != -1)
            v = 0;
    }
    for (int16_t& v : d.color) {
        if (!r.get(v))
            return false;
        if (v < 0 || v > 15)
            v = 0;
    }
    QString unused;
    for (int i = 0; i < kUnusedTexts; ++i)
        if (!r.text(unused))
            return false;
    if (!r.text(d.hintComment) || !r.text(d.answerComment) || !r.text(d.authorName) || !r.text(d.contestPass))
        return false;
    if (!r.get(d.makerFlag) || !r.get(d.level) || !r.get(d.contestExpiry))
        return false;
    // The values as the puzzle reader takes them: a level outside 0 ... 5 is 0, the maker flag
    // a truth value, an expiry that is no date at all is none.
    if (d.level < 0 || d.level > 5)
        d.level = 0;
    if (d.makerFlag != 0)
        d.makerFlag = -1;
    d.contestExpiry = ContestExpiryOrNone(d.contestExpiry);
    out = std::move(d);
    return true;
}

bool WriteDrawing(const DrawingFileData& d, const QString& path)
{
    if (!isDrawingPath(path))
        return false;
    const FileError error = WriteWholeFile(path, EncodeDrawing(d));
    if (error.failed()) {
        FileErrorReport(error);
        return false;
    }
    return true;
}

bool ReadDrawing(const QString& path, DrawingFileData& out)
{
    if (!isDrawingPath(path))
        return false;
    QByteArray bytes;
    FileError error = ReadWholeFile(path, kMaxDrawingBytes, bytes);
    if (!error.failed() && !ParseDrawing(bytes, out))
        error = FileError::make(FileErrorNumber::PastEnd);
    if (error.failed()) {
        FileErrorReport(error);
        return false;
    }
    return true;
}

} // namespace zem
