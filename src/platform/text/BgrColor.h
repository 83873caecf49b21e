#pragma once
// Colours written as $BBGGRR (blue in the high byte, red in the low one).
// Plain integers here; the QColor overload lives with the widgets.

#include <QStringView>
#include <cstdint>
#include <optional>

namespace text {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

class BgrColor {
public:
    // Only the low 24 bits carry the colour; a value with a high byte is not a plain
    // colour (the system colours are written that way) and gives nothing.
    static std::optional<Rgb> fromValue(std::uint32_t bgr);
    // "$0FDFFD", "0x0FDFFD" or a decimal number.
    static std::optional<Rgb> parse(QStringView text);
    static std::uint32_t toValue(Rgb rgb);
    // "$BBGGRR", upper-case hex, six digits.
    static QString format(Rgb rgb);
};

} // namespace text
