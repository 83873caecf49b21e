/*
 * Draws small status symbols in code and returns them as arrays whose index is the picture's
 * meaning. Each starts from a transparent image made by blank; contact and shield then draw the
 * state symbols, while the battery and signal symbols are drawn in place. Nothing is cached, so
 * each call paints anew.
 */
#include "windows/editor/StatusPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace statuspictures {

namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is painted.
    img.fill(Qt::transparent);
    return img;
}

QImage contact(const QColor &fill, const QColor &rim)
{
    QImage img = blank(22, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(6.5, 7.5, 9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(8.5, 9.5, 3, 3));
    return img;
}

QImage shield(const QColor &fill, const QColor &rim, bool alarm)
{
    QImage img = blank(22, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(11, 1.5);
    path.lineTo(17.5, 3.5);
    path.lineTo(17, 9);
    path.quadTo(15.5, 13, 11, 14.5);
    path.quadTo(6.5, 13, 5, 9);
    path.lineTo(4.5, 3.5);
    path.closeSubpath();
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // An alarm gets an exclamation mark, the idle state a tick.
    if (alarm) {
        p.drawLine(QPointF(11, 4.5), QPointF(11, 8.5));
        p.drawPoint(QPointF(11, 11));
    } else {
        p.drawLine(QPointF(8, 7.5), QPointF(10.2, 10));
        p.drawLine(QPointF(10.2, 10), QPointF(14, 5));
    }
    return img;
}

} // namespace

std::array<QImage, 4> StatePictures()
{
    return {contact(QColor(200, 200, 200), QColor(110, 110, 110)), contact(QColor(255, 190, 0), QColor(170, 90, 0)),
            shield(QColor(60, 170, 60), QColor(20, 100, 20), false),
            shield(QColor(220, 30, 30), QColor(130, 0, 0), true)};
}

std::array<QImage, 2> LevelPictures()
{
    // The inner block ends the painter before the image is copied into the returned array.
    QImage battery = blank(64, 32);
    {
        QPainter p(&battery);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4.5, 9.5, 26, 12), 2, 2);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(30.5, 13.5, 2, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 170, 60));
        // Four cells, 6 apart: the last starts at 24.5 and ends at 29, inside the outline's right
        // edge at 30.5.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(6.5 + i * 6, 11.5, 4.5, 8));
    }
    QImage signal = blank(64, 32);
    {
        QPainter p(&signal);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 180));
        for (int i = 0; i < 5; ++i) {
            // The bars share the base line y = 22: i = 0 is 3 high from y = 19, i = 4 is 15 high
            // from y = 7.
            const qreal h = 3 + i * 3;
            p.drawRect(QRectF(5 + i * 5, 22 - h, 3.5, h));
        }
    }
    return {battery, signal};
}

} // namespace statuspictures
