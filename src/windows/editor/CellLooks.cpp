/*
 * Paints a grid cell's face and text over the standard drawing. Both looks first cover the whole
 * cell and then write through one helper that restores the painter's state. StoredText supplies
 * the raw value a caller can pass as text.
 */
#include "windows/editor/CellLooks.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawCell.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/GridUtils.h"

#include <QPainter>

namespace celllooks {

namespace {

// Text written opaque at 5 right and 2 down, on the cell's brush colour.
void writeText(widgets::DrawCell &cell, const QString &text, const QFont &font, const QColor &colour)
{
    if (text.isEmpty())
        return;
    QPainter &p = *cell.painter;
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.setBackgroundMode(Qt::OpaqueMode);
    // An invalid colour means the cell has no brush of its own, and white takes its place.
    p.setBackground(cell.background.isValid() ? cell.background : QColor(Qt::white));
    const QPoint at = cell.rect.topLeft() + QPoint(5, 2);
    p.drawText(QRect(at, cell.rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

} // namespace

void ButtonFace(widgets::DrawCell &cell, const QString &text, bool bold, bool struck)
{
    if (!cell.painter)
        return;
    gridutils::DrawButtonFace(*cell.painter, cell.rect);
    QFont f = cell.font;
    // The flag can only add weight: a cell font that is already bold stays bold.
    f.setBold(bold || f.bold());
    f.setStrikeOut(struck);
    writeText(cell, text, f, Qt::black);
}

void StruckOutRed(widgets::DrawCell &cell, const QString &text)
{
    if (!cell.painter)
        return;
    cell.painter->fillRect(cell.rect, cell.background.isValid() ? cell.background : QColor(Qt::white));
    QFont f = cell.font;
    f.setBold(true);
    f.setStrikeOut(true);
    writeText(cell, text, f, QColor(255, 0, 0));
}

QString StoredText(const widgets::DrawCell &cell)
{
    const widgets::DataGrid *g = cell.grid();
    // A cell outside a grid or without a valid position has no model entry, so its own text is
    // used.
    if (!g || cell.row < 0 || cell.column < 0)
        return cell.text;
    return g->tableModel()->index(cell.row, cell.column).data(Qt::EditRole).toString();
}

} // namespace celllooks
