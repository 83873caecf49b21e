#pragma once
// The typing test of the editor's grids, one table for each page: a row names a grid,
// a field and whether its cells take typed text. A test adds the columns (after any of
// its own), brings its grid up, clicks the cell as its page is used, and verifies.
#include "platform/widgets/DataGrid.h"

#include <QString>

namespace typingcases {

// The columns "grid", "field" and "typing".
void addColumns();

struct Case {
    QString grid;
    QString field;
    bool typing;
};
// The current row of the table.
Case fetch();

// After a click on the cell of `field` on `row`: the grid takes typed text there
// exactly when `typing` says so. The grid's typing switch and the cell's editable flag
// follow it, a key typed opens the cell's editor, and where typing is refused the key
// leaves the value as it was.
void verify(widgets::DataGrid *g, QStringView field, int row, bool typing);
inline void verify(widgets::DataGrid *g, const Case &c, int row)
{
    verify(g, c.field, row, c.typing);
}

} // namespace typingcases
