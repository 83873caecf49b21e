/*
 * Draws a scrollable grid that stores only column widths and row heights; the contents come from
 * the OnDrawCell callback. colLeft and rowTop add up sizes and line widths, and CellRect subtracts
 * the scroll position. Painting and column dragging both take their coordinates from CellRect, so
 * they agree on where a cell is. Code that changes a size must call updateScrollBars, because the
 * ranges depend on the total.
 */
#include "windows/editor/DrawGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace editor {

DrawGrid::DrawGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::StyledPanel);
    // Tracking delivers move events with no button pressed, which the cursor change over a column
    // line needs.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
}

void DrawGrid::SetSize(int colCount, int rowCount)
{
    // Existing columns and rows keep their sizes and only added ones get the default; negative
    // counts become 0.
    m_colWidths.resize(std::size_t(std::max(0, colCount)), m_defaultColWidth);
    m_rowHeights.resize(std::size_t(std::max(0, rowCount)), m_defaultRowHeight);
    updateScrollBars();
    viewport()->update();
}

void DrawGrid::SetDefaultColWidth(int width)
{
    // Also overwrites widths that were set one by one.
    m_defaultColWidth = width;
    std::fill(m_colWidths.begin(), m_colWidths.end(), width);
    updateScrollBars();
}

void DrawGrid::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    std::fill(m_rowHeights.begin(), m_rowHeights.end(), height);
    updateScrollBars();
}

void DrawGrid::SetColWidths(const std::vector<int> &widths)
{
    // A shorter list leaves the remaining columns as they are, and surplus entries are ignored.
    for (std::size_t c = 0; c < widths.size() && c < m_colWidths.size(); ++c)
        m_colWidths[c] = widths[c];
    updateScrollBars();
    viewport()->update();
}

void DrawGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    // At least one pixel remains, even when a drag goes past the column's left edge.
    m_colWidths[std::size_t(col)] = std::max(1, width);
    updateScrollBars();
    viewport()->update();
}

int DrawGrid::ColWidth(int col) const
{
    return col >= 0 && col < ColCount() ? m_colWidths[std::size_t(col)] : 0;
}

int DrawGrid::RowHeight(int row) const
{
    return row >= 0 && row < RowCount() ? m_rowHeights[std::size_t(row)] : 0;
}

void DrawGrid::SetFixedRows(int rows)
{
    // Limited by the current row count, so SetSize has to come first; on an empty grid the result
    // is 0.
    m_fixedRows = std::clamp(rows, 0, RowCount());
    updateScrollBars();
}

void DrawGrid::SetGridLines(bool on)
{
    m_gridLines = on;
    updateScrollBars();
    viewport()->update();
}

// Fixes the widget at the present cell size with no frame or scroll bars. It does not follow later
// size changes, so call it again after them.
void DrawGrid::FitToCells()
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(CellsSize());
}

// Gives the column's left edge before scrolling. With widths 50 and 30 and a line of 1, column 2
// starts at 82. Passing ColCount() is allowed and gives the full width.
int DrawGrid::colLeft(int col) const
{
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += m_colWidths[std::size_t(c)] + lineWidth();
    return x;
}

int DrawGrid::rowTop(int row) const
{
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += m_rowHeights[std::size_t(r)] + lineWidth();
    return y;
}

int DrawGrid::fixedHeight() const
{
    return rowTop(m_fixedRows);
}

QSize DrawGrid::CellsSize() const
{
    return {colLeft(ColCount()), rowTop(RowCount())};
}

QSize DrawGrid::sizeHint() const
{
    const int f = 2 * frameWidth();
    const QSize cells = CellsSize();
    // The height asked for stops at 400 plus the frame, so a longer grid scrolls instead of
    // growing. Room for the vertical bar is included in the width.
    return {cells.width() + f + verticalScrollBar()->sizeHint().width(), std::min(cells.height(), 400) + f};
}

