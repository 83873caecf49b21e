// The grid utilities of the editor: the drawn check box pixel by pixel, column
// fitting by its worked examples and on real grids, the column search, names read
// from another table and the drop-down list widths.
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbComboBox.h"
#include "windows/editor/GridUtils.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <vector>

// Tests the grid helpers in gridutils without the data module or the editor window. Drawing is
// checked by painting into an image and reading single pixels, and column fitting first as plain
// arithmetic on vectors and then on shown grids. The tests that need a table build one from
// namesDef(), fill it if rows are needed, and connect it to a grid or combo box through a
// DataSource. The table and its source are declared before the widgets that point at them, so they
// are destroyed after them.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Draws one cell on its own and returns the picture. The blue ground is a colour the drawing does
// not use, so a pixel the function failed to paint shows up.
QImage checkBox(QSize cell, bool enable, bool value)
{
    QImage img(cell, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter p(&img);
    gridutils::DrawCheckBox(p, QRect(QPoint(0, 0), cell), enable, value);
    return img;
}

// A small table for the tests below. Its _On field is not shown as a column by their grids, which
// lets it serve as the field a column search cannot find.
ds::TableDef namesDef()
{
    ds::TableDef t("CDSet_Phone", "_ID");
    t.integer("_ID");
    t.wideText("_Nome", 16);
    t.boolean("_On");
    return t;
}

} // namespace

class TstGridUtils : public QObject {
    Q_OBJECT
private slots:
    // The box is 11 pixels wide and is centred with the division rounded down: (30 - 11) / 2 = 9
    // and (20 - 11) / 2 = 4. The expected positions below follow from that corner, with the black
    // frame 2 pixels further out on each side.
    void checkBoxPixels()
    {
        // A 30 x 20 cell: the box spans (9,4)..(19,14).
        const QImage ticked = checkBox({30, 20}, true, true);
        QCOMPARE(ticked.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(ticked.pixel(29, 19), qRgb(255, 255, 255));
        QCOMPARE(ticked.pixel(7, 2), qRgb(0, 0, 0));   // black frame, 2 outside
        QCOMPARE(ticked.pixel(21, 16), qRgb(0, 0, 0));
        QCOMPARE(ticked.pixel(14, 2), qRgb(0, 0, 0));
        QCOMPARE(ticked.pixel(8, 3), qRgb(255, 255, 255)); // a white gap inside the frame
        QCOMPARE(ticked.pixel(9, 4), qRgb(255, 0, 255)); // magenta square
        QCOMPARE(ticked.pixel(19, 14), qRgb(255, 0, 255));
        QCOMPARE(ticked.pixel(10, 5), qRgb(255, 255, 0)); // yellow square
        QCOMPARE(ticked.pixel(18, 13), qRgb(255, 255, 0));
        // The tick: stroke (2, 4, 7) covers rows 8..10 of column 11, not row 11; strokes (8, 2, 5) and (8, 1, 4) rows 5..8 of 17.
        QCOMPARE(ticked.pixel(11, 8), qRgb(0, 0, 0));
        QCOMPARE(ticked.pixel(11, 10), qRgb(0, 0, 0));
        QCOMPARE(ticked.pixel(11, 11), qRgb(255, 255, 255));
        QCOMPARE(ticked.pixel(17, 5), qRgb(0, 0, 0));
        QCOMPARE(ticked.pixel(17, 8), qRgb(0, 0, 0));
        QCOMPARE(ticked.pixel(17, 9), qRgb(255, 255, 255));
        int black = 0;
        // Counts from the yellow square inwards, because the tick runs over that square, as at
        // (17, 5). The black frame lies outside this area and is not counted.
        for (int y = 5; y <= 13; ++y)
            for (int x = 10; x <= 18; ++x)
                black += ticked.pixel(x, y) == qRgb(0, 0, 0);
        QCOMPARE(black, 28); // the 14 strokes of 3 pixels overlap to these

        // Unticked: the same box, empty inside.
        const QImage empty = checkBox({30, 20}, true, false);
        QCOMPARE(empty.pixel(9, 4), qRgb(255, 0, 255));
        // One pixel further in than the count above, to leave out the yellow square and look only
        // at the white inside.
        for (int y = 6; y <= 12; ++y)
            for (int x = 11; x <= 17; ++x)
                QCOMPARE(empty.pixel(x, y), qRgb(255, 255, 255));

        // Not applicable: silver, crossed, whatever the value.
        for (const bool value : {false, true}) {
            const QImage crossed = checkBox({30, 20}, false, value);
            QCOMPARE(crossed.pixel(0, 0), qRgb(0xC0, 0xC0, 0xC0));
            QCOMPARE(crossed.pixel(9, 4), qRgb(0xC0, 0xC0, 0xC0));
            int dark = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x)
                    dark += qGray(crossed.pixel(x, y)) < 100;
            // The silver ground has a grey value of 192 and is not counted, so dark pixels can
            // only come from the cross. A lower limit is enough, as the exact pixels of the lines
            // do not matter here.
            QVERIFY(dark >= 10);
            // The same cell with the opposite value must give the same picture.
            QCOMPARE(crossed, checkBox({30, 20}, false, !value));
        }
    }

