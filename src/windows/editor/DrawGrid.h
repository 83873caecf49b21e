#pragma once
// A grid of cells that its owner paints, with fixed header rows that stay in view,
// optional lines between cells and columns the user can widen by dragging a header
// line. Its viewport also hosts child controls laid over cells.
#include <QAbstractScrollArea>

#include <functional>
#include <vector>

namespace editor {

class DrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // painter (its brush already the cell's background), column, row, cell rectangle
    using DrawCellHandler = std::function<void(QPainter &, int, int, const QRect &)>;

    explicit DrawGrid(QWidget *parent = nullptr);

    void SetSize(int colCount, int rowCount);
    int ColCount() const { return int(m_colWidths.size()); }
    int RowCount() const { return int(m_rowHeights.size()); }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetColWidths(const std::vector<int> &widths);
    void SetColWidth(int col, int width);
    int ColWidth(int col) const;
    int RowHeight(int row) const;
    void SetFixedRows(int rows);
    int FixedRows() const { return m_fixedRows; }
    void SetGridLines(bool on);
    void SetColSizing(bool on) { m_colSizing = on; }
    // Fits the widget to its cells, with no scroll bars: for a grid that only hosts controls.
    void FitToCells();

    // The cell in viewport coordinates, scrolling taken into account.
    QRect CellRect(int col, int row) const;
    // Width and height of all cells with their lines.
    QSize CellsSize() const;
    QWidget *Host() const { return viewport(); }

    DrawCellHandler OnDrawCell;
    // Paints one cell as the grid does, into any painter (a test's image).
    void DrawCell(QPainter &p, int col, int row, const QRect &rect) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int lineWidth() const { return m_gridLines ? 1 : 0; }
    int colLeft(int col) const;
    int rowTop(int row) const;
    int fixedHeight() const;
    void updateScrollBars();
    // The column whose right line lies under x in the header, or -1.
    int sizingColumn(int x) const;

    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_fixedRows = 0;
    bool m_gridLines = false;
    bool m_colSizing = false;
    int m_sizing = -1;
    int m_sizingFrom = 0;
};

} // namespace editor
