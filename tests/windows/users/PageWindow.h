#pragma once
// The editor window of a started program shown on one page, and a mouse click on a
// grid cell as the user makes it.
#include "windows/editorwindow/EditorProgram.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QApplication>
#include <QTest>

inline TForm6 &showPage(EditorProgram &p, int page)
{
    TForm6 &e = p.editor();
    e.resize(1200, 900);
    e.show();
    e.PageControl->setCurrentIndex(page);
    QApplication::processEvents();
    return e;
}

// The cell is scrolled into view first.
inline void clickCell(widgets::DataGrid *g, int column, int row)
{
    g->scrollTo(g->tableModel()->index(row, column));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->tableModel()->index(row, column)).center());
}
