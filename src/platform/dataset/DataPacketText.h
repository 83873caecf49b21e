#pragma once
// Text coding inside data packets: 8-bit texts are Windows-1252, wide texts UTF-16LE.
// Private to the packet reader and writer: the hot loops over text::Cp1252's table, into
// buffers that are used again from value to value.
#include "platform/text/Cp1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace ds::packet {

inline char16_t from1252(unsigned char b)
{
    return text::Cp1252::toUnicode(b);
}

// -1 when the character has no byte.
inline int to1252(char32_t c)
{
    return text::Cp1252::fromUnicode(c);
}

// Latin-1 bytes that are not the same byte in Windows-1252.
inline bool latin1Differs(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 && from1252(b) != b;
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