    void fitColumnWidths_data()
    {
        // Vectors can travel through the test table because of the metatype declaration at the top
        // of the file.
        QTest::addColumn<std::vector<int>>("widths");
        QTest::addColumn<std::vector<int>>("minimums");
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<std::vector<int>>("expected");
        // 40 + 100 + 100 + 3 lines + 20 indicator = 263; 137 spare, 68 each.
        QTest::newRow("spare width spread") << std::vector<int>{40, 100, 100} << std::vector<int>{0, 100, 100} << 400
                                            << true << true << std::vector<int>{40, 168, 168};
        // Only the widths count here: 400 - 240 leaves 160, so each of the two stretchable columns
        // gets 80.
        QTest::newRow("without lines and indicator") << std::vector<int>{40, 100, 100}
                                                     << std::vector<int>{0, 100, 100} << 400 << false << false
                                                     << std::vector<int>{40, 180, 180};
        // -63 / 2 truncates to -31: 69 would go below the minimum of 100.
        QTest::newRow("narrow grid keeps minimums") << std::vector<int>{40, 100, 100}
                                                    << std::vector<int>{0, 100, 100} << 200 << true << true
                                                    << std::vector<int>{40, 100, 100};
        // 399 wanted in 300: -99 / 2 = -49 each, the second held at 150.
        QTest::newRow("narrow grid shrinks to minimums") << std::vector<int>{40, 168, 168}
                                                         << std::vector<int>{0, 100, 150} << 300 << true << true
                                                         << std::vector<int>{40, 119, 150};
        // A minimum of 0 marks a column that keeps its width. With no other kind of column there
        // is nothing to share the spare space, and even 900 pixels change nothing.
        QTest::newRow("no stretchable column") << std::vector<int>{40, 100} << std::vector<int>{0, 0} << 900 << true
                                               << true << std::vector<int>{40, 100};
    }
    void fitColumnWidths()
    {
        QFETCH(std::vector<int>, widths);
        QFETCH(std::vector<int>, minimums);
        QFETCH(int, client);
        QFETCH(bool, lines);
        QFETCH(bool, indicator);
        QFETCH(std::vector<int>, expected);
        // The widths are changed in place. Division drops the remainder: in the first row 137 / 2
        // gives 68 each, and one of the 400 pixels stays unused.
        gridutils::FitColumnWidths(widths, minimums, client, lines, indicator);
        QCOMPARE(widths, expected);
    }

