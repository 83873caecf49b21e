/*
 * Turns widgets and grid cells into images and reads colours back out of them, so that a test can
 * compare what was painted. cellPicture and faceWithText work as a pair: the second takes its
 * size, format and pixel ratio from a picture such as the first returns. The colour checks walk
 * raw image pixels, whatever the pixel ratio.
 */
#include "windows/support/CellPictures.h"

#include "platform/widgets/DrawCell.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/CellLooks.h"

#include <QApplication>
#include <QPainter>

QImage rendered(QWidget &w)
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    w.render(&img);
    return img;
}

QString rgb(QRgb p)
{
    return QColor(p).name();
}

QString rgb(const QColor &c)
{
    return c.name();
}

QString rgb(Qt::GlobalColor c)
{
    return QColor(c).name();
}

QImage cellPicture(widgets::DataGrid *g, int column, int row)
{
    // Scrolled and settled before the grab, because visualRect below must describe the place the
    // cell has in the grabbed picture.
    g->scrollTo(g->tableModel()->index(row, column));
    QApplication::processEvents();
    const QImage image = g->viewport()->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QRect cell = g->visualRect(g->tableModel()->index(row, column));
    // visualRect counts logical pixels, the grab device pixels: at a ratio of 2, a cell at x 30
    // and 50 wide is copied from x 60, 100 wide.
    return image.copy(QRect(QPoint(int(cell.left() * dpr), int(cell.top() * dpr)),
                            QSize(int(cell.width() * dpr), int(cell.height() * dpr))));
}

QImage faceWithText(widgets::DataGrid *g, const QImage &like, const QString &text, bool bold,
                    const QColor &background, bool struck)
{
    QImage out(like.size(), like.format());
    out.setDevicePixelRatio(like.devicePixelRatio());
    out.fill(Qt::white);
    QPainter painter(&out);
    widgets::DrawCell cell;
    cell.painter = &painter;
    // Back to logical pixels for the painter: a picture of 200 x 40 at a ratio of 2 gives a cell
    // of 100 x 20.
    cell.rect = QRect(QPoint(0, 0), (QSizeF(like.size()) / like.devicePixelRatio()).toSize());
    cell.font = g->font();
    cell.background = background;
    celllooks::ButtonFace(cell, text, bold, struck);
    painter.end();
    return out;
}

bool hasRed(const QImage &image, QRect area)
{
    if (area.isNull())
        area = image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60)
                ++n;
    return n;
}
