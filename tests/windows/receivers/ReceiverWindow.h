#pragma once
// The Contact ID page of a started program on one of its sheets, and what a test
// reads back from a grid's painting: a cell's picture and what it holds.
#include "model/ControlNames.h"
#include "windows/users/PageWindow.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

inline constexpr int PhoneBookPageIndex = 4;
inline constexpr int SystemEventsPageIndex = 9;
inline constexpr int ContactIdPageIndex = 10;

inline TForm6 &showContactIdSheet(EditorProgram &p, int sheet)
{
    TForm6 &e = showPage(p, ContactIdPageIndex);
    if (auto *sheets = e.Control<QTabWidget>(ctl::ContactIdPages))
        sheets->setCurrentIndex(sheet);
    QApplication::processEvents();
    return e;
}

// A grid of a page shown (sheet -1), or of a sheet of the Contact ID page.
inline widgets::DataGrid *showGrid(EditorProgram &p, int page, int sheet, const QString &grid)
{
    TForm6 &e = sheet < 0 ? showPage(p, page) : showContactIdSheet(p, sheet);
    return e.Control<widgets::DataGrid>(grid);
}

// A cell as the screen shows it, in device pixels of the grid's viewport.
inline QImage cellPicture(widgets::DataGrid *g, int column, int row)
{
    g->scrollTo(g->tableModel()->index(row, column));
    QApplication::processEvents();
    const QImage image = g->viewport()->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QRect cell = g->visualRect(g->tableModel()->index(row, column));
    return image.copy(QRect(QPoint(int(cell.left() * dpr), int(cell.top() * dpr)),
                            QSize(int(cell.width() * dpr), int(cell.height() * dpr))));
}

// The button face with a text, drawn as the shared cell look draws it on a cell of
// that size in the grid's font.
inline QImage faceWithText(widgets::DataGrid *g, const QImage &like, const QString &text, bool bold,
                           const QColor &background = Qt::white, bool struck = false)
{
    QImage out(like.size(), like.format());
    out.setDevicePixelRatio(like.devicePixelRatio());
    out.fill(Qt::white);
    QPainter painter(&out);
    widgets::DrawCell cell;
    cell.painter = &painter;
    cell.rect = QRect(QPoint(0, 0), (QSizeF(like.size()) / like.devicePixelRatio()).toSize());
    cell.font = g->font();
    cell.background = background;
    celllooks::ButtonFace(cell, text, bold, struck);
    painter.end();
    return out;
}

// Some pixel of the picture is bold red (a value the row does not allow).
inline bool hasRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

inline bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