QRect DrawGrid::CellRect(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return {};
    const int x = colLeft(col) - horizontalScrollBar()->value();
    int y = rowTop(row);
    // Fixed rows ignore the vertical position but still move sideways with their columns.
    if (row >= m_fixedRows)
        y -= verticalScrollBar()->value();
    return {x, y, m_colWidths[std::size_t(col)], m_rowHeights[std::size_t(row)]};
}

void DrawGrid::DrawCell(QPainter &p, int col, int row, const QRect &rect) const
{
    p.save();
    // The clip keeps the callback inside its cell, and save and restore keep its painter changes
    // from reaching the next one.
    p.setClipRect(rect);
    p.setBrush(palette().color(row < m_fixedRows ? QPalette::Button : QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    p.setFont(font());
    // Brush, pen and font are preset for the callback, but the background is filled only when
    // there is none, so the callback has to fill its own.
    if (OnDrawCell)
        OnDrawCell(p, col, row, rect);
    else
        p.fillRect(rect, p.brush());
    p.restore();
}

void DrawGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int fixed = fixedHeight();
    const QColor line = palette().color(QPalette::Mid);
    auto paintRows = [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            for (int c = 0; c < ColCount(); ++c) {
                const QRect cell = CellRect(c, r);
                if (!cell.intersects(viewport()->rect()))
                    continue;
                DrawCell(p, c, r, cell);
                if (m_gridLines) {
                    // QRect::right() is the last pixel inside: a cell at 0 with width 50 ends at
                    // 49, and its line is drawn at 50, outside the cell.
                    p.fillRect(QRect(cell.right() + 1, cell.top(), 1, cell.height() + 1), line);
                    p.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + 1, 1), line);
                }
            }
        }
    };
    // Scrolled rows below the header, then the header over them.
    p.save();
    // Without this clip, rows scrolled upwards would paint into the header area.
    p.setClipRect(QRect(0, fixed, viewport()->width(), viewport()->height() - fixed));
    paintRows(m_fixedRows, RowCount());
    p.restore();
    paintRows(0, m_fixedRows);
}

void DrawGrid::updateScrollBars()
{
    const QSize cells = CellsSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, cells.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    // The header takes no part in vertical scrolling. With 500 pixels of cells, a header of 20 and
    // a view of 200, 480 scroll within 180, so the range ends at 300.
    const int scrolled = cells.height() - fixedHeight();
    const int room = view.height() - fixedHeight();
    verticalScrollBar()->setRange(0, std::max(0, scrolled - room));
    // Stays positive even when the header fills the whole view.
    verticalScrollBar()->setPageStep(std::max(1, room));
    verticalScrollBar()->setSingleStep(m_defaultRowHeight + lineWidth());
}

void DrawGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DrawGrid::scrollContentsBy(int, int)
{
    // Repaints everything instead of shifting pixels, since the fixed rows must stay in place
    // while the others move.
    viewport()->update();
}

// Finds the column whose right line lies within 2 pixels of x, or -1. A column at 0 with width 50
// answers to 48 through 52. Row 0 must exist, which callers ensure by checking m_fixedRows.
int DrawGrid::sizingColumn(int x) const
{
    for (int c = 0; c < ColCount(); ++c) {
        const QRect cell = CellRect(c, 0);
        if (std::abs(x - (cell.right() + 1)) <= 2)
            return c;
    }
    return -1;
}

void DrawGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_colSizing && m_fixedRows > 0 && pos.y() < fixedHeight() && event->button() == Qt::LeftButton) {
        m_sizing = sizingColumn(pos.x());
        if (m_sizing >= 0) {
            // The left edge is kept as the drag's origin. The width follows from it: an edge at 51
            // and a pointer at 131 make 80.
            m_sizingFrom = CellRect(m_sizing, 0).left();
            return;
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void DrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_sizing >= 0) {
        SetColWidth(m_sizing, pos.x() - m_sizingFrom);
        return;
    }
    const bool onLine = m_colSizing && m_fixedRows > 0 && pos.y() < fixedHeight() && sizingColumn(pos.x()) >= 0;
    viewport()->setCursor(onLine ? Qt::SplitHCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void DrawGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // -1 means that no column is being dragged, so later moves only update the cursor.
    m_sizing = -1;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

} // namespace editor
