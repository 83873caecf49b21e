#pragma once
// Text coding inside data packets: 8-bit texts are Windows-1252, wide texts UTF-16LE.
// Private to the packet reader and writer. The Windows-1252 table maps the five bytes
// the code page leaves open to the control characters of the same value, so any byte
// string survives a decode and an encode unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace ds::packet {

inline constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

inline char16_t from1252(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh1252[b - 0x80] : char16_t(b);
}

// -1 when the character has no byte.
inline int to1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == c)
            return 0x80 + i;
    return -1;
}

// Latin-1 bytes that are not the same byte in Windows-1252.
inline bool latin1Differs(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 && kHigh1252[b - 0x80] != b;
}

inline void decode1252Into(QByteArrayView bytes, QString &out)
{
    out.resize(bytes.size());
    QChar *d = out.data();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(from1252(p[i]));
}

inline QString decode1252(QByteArrayView bytes)
{
    QString s;
    decode1252Into(bytes, s);
    return s;
}

// One '?' per character the code page cannot hold (a surrogate pair counts as one).
inline void encode1252Append(QStringView text, QByteArray &out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const int b = to1252(c);
        out.append(b < 0 ? '?' : char(b));
    }
}

inline QByteArray encode1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    encode1252Append(text, out);
    return out;
}

inline void decodeUtf16LeInto(QByteArrayView bytes, QString &out)
{
    const qsizetype n = bytes.size() / 2;
    out.resize(n);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        if (n)
            std::memcpy(out.data(), bytes.data(), size_t(n) * 2);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            out[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
    }
}

inline QString decodeUtf16Le(QByteArrayView bytes)
{
    QString s;
    decodeUtf16LeInto(bytes, s);
    return s;
}

} // namespace ds::packet
