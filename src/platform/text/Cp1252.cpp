/*
 * Translates between Windows-1252 bytes and UTF-16, using a table for 0x80 to 0x9F and equal
 * values elsewhere. Both directions and canEncode rest on that one table, so they stay consistent
 * when it is changed.
 */
#include "platform/text/Cp1252.h"

#include <array>

namespace text {

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

} // namespace

char16_t Cp1252::toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

int Cp1252::fromUnicode(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    // U+20AC stands at index 0 and gives 0x80, while U+0080 is not in the table and gives -1.
    for (int i = 0; i < int(kHigh.size()); ++i) {
        if (kHigh[size_t(i)] == cp)
            return 0x80 + i;
    }
    return -1;
}

QString Cp1252::decode(QByteArrayView bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the size is known and the loop writes every
    // element.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray Cp1252::encode(QStringView text, char replacement)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        // A lone surrogate is not joined; it has no byte either and becomes one replacement.
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const int b = fromUnicode(cp);
        out.append(b < 0 ? replacement : char(b));
    }
    return out;
}

bool Cp1252::canEncode(QStringView text)
{
    for (const QChar c : text) {
        // Code points written as surrogate pairs have no byte here, so one half settles it.
        if (c.isSurrogate() || fromUnicode(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace text
