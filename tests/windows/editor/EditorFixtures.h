#pragma once
// Helpers of the live status tests: a widget's painting as an image and colour checks.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace efix {

inline QImage rendered(QWidget &w)
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    w.render(&img);
    return img;
}

inline QString rgb(QRgb p)
{
    return QColor(p).name();
}

inline QString rgb(const QColor &c)
{
    return c.name();
}

inline QString rgb(Qt::GlobalColor c)
{
    return QColor(c).name();
}

} // namespace efix
