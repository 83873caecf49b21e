// The partitions and groups pages in the real window: the link grids take the title
// of the partition or group shown, clicks on the link grids flip their rows and enable
// the commands, a click on another partition or group drops the selection made for the
// one before, and a zone link shows the zone at its record number.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DbComboBox.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/LinkOwnerPages.h"

#include <QAction>
#include <QImage>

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
        QTest::newRow("partitions, another row clears both") << 6 << ctl::PartitionsGrid.toString()
                                                             << ctl::PartitionZoneCandidatesGrid.toString()
                                                             << ctl::PartitionZoneLinksGrid.toString() << 1 << 0
                                                             << false;
        QTest::newRow("partitions, same row keeps them") << 6 << ctl::PartitionsGrid.toString()
                                                         << ctl::PartitionZoneCandidatesGrid.toString()
                                                         << ctl::PartitionZoneLinksGrid.toString() << 0 << 2 << true;
        QTest::newRow("groups, another row keeps the candidates") << 7 << ctl::GroupsGrid.toString()
                                                                  << ctl::GroupPartitionCandidatesGrid.toString()
                                                                  << ctl::GroupPartitionLinksGrid.toString() << 1 << 2
                                                                  << true;
        QTest::newRow("groups, same row keeps them") << 7 << ctl::GroupsGrid.toString()
                                                     << ctl::GroupPartitionCandidatesGrid.toString()
                                                     << ctl::GroupPartitionLinksGrid.toString() << 0 << 2 << true;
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
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(page);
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

    // The links grid is titled with the name and word of the partition or group clicked.
    void linkTitles_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("ownerGrid");
        QTest::addColumn<QString>("linksGrid");
        QTest::newRow("zones of a partition") << 6 << ctl::PartitionsGrid.toString()
                                              << ctl::PartitionZoneLinksGrid.toString();
        QTest::newRow("partitions of a group") << 7 << ctl::GroupsGrid.toString()
                                               << ctl::GroupPartitionLinksGrid.toString();
    }
    void linkTitles()
    {
        QFETCH(int, page);
        QFETCH(QString, ownerGrid);
        QFETCH(QString, linksGrid);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(page);
        auto *owners = e.Control<widgets::DataGrid>(ownerGrid);
        auto *links = e.Control<widgets::DataGrid>(linksGrid);
        ds::DataSet &t = *owners->dataSet();
        t.setRecNo(3);
        t.edit();
        t.fieldByName(u"_Nome").setAsString(QStringLiteral("GARAJE"));
        t.fieldByName(u"_Msg1").setAsString(QStringLiteral("PUERTA"));
        t.post();
        for (int row : {1, 2}) {
            clickCell(owners, 1, row);
            QApplication::processEvents();
            t.setRecNo(row + 1);
            const QString title = t.fieldByName(u"_Nome").asString() + QStringLiteral(" (")
                                  + t.fieldByName(u"_Msg1").asString() + QStringLiteral(")");
            QCOMPARE(links->gridColumn(links->columnOfField(u"_Nome")).title, title);
        }
        QCOMPARE(links->gridColumn(links->columnOfField(u"_Nome")).title, QStringLiteral("GARAJE (PUERTA)"));
        // The owners are chosen one at a time: nothing spreads over other partitions or groups.
        QVERIFY(!owners->testOption(widgets::DataGrid::MultiSelect));
    }

    // One owner serves both pages: a partition clicked on page 6 takes it from the group
    // whose links were chosen, so coming back to that group drops its chosen links.
    void ownerSharedByBothPages()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(7);
        auto *groups = e.Control<widgets::DataGrid>(ctl::GroupsGrid);
        auto *groupLinks = e.Control<widgets::DataGrid>(ctl::GroupPartitionLinksGrid);
        clickCell(groups, 1, 1);
        QVERIFY(groupLinks->dataSet()->recordCount() > 0);
        clickCell(groupLinks, 1, 0);
        QCOMPARE(groupLinks->selectedRowCount(), 1);
        clickCell(groups, 1, 1);
        QCOMPARE(groupLinks->selectedRowCount(), 1);

        e.PageControl->setCurrentIndex(6);
        QApplication::processEvents();
        clickCell(e.Control<widgets::DataGrid>(ctl::PartitionsGrid), 1, 0);
        e.PageControl->setCurrentIndex(7);
        QApplication::processEvents();
        QCOMPARE(groupLinks->selectedRowCount(), 1);
        clickCell(groups, 1, 1);
        QCOMPARE(groupLinks->selectedRowCount(), 0);
        QVERIFY(!e.Action3->isEnabled());
    }

    // A chosen zone or partition shows on a green band among the candidates and on a red
    // one among the links; a row not chosen shows neither.
    void chosenBands_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QColor>("band");
        QTest::newRow("candidate chosen") << 6 << ctl::PartitionZoneCandidatesGrid.toString() << true
                                          << QColor(0, 128, 0);
        QTest::newRow("candidate not chosen") << 6 << ctl::PartitionZoneCandidatesGrid.toString() << false
                                              << QColor(0, 128, 0);
        QTest::newRow("link chosen") << 6 << ctl::PartitionZoneLinksGrid.toString() << true << QColor(255, 0, 0);
        QTest::newRow("link not chosen") << 6 << ctl::PartitionZoneLinksGrid.toString() << false << QColor(255, 0, 0);
        QTest::newRow("partition candidate chosen") << 7 << ctl::GroupPartitionCandidatesGrid.toString() << true
                                                    << QColor(0, 128, 0);
        QTest::newRow("partition candidate not chosen") << 7 << ctl::GroupPartitionCandidatesGrid.toString() << false
                                                        << QColor(0, 128, 0);
        QTest::newRow("partition link chosen") << 7 << ctl::GroupPartitionLinksGrid.toString() << true
                                               << QColor(255, 0, 0);
        QTest::newRow("partition link not chosen") << 7 << ctl::GroupPartitionLinksGrid.toString() << false
                                                   << QColor(255, 0, 0);
    }
    void chosenBands()
    {
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(bool, chosen);
        QFETCH(QColor, band);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(page);
        auto *g = e.Control<widgets::DataGrid>(grid);
        QVERIFY(g->dataSet()->recordCount() > 1);
        clickCell(g, 1, 1);
        if (!chosen)
            clickCell(g, 1, 1);
        QCOMPARE(g->selectedRowCount(), chosen ? 1 : 0);
        QApplication::processEvents();
        const QRect cell = g->visualRect(g->tableModel()->index(1, g->columnOfField(u"_Nome")));
        const QImage image = g->viewport()->grab(cell).toImage();
        int banded = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                banded += QColor(image.pixel(x, y)) == band;
        QCOMPARE(banded > 0, chosen);
    }

    // The exit time of a partition is any whole number of seconds from 0 to 240.
    void exitTimes()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(6);
        auto *owners = e.Control<widgets::DataGrid>(ctl::PartitionsGrid);
        clickCell(owners, owners->columnOfField(u"_TempoUscita"), 1);
        auto *box = qobject_cast<widgets::DbComboBox *>(e.Engine()->Editor(ctl::ExitTimeEditor));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->count(), 241);
        for (int i = 0; i <= 240; ++i)
            QCOMPARE(box->itemText(i), QString::number(i));
    }

    // An exit time or a word chosen for a partition or group goes to that row alone, a
    // word with its number; the word boxes offer the words of the moment.
    void choicesStayWithTheRow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("box");
        QTest::newRow("partition's exit time") << 6 << ctl::PartitionsGrid.toString() << "_TempoUscita"
                                               << ctl::ExitTimeEditor.toString();
        QTest::newRow("partition's word") << 6 << ctl::PartitionsGrid.toString() << "_Msg1"
                                          << ctl::PartitionWordEditor.toString();
        QTest::newRow("group's word") << 7 << ctl::GroupsGrid.toString() << "_Msg1" << ctl::GroupWordEditor.toString();
    }
    void choicesStayWithTheRow()
    {
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, box);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        const bool word = field == u"_Msg1";
        ds::DataSet &words = *p.shell->DM()->CDSet_Messaggi;
        if (word) {
            words.setRecNo(7);
            words.edit();
            words.fieldByName(u"_Messaggio").setAsString(QStringLiteral("BODEGA"));
            words.post();
        }
        TForm6 &e = p.showPage(page);
        auto *g = e.Control<widgets::DataGrid>(grid);
        ds::DataSet &t = *g->dataSet();
        const int column = g->columnOfField(field);
        clickCell(g, 1, 0);
        clickCell(g, column, 2);
        auto *b = qobject_cast<widgets::DbComboBox *>(e.Engine()->Editor(box));
        QVERIFY(b && b->isVisible());
        const int pick = word ? 6 : 45;
        if (word) {
            QCOMPARE(b->count(), words.recordCount());
            QCOMPARE(b->itemText(pick), QStringLiteral("BODEGA"));
        }
        const QString chosen = b->itemText(pick);
        pickItem(b, pick);
        QCOMPARE(t.state(), ds::State::Browse);
        for (int rec = 1; rec <= t.recordCount(); ++rec) {
            t.setRecNo(rec);
            QCOMPARE(t.fieldByName(field).asString() == chosen, rec == 3);
        }
        if (word) {
            words.setRecNo(7);
            t.setRecNo(3);
            QCOMPARE(t.fieldByName(u"_IMsg1").asInteger(), words.fieldByName(u"_ID").asInteger());
        }
    }

    // A zone link shows the zone whose record number is its _ID, in the zone table's
    // order of the moment; a link to no zone shows nothing over its own name.
    void zoneLinkText_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("linkId");
        QTest::addColumn<int>("zoneRec");
        QTest::newRow("third zone by number") << "_ID" << 3 << 3;
        QTest::newRow("third zone by name") << "_Nome" << 3 << 3;
        QTest::newRow("no zone 0") << "_ID" << 0 << 0;
        QTest::newRow("no zone past the last") << "_ID" << 9999 << 0;
        QTest::newRow("no negative zone") << "_ID" << -2 << 0;
    }
    void zoneLinkText()
    {
        QFETCH(QString, order);
        QFETCH(int, linkId);
        QFETCH(int, zoneRec);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        ds::DataSet &zones = *p.shell->DM()->CDSet_Ingressi;
        // Names that sort apart from the numbers.
        for (int rec = 1; rec <= zones.recordCount(); ++rec) {
            zones.setRecNo(rec);
            zones.edit();
            zones.fieldByName(u"_Nome").setAsString(QStringLiteral("Z%1").arg(1000 - rec));
            zones.post();
        }
        zones.setIndexFieldNames(order);
        zones.setRecNo(1);
        QString expected;
        if (zoneRec > 0) {
            auto look = zones.clone();
            look->setRecNo(zoneRec);
            QStringList parts{look->fieldByName(u"_Nome").asString()};
            for (const char16_t *m : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
                parts << look->fieldByName(m).asString();
            expected = parts.join(QLatin1Char(' '));
        }
        QCOMPARE(LinkOwnerPages::ZoneLinkText(&zones, linkId), expected);
        QCOMPARE(zones.recNo(), 1);
        if (zoneRec > 0 && order == u"_Nome")
            QVERIFY(expected.startsWith(QStringLiteral("Z%1").arg(1000 - zones.recordCount() + 2)));
    }

    // A second click unselects; the last link unselected disables removing.
    void linkClicksFlip_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("sourceGrid");
        QTest::addColumn<QString>("linksGrid");
        QTest::newRow("zones of a partition") << 6 << ctl::PartitionZoneCandidatesGrid.toString()
                                              << ctl::PartitionZoneLinksGrid.toString();
        QTest::newRow("partitions of a group") << 7 << ctl::GroupPartitionCandidatesGrid.toString()
                                               << ctl::GroupPartitionLinksGrid.toString();
    }
    void linkClicksFlip()
    {
        QFETCH(int, page);
        QFETCH(QString, sourceGrid);
        QFETCH(QString, linksGrid);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(page);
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

    // The group page's partition grid shows each partition's number beside its word.
    void groupPartitionsShowTheirNumbers()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(7);
        auto *g = e.Control<widgets::DataGrid>(ctl::GroupPartitionCandidatesGrid);
        g->viewport()->repaint();
        const QImage shot = g->viewport()->grab().toImage();
        const QRect r = g->visualRect(g->tableModel()->index(1, g->columnOfField(u"_ID")));
        const qreal dpr = shot.devicePixelRatio();
        const QImage number = shot.copy(QRect(QPoint(int(r.left() * dpr), int(r.top() * dpr)),
                                              QSize(int(r.width() * dpr), int(r.height() * dpr))));
        int ink = 0;
        for (int y = 0; y < number.height(); ++y)
            for (int x = 0; x < number.width(); ++x)
                ink += qGray(number.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(ink > 5, "no digits drawn in the partition number");
    }
};

TREMAVO_TEST(TstLinkOwner)
#include "tst_linkowner.moc"
