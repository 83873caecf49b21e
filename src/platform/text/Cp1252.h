#pragma once
// Windows-1252, the one-byte code page of the panels' texts and of the CSV export.
// Qt 6.4 has no converter for it, so the table is ours.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

class Cp1252 {
public:
    // Every byte decodes; the five bytes the code page leaves open (81 8D 8F 90 9D)
    // become the control characters of the same value, so any byte string survives
    // a decode and an encode unchanged.
    static QString decode(QByteArrayView bytes);

    // A character the code page cannot hold becomes `replacement` (one per character,
    // a surrogate pair included).
    static QByteArray encode(QStringView text, char replacement = '?');

    static char16_t toUnicode(unsigned char byte);
    // -1 when the code point has no byte.
    static int fromUnicode(char32_t codePoint);
    static bool canEncode(QStringView text);
};

} // namespace text
