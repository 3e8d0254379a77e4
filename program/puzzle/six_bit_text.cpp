#include "puzzle/six_bit_text.h"

#include <array>

namespace zem {

const char SIX_BIT_ALPHABET[65] = "ZEMLITAGRDFHKNOPQSUVWXYBCJ"
                                  "zemlitagrdfhknopqsuvwxybcj"
                                  "0123456789"
                                  "+-";

namespace {

// Symbol -> value table; 0 for every byte outside the alphabet.
const std::array<uint8_t, 256>& decodeTable()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int v = 0; v < 64; ++v)
            t[static_cast<uint8_t>(SIX_BIT_ALPHABET[v])] = static_cast<uint8_t>(v);
        return t;
    }();
    return table;
}

} // namespace

QByteArray SixBitEncode(const QString& text)
{
    const int n = static_cast<int>(text.size());
    QByteArray bytes(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        bytes[2 * i] = static_cast<char>(u & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(u >> 8);
    }
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int count = static_cast<int>(bytes.size());
    QByteArray out;
    out.reserve(SixBitEncodedLength(count));
    auto put = [&out](int v) { out.append(SIX_BIT_ALPHABET[v & 63]); };
    int i = 0;
    for (; i + 3 <= count; i += 3) {
        put(b[i]);
        put(b[i + 1]);
        put(b[i + 2]);
        put((b[i] >> 6) << 4 | (b[i + 1] >> 6) << 2 | (b[i + 2] >> 6));
    }
    if (count - i == 2) {
        put(b[i]);
        put(b[i + 1]);
        put((b[i] >> 6) << 4 | (b[i + 1] >> 6) << 2);
    } else if (count - i == 1) {
        put(b[i]);
        put((b[i] >> 6) << 4);
    }
    return out;
}

QString SixBitDecode(QByteArrayView symbols)
{
    const auto& table = decodeTable();
    const qsizetype n = symbols.size();
    QByteArray bytes;
    bytes.reserve(n / 4 * 3 + 2);
    auto v = [&](qsizetype k) { return table[static_cast<uint8_t>(symbols[k])]; };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        const int v3 = v(i + 3);
        bytes.append(static_cast<char>(v(i) | ((v3 << 2) & 0xC0)));
        bytes.append(static_cast<char>(v(i + 1) | ((v3 << 4) & 0xC0)));
        bytes.append(static_cast<char>(v(i + 2) | ((v3 << 6) & 0xC0)));
    }
    if (n - i == 3) {
        const int v2 = v(i + 2);
        bytes.append(static_cast<char>(v(i) | ((v2 << 2) & 0xC0)));
        bytes.append(static_cast<char>(v(i + 1) | ((v2 << 4) & 0xC0)));
    } else if (n - i == 2) {
        bytes.append(static_cast<char>(v(i) | ((v(i + 1) << 2) & 0xC0)));
    } // a single symbol left over carries no whole byte and is ignored

    // UTF-16 little-endian; an odd last byte has no partner and is dropped.
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.constData());
    for (qsizetype k = 0; k < units; ++k)
        text[k] = QChar(static_cast<char16_t>(b[2 * k] | (b[2 * k + 1] << 8)));
    return text;
}

} // namespace zem
