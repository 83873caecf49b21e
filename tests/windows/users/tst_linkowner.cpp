// The partitions and groups pages in the real window: clicks on the link grids flip
// their rows and enable the commands, and a click on another partition or group
// drops the selection made for the one before.
#include "windows/users/PageWindow.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"

#include <QAction>

class TstLinkOwner : public QObject {
    Q_OBJECT
private slots:
    // Two candidates selected, then a click on an owner row: page 6 drops both grids'
    // selections on another partition; page 7 drops only the links' on another group.
    void ownerClicks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("ownerGrid");
        QTest::addColumn<QString>("sourceGrid");
        QTest::addColumn<QString>("linksGrid");
        QTest::addColumn<int>("clickedRow");
        QTest::addColumn<int>("sourceLeft");
        QTest::addColumn<bool>("addEnabled");
        QTest::newRow("partitions, another row clears both") << 6 << "DBGrid4" << "DBGrid5" << "DBGrid7" << 1 << 0 << false;
        QTest::newRow("partitions, same row keeps them") << 6 << "DBGrid4" << "DBGrid5" << "DBGrid7" << 0 << 2 << true;
        QTest::newRow("groups, another row keeps the candidates") << 7 << "DBGrid25" << "DBGrid22" << "DBGrid21" << 1 << 2 << true;
        QTest::newRow("groups, same row keeps them") << 7 << "DBGrid25" << "DBGrid22" << "DBGrid21" << 0 << 2 << true;
    }
    void ownerClicks()
    {
        QFETCH(int, page);
        QFETCH(QString, ownerGrid);
        QFETCH(QString, sourceGrid);
        QFETCH(QString, linksGrid);
        QFETCH(int, clickedRow);
        QFETCH(int, sourceLeft);
        QFETCH(bool, addEnabled);
        EditorProgram p(3, EditorProgram::OpenedFromRegistry);
        TForm6 &e = showPage(p, page);
        auto *owners = e.Control<widgets::DataGrid>(ownerGrid);
        auto *source = e.Control<widgets::DataGrid>(sourceGrid);
        auto *links = e.Control<widgets::DataGrid>(linksGrid);
        QVERIFY(owners && source && links);
        clickCell(owners, 1, 0);
        clickCell(source, 1, 0);
        clickCell(source, 1, 2);
        QCOMPARE(source->selectedRowCount(), 2);
        QVERIFY(e.Action2->isEnabled());
        clickCell(owners, 1, clickedRow);
        QCOMPARE(source->selectedRowCount(), sourceLeft);
        QCOMPARE(e.Action2->isEnabled(), addEnabled);
        QVERIFY(!e.Action3->isEnabled());
    }

    // A second click unselects; the last link unselected disables removing.
    void linkClicksFlip_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("sourceGrid");
        QTest::addColumn<QString>("linksGrid");
        QTest::newRow("zones of a partition") << 6 << "DBGrid5" << "DBGrid7";
        QTest::newRow("partitions of a group") << 7 << "DBGrid22" << "DBGrid21";
    }
    void linkClicksFlip()
    {
        QFETCH(int, page);
        QFETCH(QString, sourceGrid);
        QFETCH(QString, linksGrid);
        EditorProgram p(3, EditorProgram::OpenedFromRegistry);
        TForm6 &e = showPage(p, page);
        auto *source = e.Control<widgets::DataGrid>(sourceGrid);
        auto *links = e.Control<widgets::DataGrid>(linksGrid);
        clickCell(source, 1, 0);
        clickCell(source, 1, 0);
        QCOMPARE(source->selectedRowCount(), 0);
        QVERIFY(!e.Action2->isEnabled());
        clickCell(source, 1, 1);
        e.Action2->trigger();
        QApplication::processEvents();
        QVERIFY(links->dataSet()->recordCount() > 0);
        clickCell(links, 1, 0);
        QCOMPARE(links->selectedRowCount(), 1);
        QVERIFY(e.Action3->isEnabled());
        clickCell(links, 1, 0);
        QCOMPARE(links->selectedRowCount(), 0);
        QVERIFY(!e.Action3->isEnabled());
    }
};

TREMAVO_TEST(TstLinkOwner)
#include "tst_linkowner.moc"
