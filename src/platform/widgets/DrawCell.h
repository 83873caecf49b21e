#pragma once
// What a grid's cell-drawing hook receives for one cell. The hook may change the
// colours and the font and then call drawDefault(), or paint the cell itself.

#include "platform/widgets/GridColumn.h"
#include "platform/dataset/DataSet.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QRect>
#include <QVariant>

class QPainter;
class QStyleOptionViewItem;

namespace widgets {

class DataGrid;

enum class CellState {
    Selected = 0x01,    // the grid's current cell, shown as selected
    Focused = 0x02,     // the current cell while the grid has the focus
    CurrentRow = 0x04,  // the row is the cursor's current row
    RowSelected = 0x08, // the row is one of the grid's selected rows
    ReadOnly = 0x10,    // the column or its field is read-only
    Editing = 0x20,     // the row is being edited
    Inserting = 0x40,   // the row is being inserted
};
Q_DECLARE_FLAGS(CellStates, CellState)
Q_DECLARE_OPERATORS_FOR_FLAGS(CellStates)

class DrawCell {
public:
    QPainter *painter = nullptr;
    QRect rect;                 // in the painter's (the grid viewport's) coordinates
    int column = -1;            // grid column
    int row = -1;               // row of the grid's model
    const GridColumn *gridColumn = nullptr;
    // The column's field. It reads the cursor's current row, which need not be the
    // row drawn: read this row's values through raw and value().
    ds::Field *field = nullptr;
    CellStates state;
    QString text;               // the cell's text as shown
    QVariant raw;               // the cell's value
    QColor background;
    QColor foreground;
    QFont font;

    bool has(CellState s) const { return state.testFlag(s); }
    // Any field of the row drawn.
    QVariant value(QStringView fieldName) const;
    // The cell in the grid widget's coordinates (titles and indicator included).
    QRect gridRect() const;
    // The grid's own drawing with the colours and font above.
    void drawDefault();
    DataGrid *grid() const { return m_grid; }

private:
    friend class GridDelegate;
    DataGrid *m_grid = nullptr;
};

} // namespace widgets
