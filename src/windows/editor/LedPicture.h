#pragma once
// The LED control's pictures, drawn here in the sixteen standard colours: a lime
// body reachable from the centre point and silver surroundings reachable from the
// corner (0, 0), so that recolouring is a matter of filling those two regions.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

// Shape and size of a LED, in this order.
enum TLEDStyle { LEDSmall, LEDLarge, LEDSqSmall, LEDSqLarge, LEDVertical, LEDHorizontal };

namespace ledpicture {

inline const QColor Lime{0, 255, 0};
inline const QColor Silver{192, 192, 192};

QSize StyleSize(TLEDStyle style);
// "B" (bordered) or "N" followed by the style's suffix: "BSM", "NHZ", ...
QString PictureName(TLEDStyle style, bool bordered);
// The uncoloured picture of one style, with or without its bevelled border.
QImage Picture(TLEDStyle style, bool bordered);

// The 4-connected region of pixels that have the colour of the seed pixel; empty when
// the seed lies outside the image.
std::vector<QPoint> FloodRegion(const QImage &image, QPoint seed);
void FillRegion(QImage &image, const std::vector<QPoint> &region, const QColor &colour);

} // namespace ledpicture
