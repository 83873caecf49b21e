#pragma once
// A data grid: a table view over a data source's cursor, with the cursor's current
// row and the grid's current row kept in step both ways, columns described by
// GridColumn, a row indicator, multi-row selection kept as bookmarks (so it survives
// a new order), a cell-drawing hook, and inserts started from the keyboard (Insert, or
// Down on the last row) that the table's before-insert check may refuse.
//
// Column numbers are grid columns (0 = the first data column); the indicator is not a
// column. Row numbers are rows of the model, in the cursor's view order.

#include "platform/widgets/DataSource.h"
#include "platform/widgets/DrawCell.h"
#include "platform/widgets/GridColumn.h"

#include <QTableView>
#include <functional>
#include <unordered_set>
#include <vector>

namespace widgets {

class GridDelegate;
class TableModel;

struct BookmarkHash {
    size_t operator()(const ds::Bookmark &b) const noexcept
    {
        return std::hash<std::uint64_t>()(b.store * 0x9E3779B97F4A7C15ull ^ (std::uint64_t(b.row) << 32 | b.generation));
    }
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    enum Option {
        Titles = 0x001,
        Indicator = 0x002,
        ColumnLines = 0x004,
        RowLines = 0x008,
        Editing = 0x010,            // cells may be typed into (read-only columns never are)
        AlwaysShowSelection = 0x020,
        MultiSelect = 0x040,
        ColumnResize = 0x080,
        Tabs = 0x100,
        RowSelect = 0x200,
        AllowInsert = 0x400,        // with Editing: Insert and Down past the last row add a row
    };
    Q_DECLARE_FLAGS(Options, Option)

    static constexpr int kIndicatorWidth = 20;

    using DrawCellHandler = std::function<void(DrawCell &)>;

    explicit DataGrid(QWidget *parent = nullptr);
    DataGrid(const QString &name, DataSource *source, QWidget *parent = nullptr);
    ~DataGrid() override;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const;
    ds::DataSet *dataSet() const;
    TableModel *tableModel() const { return m_model; }

    Options options() const { return m_options; }
    void setOptions(Options options);
    void setOption(Option option, bool on = true);
    bool testOption(Option option) const { return m_options.testFlag(option); }

    // Columns. An empty list shows every field but the nested ones.
    void setColumns(const QList<GridColumn> &columns);
    int addColumn(const GridColumn &column);
    int columnCount() const;
    // The column with its width as shown now.
    GridColumn gridColumn(int column) const;
    void setGridColumn(int column, const GridColumn &value);
    void setColumnVisible(int column, bool visible);
    // The width the column's title takes across in its shape, without the margins.
    int titleWidth(int column) const;
    int columnOfField(QStringView fieldName) const; // -1 when no column shows it
    ds::Field *columnField(int column) const;
    // The current (focused) column, -1 when none.
    int selectedColumn() const;
    void setSelectedColumn(int column);
    // The bookmark of a model row (null when none).
    ds::Bookmark bookmark(int row) const;
    // The cursor's current row as a model row, -1 when none.
    int currentRowIndex() const;
    // A cell in the grid widget's coordinates.
    QRect cellRect(int column, int row) const;
    // An in-place editor is open over a cell.
    bool isEditingCell() const { return state() == EditingState; }
    // The width inside the frame: the indicator (at kIndicatorWidth) and the cells.
    int clientWidth() const;

    // Multi-row selection, in view order. Selected rows stay selected across a new
    // order, range or filter, and while controls are disabled; they are dropped when
    // the rows go away (deleted, or another parent row's rows shown).
    std::vector<ds::Bookmark> selectedBookmarks() const;
    int selectedRowCount() const { return int(m_selected.size()); }
    bool isRowSelected(const ds::Bookmark &b) const { return m_selected.count(b) != 0; }
    bool isCurrentRowSelected() const;
    void setRowSelected(const ds::Bookmark &b, bool on);
    void selectCurrentRow(bool on = true);
    void clearRowSelection();

    // Cell drawing. With default drawing on (the default) the grid draws each cell
    // and then calls the hook; with it off the hook alone draws (and may call
    // DrawCell::drawDefault()). Without a hook the grid draws.
    void setDrawCellHandler(DrawCellHandler handler) { m_draw = std::move(handler); viewport()->update(); }
    const DrawCellHandler &drawCellHandler() const { return m_draw; }
    bool defaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool on) { m_defaultDrawing = on; viewport()->update(); }
    void paintCellDefault(DrawCell &cell) const;

    // For the delegate.
    void prepareCell(DrawCell &cell, const QModelIndex &index, const QRect &rect, QPainter *painter) const;
    void callDrawHandler(DrawCell &cell) const;

signals:
    void cellClicked(int column, int row);
    void titleClicked(int column);
    void columnEntered(int column);
    void columnExited(int column);
    // column -1: the indicator; row -1: the titles; both -2: outside every cell.
    void mouseMovedOverCell(int column, int row);
    void rowSelectionChanged();
    // An insert from the keyboard that the table's before-insert check refused.
    void insertRefused();
    void errorRaised(const QString &message);
    // Text typed into a cell that its mask does not allow; it was not stored.
    void invalidInput(int column, int row, int position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void followCursor();
    void applyColumns();
    void applyOptions();
    int defaultWidth(int column) const;
    void pruneSelection();
    void applySelection();
    void takeSelectionFromView();
    bool canInsert() const;
    void startInsert(bool append);
    int firstVisibleColumn() const;

    TableModel *m_model;
    GridDelegate *m_delegate;
    Options m_options;
    DrawCellHandler m_draw;
    bool m_defaultDrawing = true;
    std::unordered_set<ds::Bookmark, BookmarkHash> m_selected;
    bool m_syncing = false;
    bool m_applying = false;
    int m_cursorBusy = 0;
    int m_resetColumn = -1; // the current column while the model resets
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace widgets

Q_DECLARE_OPERATORS_FOR_FLAGS(widgets::DataGrid::Options)
