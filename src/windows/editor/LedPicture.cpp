/*
 * Draws a LED from flat shapes in exact colours, then finds and recolours its connected areas.
 * Picture lays silver ground, optional border, lime body and white glint over each other, in that
 * order. FloodRegion collects the pixels that match a seed's colour, and FillRegion overwrites
 * them, so the two depend on Picture leaving no blended shades.
 */
#include "windows/editor/LedPicture.h"

#include <QPainter>

namespace ledpicture {

namespace {

const QColor Gray{128, 128, 128};
const QColor White{255, 255, 255};

bool isRound(TLEDStyle s)
{
    return s == LEDSmall || s == LEDLarge;
}

// The lit part of the bordered picture; the border takes two more pixels all round
// and a picture without border has a body one pixel larger.
QRect bodyRect(TLEDStyle s)
{
    switch (s) {
    case LEDSmall:
    case LEDSqSmall: return {3, 3, 10, 10};
    case LEDLarge:
    case LEDSqLarge: return {4, 4, 14, 14};
    case LEDVertical: return {5, 3, 6, 16};
    case LEDHorizontal: return {3, 5, 16, 6};
    }
    return {3, 3, 10, 10};
}

void shape(QPainter &p, TLEDStyle s, const QRect &r, const QColor &c)
{
    p.setBrush(c);
    if (isRound(s))
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

} // namespace

QSize StyleSize(TLEDStyle style)
{
    switch (style) {
    case LEDSmall:
    case LEDSqSmall: return {16, 16};
    case LEDLarge:
    case LEDSqLarge: return {22, 22};
    case LEDVertical: return {16, 22};
    case LEDHorizontal: return {22, 16};
    }
    return {16, 16};
}

QString PictureName(TLEDStyle style, bool bordered)
{
    // Indexed by the enum's value, so the order must follow TLEDStyle: LEDVertical is 4 and gives
    // "VT", hence "NVT" without border.
    static const char *const suffix[] = {"SM", "LG", "SQSM", "SQLG", "VT", "HZ"};
    return QLatin1Char(bordered ? 'B' : 'N') + QLatin1String(suffix[int(style)]);
}

QImage Picture(TLEDStyle style, bool bordered)
{
    QImage img(StyleSize(style), QImage::Format_RGB32);
    img.fill(Silver);
    QPainter p(&img);
    // Smoothed edges would get in-between colours, which FloodRegion's exact comparison would
    // leave out of the body and the ground.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Without a pen the shapes cover just their rectangles; an outline would add pixels in a
    // further colour.
    p.setPen(Qt::NoPen);
    QRect body = bodyRect(style);
    if (bordered) {
        // Dark above and left, light below and right: a sunken socket.
        const QRect socket = body.adjusted(-2, -2, 2, 2);
        shape(p, style, socket, Gray);
        // Moving only the left and top edges in by one leaves a grey line there. For LEDSmall the
        // grey starts at (1, 1) with 14 x 14 pixels, the white at (2, 2) with 13 x 13, and the
        // body then covers 10 x 10 from (3, 3).
        shape(p, style, socket.adjusted(1, 1, 0, 0), White);
    } else {
        body.adjust(-1, -1, 1, 1);
    }
    shape(p, style, body, Lime);
    // A glint off the centre, so the body stays one connected region.
    p.setBrush(White);
    if (style == LEDHorizontal)
        p.drawRect(body.left() + 2, body.top() + 1, 3, 1);
    else if (style == LEDVertical)
        p.drawRect(body.left() + 1, body.top() + 2, 1, 3);
    else
        p.drawRect(body.left() + 2, body.top() + 2, 2, 2);
    return img;
}

std::vector<QPoint> FloodRegion(const QImage &image, QPoint seed)
{
    std::vector<QPoint> region;
    if (!image.rect().contains(seed))
        return region;
    const QRgb colour = image.pixel(seed);
    const int w = image.width();
    std::vector<bool> seen(std::size_t(w) * std::size_t(image.height()), false);
    // Row by row index: (3, 2) in an image 16 wide is 2 * 16 + 3 = 35.
    auto at = [&](QPoint p) { return std::size_t(p.y()) * std::size_t(w) + std::size_t(p.x()); };
    std::vector<QPoint> todo{seed};
    seen[at(seed)] = true;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        region.push_back(p);
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!image.rect().contains(q) || seen[at(q)] || image.pixel(q) != colour)
                continue;
            // Marked when queued, not when taken out, so a pixel reached from two neighbours
            // enters the region once.
            seen[at(q)] = true;
            todo.push_back(q);
        }
    }
    return region;
}

// The points must lie inside the image. They are not compared with its present colours, so a
// region found once can be filled again after other changes.
void FillRegion(QImage &image, const std::vector<QPoint> &region, const QColor &colour)
{
    const QRgb c = colour.rgb();
    for (const QPoint &p : region)
        image.setPixel(p, c);
}

} // namespace ledpicture