    // Minimums belong to the grid's column and not to the table's field: two grids showing _Nome
    // from one table must not share them.
    void twoGridsOnOneFieldKeepTheirOwnMinimums()
    {
        ds::DataSet table(namesDef());
        widgets::DataSource source(&table);
        widgets::DataGrid wide(QStringLiteral("Wide"), &source);
        widgets::DataGrid narrow(QStringLiteral("Narrow"), &source);
        for (widgets::DataGrid *g : {&wide, &narrow}) {
            // Lowers the header's own minimum, so that it does not interfere with the widths being
            // tested.
            g->horizontalHeader()->setMinimumSectionSize(4);
            g->setOptions(widgets::DataGrid::Titles | widgets::DataGrid::Indicator | widgets::DataGrid::ColumnLines);
        }
        widgets::GridColumn id(QStringLiteral("_ID"), QStringLiteral("N°"), 40);
        widgets::GridColumn name(QStringLiteral("_Nome"), QStringLiteral("NOMBRE"), 200);
        // The tag carries the column's minimum width for the fitting, while the ID column is given
        // none and keeps its 40 pixels.
        name.tag = 200;
        wide.setColumns({id, name});
        // The same column object is reused with other numbers; the first grid was given a copy and
        // keeps its 200.
        name.width = 60;
        name.tag = 60;
        narrow.setColumns({id, name});
        for (widgets::DataGrid *g : {&wide, &narrow}) {
            // 150 pixels are too few for 40 + 200 but more than 40 + 60 with lines and indicator,
            // so one grid is held at its minimum and the other has space to fill.
            g->resize(150, 100);
            g->show();
        }
        // Lets the grids finish their layout first, because the fitting depends on their client
        // width.
        QCoreApplication::processEvents();
        gridutils::FixDBGridColumnsWidth(&wide);
        gridutils::FixDBGridColumnsWidth(&narrow);
        QCOMPARE(wide.gridColumn(1).width, 200);               // held at its own minimum
        QCOMPARE(wide.gridColumn(0).width, 40);                // column 0 keeps its width
        // Two column lines and the 20-pixel indicator are taken off as well. A client width of
        // 148, for example, leaves 148 - 122 = 26 spare, and the column becomes 86 wide.
        const int spare = narrow.clientWidth() - (40 + 60 + 2 + 20);
        QCOMPARE(narrow.gridColumn(1).width, 60 + spare);      // fills the grid
        gridutils::FixDBGridColumnsWidth(nullptr);             // nothing happens
    }

    void standardCellColours()
    {
        ds::DataSet table(namesDef());
        for (int i = 1; i <= 3; ++i) {
            table.append();
            table.field(u"_ID").setAsInteger(i);
            table.field(u"_Nome").setAsString(QStringLiteral("Tel %1").arg(i));
            table.post();
        }
        widgets::DataSource source(&table);
        widgets::DataGrid grid(QStringLiteral("G"), &source);
        widgets::GridColumn id(QStringLiteral("_ID"), QStringLiteral("N°"), 60);
        id.readOnly = true;
        grid.setColumns({id, widgets::GridColumn(QStringLiteral("_Nome"), QStringLiteral("NOMBRE"), 120)});
        // Built-in drawing is turned off, so the colours read below come from the handler.
        grid.setDefaultDrawing(false);
        grid.setDrawCellHandler(&gridutils::ColoraGriglia);
        grid.resize(300, 200);
        grid.show();
        // Row 0 is the current row and row 2 the chosen one, which leaves row 1 as a plain row for
        // the ordinary colours.
        table.setRecNo(1);
        grid.setSelectedColumn(1);
        grid.setRowSelected(grid.bookmark(2), true);
        QCoreApplication::processEvents();
        const QImage img = grid.viewport()->grab().toImage();
        auto corner = [&](int column, int row) {
            const QRect r = grid.visualRect(grid.model()->index(row, column));
            // Two pixels in from the corner lies inside the cell, off its border lines.
            return QColor(img.pixel(r.left() + 2, r.top() + 2));
        };
        QCOMPARE(corner(0, 1), gridutils::ReadOnlyCellColor);   // read-only column
        QCOMPARE(corner(1, 1), QColor(Qt::white));             // editable cell
        QCOMPARE(corner(1, 2), grid.palette().color(QPalette::Highlight)); // a chosen row keeps the selection look
        // ... and still shows its text: the cell is not one flat colour.
        const QRect chosen = grid.visualRect(grid.model()->index(2, 1));
        // The border is trimmed by a pixel on each side, so that a differing pixel found below is
        // text and not a grid line.
        const QImage cellImg = img.copy(chosen.adjusted(1, 1, -1, -1));
        bool inked = false;
        for (int y = 0; y < cellImg.height() && !inked; ++y)
            for (int x = 0; x < cellImg.width() && !inked; ++x)
                inked = cellImg.pixel(x, y) != cellImg.pixel(0, 0);
        QVERIFY(inked);
    }

