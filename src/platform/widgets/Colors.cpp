/*
 * Lets text::BgrColor decode a number or text and wraps the result, if there is one, as a QColor.
 */
#include "platform/widgets/Colors.h"

namespace widgets {

QColor Colors::fromBgr(std::uint32_t bgr)
{
    const auto rgb = text::BgrColor::fromValue(bgr);
    return rgb ? fromRgb(*rgb) : QColor();
}

QColor Colors::fromText(QStringView text)
{
    const auto rgb = text::BgrColor::parse(text);
    return rgb ? fromRgb(*rgb) : QColor();
}

} // namespace widgets
