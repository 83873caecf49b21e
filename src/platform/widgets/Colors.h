#pragma once
// $BBGGRR colour values as QColor.

#include "platform/text/BgrColor.h"

#include <QColor>

namespace widgets {

class Colors {
public:
    // An invalid QColor for a value that is not a plain colour.
    static QColor fromBgr(std::uint32_t bgr);
    static QColor fromText(QStringView text);
    static QColor fromRgb(const text::Rgb &rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
    static std::uint32_t toBgr(const QColor &c) { return text::BgrColor::toValue({c.red(), c.green(), c.blue()}); }
};

} // namespace widgets
