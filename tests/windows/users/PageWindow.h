#pragma once
// The editor window of a started program shown on one page, and a mouse click on a
// grid cell as the user makes it.
#include "windows/editorwindow/EditorProgram.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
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

// A click with a modifier, as clickCell makes it.
inline void clickCellWith(widgets::DataGrid *g, int column, int row, Qt::KeyboardModifiers modifiers)
{
    g->scrollTo(g->tableModel()->index(row, column));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, modifiers,
                      g->visualRect(g->tableModel()->index(row, column)).center());
}

// Picks item i of an in-place editor's open list with a mouse click, as the user does.
inline void pickItem(QComboBox *box, int i)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    const QModelIndex item = view->model()->index(i, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QApplication::processEvents();
}