    void searchIndexColumn()
    {
        ds::DataSet table(namesDef());
        widgets::DataSource source(&table);
        widgets::DataGrid grid(QStringLiteral("G"), &source);
        grid.setColumns({widgets::GridColumn(QStringLiteral("_ID")), widgets::GridColumn(QStringLiteral("_Nome"))});
        QCOMPARE(gridutils::SearchIndexColumn(&grid, u"_Nome"), 1);
        QCOMPARE(gridutils::SearchIndexColumn(&grid, u"_ID"), 0);
        // A field without a column also gives 0, the same result as the first column, so callers
        // cannot tell the two apart.
        QCOMPARE(gridutils::SearchIndexColumn(&grid, u"_On"), 0);
    }

    void getNameTable()
    {
        ds::DataSet table(namesDef());
        // An empty table gives an empty name.
        QCOMPARE(gridutils::GetNameTable(&table, u"_Nome", 1), QString());
        for (int i = 1; i <= 8; ++i) {
            table.append();
            table.field(u"_ID").setAsInteger(i);
            table.field(u"_Nome").setAsString(QStringLiteral("Tel %1").arg(i));
            table.post();
        }
        // Puts the table on a row that is not looked up below, so that a lookup which moves it and
        // does not return would be noticed.
        table.setRecNo(3);
        QCOMPARE(gridutils::GetNameTable(&table, u"_Nome", 8), QStringLiteral("Tel 8"));
        QCOMPARE(gridutils::GetNameTable(&table, u"_Nome", 1), QStringLiteral("Tel 1"));
        // 9 and 0 lie just outside the rows 1 to 8, and both give an empty name.
        QCOMPARE(gridutils::GetNameTable(&table, u"_Nome", 9), QString());
        QCOMPARE(gridutils::GetNameTable(&table, u"_Nome", 0), QString());
        QCOMPARE(table.recNo(), 3); // the table did not move
    }

    void comboListWidths()
    {
        ds::DataSet table(namesDef());
        widgets::DataSource source(&table);
        widgets::DbComboBox fits(QStringLiteral("Fits"), &source, QStringLiteral("_Nome"),
                                 {QStringLiteral("1"), QStringLiteral("2")});
        fits.resize(200, 22);
        // The list's minimum is noted beforehand, since a list whose items already fit must be
        // left exactly as it was.
        const int before = fits.view()->minimumWidth();
        gridutils::ComboBox_AutoWidth(&fits);
        QCOMPARE(fits.view()->minimumWidth(), before);
        widgets::DbComboBox wide(QStringLiteral("Wide"), &source, QStringLiteral("_Nome"),
                                 {QStringLiteral("Modificar códigos de usuario y teclas de programa")});
        // 60 pixels are far fewer than the text needs, so the list has to be widened beyond the
        // box.
        wide.resize(60, 22);
        const int w = gridutils::ComboBox_AutoWidth(&wide);
        // The result is the width of the longest text in the combo's own font plus 28 pixels, and
        // it is also set as the list's minimum.
        QCOMPARE(w, QFontMetrics(wide.font()).horizontalAdvance(wide.itemText(0)) + 28);
        QCOMPARE(wide.view()->minimumWidth(), w);
        // An object that is not a combo box is accepted and gives 0.
        QObject other;
        QCOMPARE(gridutils::ComboBox_AutoWidth(&other), 0);
    }
};

TREMAVO_TEST(TstGridUtils)
#include "tst_gridutils.moc"
