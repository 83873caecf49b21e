/*
 * Holds the data columns and the checks shared by the typing tests. addColumns and fetch must
 * agree on names and types, since the test library matches them at run time. verify expects the
 * cell to have been clicked already.
 */
#include "windows/support/TypingCases.h"

#include "platform/dataset/DataSet.h"
#include "platform/widgets/TableModel.h"

#include <QApplication>
#include <QTest>

namespace typingcases {

void addColumns()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("typing");
}

Case fetch()
{
    QFETCH(QString, grid);
    QFETCH(QString, field);
    QFETCH(bool, typing);
    return {grid, field, typing};
}

void verify(widgets::DataGrid *g, QStringView field, int row, bool typing)
{
    QVERIFY(g && g->isVisible());
    const int column = g->columnOfField(field);
    QVERIFY2(column >= 0 && g->gridColumn(column).visible, qPrintable(field.toString()));
    QCOMPARE(g->testOption(widgets::DataGrid::Editing), typing);
    const QModelIndex cell = g->tableModel()->index(row, column);
    QCOMPARE(bool(g->tableModel()->flags(cell) & Qt::ItemIsEditable), typing);
    ds::DataSet &t = *g->dataSet();
    const QString before = t.textAt(row, t.fieldIndex(field));
    QTest::keyClick(g->viewport(), Qt::Key_1);
    QApplication::processEvents();
    QCOMPARE(g->isEditingCell(), typing);
    // Compared only where typing is refused: elsewhere the cell's editor is still open at this
    // point.
    if (!typing)
        QCOMPARE(t.textAt(row, t.fieldIndex(field)), before);
}

} // namespace typingcases
