// Opening an installation from the registry: the editor's pages, grid columns and
// controls as each panel model (and an unknown model, which is said) leaves them, the first page of
// both page controls brought back, and what the opening forgets.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "windows/editor/ModelLayout.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TPannello115.h"
#include "windows/shell/TForm_Anagrafica.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The installation's model field set to `model` (0: a text naming no model), then OK.
void openAs(EditorWindow &p, int model)
{
    TDM &dm = *p.shell->DM();
    dm.CDSet_Tremavo->edit();
    dm.CDSet_Tremavo_TipoCentrale->setAsString(model == 0 ? QStringLiteral("?") : PanelModelNames[model]);
    dm.CDSet_Tremavo->post();
    p.shell->Form_Anagrafica()->Button_OkClick();
}

bool shown(TForm6 &e, QStringView name)
{
    QWidget *w = e.Control(name);
    if (!w)
        qFatal("no control %s", qPrintable(name.toString()));
    return !w->isHidden();
}

bool enabled(TForm6 &e, QStringView name)
{
    return e.Control(name)->isEnabled();
}

bool tabShown(TForm6 &e, QStringView tabs, int index)
{
    auto *t = tabs == ctl::MainPages ? e.PageControl : e.Control<QTabWidget>(tabs);
    return t->isTabVisible(index);
}

widgets::DataGrid *grid(TForm6 &e, QStringView name)
{
    auto *g = e.Control<widgets::DataGrid>(name);
    if (!g)
        qFatal("no grid %s", qPrintable(name.toString()));
    return g;
}

// Visible columns first..last: all of them (1), none (0), or a mix (-1).
int columnsShown(TForm6 &e, QStringView name, int first, int last)
{
    widgets::DataGrid *g = grid(e, name);
    if (g->columnCount() <= last)
        qFatal("grid %s has %d columns", qPrintable(name.toString()), g->columnCount());
    int on = 0;
    for (int c = first; c <= last; ++c)
        on += g->gridColumn(c).visible ? 1 : 0;
    return on == last - first + 1 ? 1 : on == 0 ? 0 : -1;
}

} // namespace

class TstOpenInstallation : public QObject {
    Q_OBJECT
private slots:
    void layoutPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Tarsel") << 1;
        QTest::newRow("Vorden") << 2;
        QTest::newRow("Vordenplus") << 3;
        QTest::newRow("Quennet") << 4;
        QTest::newRow("Sarvel") << 5;
        QTest::newRow("Doltam") << 6;
        QTest::newRow("DoltamGPRS") << 7;
        QTest::newRow("no known model") << 0;
    }
    // Eight partitions on 3, 6, 7 and other; model 7 drops the 433 MHz pages, the
    // priorities, the prefixes, the siren column, hands-free and PSTN; the second
    // family has the extra telephone options; other hides the Contact ID events,
    // the code length, the auto-exclusion column and PSTN.
    void layoutPerModel()
    {
        QFETCH(int, model);
        // Opened first as another layout, so every control has something to undo.
        EditorWindow p(model == 7 ? 1 : 7, EditorWindow::OpenedFromRegistry);
        openAs(p, model);
        TForm6 &e = p.editor();
        const bool other = model == 0;
        const bool m7 = model == 7;
        const bool eight = other || model == 3 || model == 6 || model == 7;
        const bool second = model >= 4 && model <= 7;
        // An installation of no known model opens all the same, saying so.
        QCOMPARE(p.boxes.messages,
                 other ? QStringList{"warning: El tipo de central de esta instalación es desconocido."} : QStringList());
        QVERIFY(e.isVisible());

        QCOMPARE(e.Pannello1151->PageControl1->isTabVisible(0), !m7);
        QCOMPARE(tabShown(e, ctl::MainPages, 18), !m7);
        QCOMPARE(tabShown(e, ctl::WirelessPages, 0), !m7);
        QCOMPARE(columnsShown(e, ctl::ReceiversGrid, 2, 3), m7 ? 0 : 1);
        QCOMPARE(columnsShown(e, ctl::PhoneBookGrid, 2, 3), m7 ? 0 : 1);
        QCOMPARE(columnsShown(e, ctl::PhoneBookGrid, 5, 6), second || other ? 1 : 0);
        if (other) {
            QCOMPARE(columnsShown(e, ctl::PhoneBookGrid, 4, 4), 1);
        } else {
            QCOMPARE(columnsShown(e, ctl::PhoneBookGrid, 7, 7), 1);
            QCOMPARE(columnsShown(e, ctl::PhoneBookGrid, 8, 8), second ? 1 : 0);
            for (QStringView g : {ctl::ResetCodeGroup, ctl::AnswerRingsGroup, ctl::EventDelayGroup})
                QCOMPARE(shown(e, g), second);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(shown(e, QStringLiteral("DBEdit%1").arg(29 + i)), eight);
                QCOMPARE(shown(e, QStringLiteral("Label%1").arg(36 + i)), eight);
            }
            QCOMPARE(grid(e, ctl::MessageWordsGrid)->gridColumn(0).title, QStringLiteral("ETIQUETA"));
        }
        QCOMPARE(shown(e, ctl::AnsweringMachineGroup), second || other);
        QCOMPARE(shown(e, ctl::SpeakerphoneGroup), (second && !m7) || other);
        QCOMPARE(columnsShown(e, ctl::ZoneFunctionsGrid, 4, 4), model == 1 || m7 ? 0 : 1);
        QCOMPARE(columnsShown(e, ctl::ZoneFunctionsGrid, 11, 11), other ? 0 : 1);
        QCOMPARE(shown(e, ctl::ZoneFunctionsSplitter), !other);
        QCOMPARE(columnsShown(e, ctl::UsersGrid, 8, 11), eight ? 1 : 0);
        QCOMPARE(columnsShown(e, ctl::ZonePartitionsGrid, 6, 9), eight ? 1 : 0);
        for (QStringView c : {ctl::LocalSquawkPartition5Check, ctl::LocalSquawkPartition6Check,
                              ctl::LocalSquawkPartition7Check, ctl::LocalSquawkPartition8Check,
                              ctl::RemoteSquawkPartition5Check, ctl::RemoteSquawkPartition6Check,
                              ctl::RemoteSquawkPartition7Check, ctl::RemoteSquawkPartition8Check})
            QCOMPARE(shown(e, c), eight);
        QCOMPARE(tabShown(e, ctl::MainPages, 14), !m7 && !other);
        QCOMPARE(shown(e, ctl::PstnFailureBlockGroup), !m7 && !other);
        QCOMPARE(tabShown(e, ctl::ContactIdPages, 1), !other);
        QCOMPARE(shown(e, ctl::CodeLengthRadio), !other);
        QCOMPARE(enabled(e, ctl::RestoreDelayCheck), !other);
        QCOMPARE(enabled(e, ctl::AcceptCallsCheck), other);
        QCOMPARE(enabled(e, ctl::PassingRingCheck), other);
        if (other)
            QVERIFY(enabled(e, ctl::SpeakerphoneCheck));

        // The same on every model.
        QVERIFY(shown(e, ctl::LanGroup));
        QVERIFY(shown(e, ctl::CallParametersGroup));
        QVERIFY(tabShown(e, ctl::TelephonePages, 1));
        QVERIFY(enabled(e, ctl::ShowZonesCheck));
        QVERIFY(!shown(e, ctl::VoiceCallGroup));
        QVERIFY(!shown(e, ctl::ContactIdCallGroup));
        QCOMPARE(columnsShown(e, ctl::ContactIdEventsGrid, 4, 10), 0);
    }

    // A column that comes back takes the width of its shown neighbour (before the
    // window's resize spreads the spare width again).
    void shownColumnsTakeTheirNeighboursWidth_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("user partitions 5..8") << 3 << ctl::UsersGrid.toString() << 7 << 8 << 11;
        QTest::newRow("zone partitions 5..8") << 6 << ctl::ZonePartitionsGrid.toString() << 5 << 6 << 9;
        QTest::newRow("zone entry siren") << 2 << ctl::ZoneFunctionsGrid.toString() << 3 << 4 << 4;
        QTest::newRow("zone auto-exclusion") << 5 << ctl::ZoneFunctionsGrid.toString() << 10 << 11 << 11;
    }
    void shownColumnsTakeTheirNeighboursWidth()
    {
        QFETCH(int, model);
        QFETCH(QString, gridName);
        QFETCH(int, from);
        QFETCH(int, first);
        QFETCH(int, last);
        EditorWindow p(1, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.editor();
        widgets::DataGrid *g = grid(e, gridName);
        widgets::GridColumn source = g->gridColumn(from);
        source.width = 57;
        g->setGridColumn(from, source);
        modellayout::Apply(e, model);
        for (int c = first; c <= last; ++c) {
            QVERIFY(g->gridColumn(c).visible);
            QCOMPARE(g->gridColumn(c).width, 57);
        }
    }

    // What a model 7 installation hides, a model 1 installation opened after it shows.
    void reopeningAnotherModelUndoesTheLayout()
    {
        EditorWindow p(7, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.editor();
        QVERIFY(!tabShown(e, ctl::MainPages, 14));
        QVERIFY(!tabShown(e, ctl::WirelessPages, 0));
        QVERIFY(!e.Pannello1151->PageControl1->isTabVisible(0));
        QCOMPARE(p.shell->DM()->SystemLimits.Partitions, ModelSystemLimits[6].Partitions);
        openAs(p, 1);
        QVERIFY(tabShown(e, ctl::MainPages, 14));
        QVERIFY(tabShown(e, ctl::WirelessPages, 0));
        QVERIFY(e.Pannello1151->PageControl1->isTabVisible(0));
        QCOMPARE(p.shell->DM()->SystemLimits.Partitions, ModelSystemLimits[0].Partitions);
    }

    // Opening goes back to the first page of both page controls, highlighted, shows
    // the editor with the model picture and forgets the words were in step.
    void openingStartsOnTheFirstPages()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.editor();
        auto *fpt = e.Control<QTabWidget>(ctl::ContactIdPages);
        e.PageControl->setCurrentIndex(10);
        fpt->setCurrentIndex(2);
        e.SetStatusImage(0);
        p.shell->ComSet()->Session().MessagesSynced = true;
        p.shell->Form_Anagrafica()->Button_OkClick();
        QCOMPARE(e.PageControl->currentWidget(), e.Control(ctl::UsersSheet));
        QCOMPARE(fpt->currentWidget(), e.Control(ctl::ReceiversSheet));
        QVERIFY(e.TabHighlighted(e.PageControl, 0));
        QVERIFY(e.TabHighlighted(fpt, 0));
        QCOMPARE(e.Image2->pixmap().toImage(), e.ImageList3()[2].toImage());
        QVERIFY(!p.shell->ComSet()->Session().MessagesSynced);
        QVERIFY(e.isVisible());
        QVERIFY(p.shell->Form_Anagrafica()->Button_Crea->isEnabled());
    }
};

TREMAVO_TEST(TstOpenInstallation)
#include "tst_openinstallation.moc"
