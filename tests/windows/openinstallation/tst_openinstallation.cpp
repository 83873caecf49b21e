// Opening an installation from the registry: the editor's pages, grid columns and
// controls as each panel model (and an unknown model, which is said) leaves them, the first page of
// both page controls brought back, and what the opening forgets.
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
    auto *t = tabs == u"PageControl" ? e.PageControl : e.Control<QTabWidget>(tabs);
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
        QCOMPARE(tabShown(e, u"PageControl", 18), !m7);
        QCOMPARE(tabShown(e, u"PageControl1", 0), !m7);
        QCOMPARE(columnsShown(e, u"DBGrid30", 2, 3), m7 ? 0 : 1);
        QCOMPARE(columnsShown(e, u"DBGrid3", 2, 3), m7 ? 0 : 1);
        QCOMPARE(columnsShown(e, u"DBGrid3", 5, 6), second || other ? 1 : 0);
        if (other) {
            QCOMPARE(columnsShown(e, u"DBGrid3", 4, 4), 1);
        } else {
            QCOMPARE(columnsShown(e, u"DBGrid3", 7, 7), 1);
            QCOMPARE(columnsShown(e, u"DBGrid3", 8, 8), second ? 1 : 0);
            for (QStringView g : {u"GroupBox67", u"GroupBox99", u"GroupBox98"})
                QCOMPARE(shown(e, g), second);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(shown(e, QStringLiteral("DBEdit%1").arg(29 + i)), eight);
                QCOMPARE(shown(e, QStringLiteral("Label%1").arg(36 + i)), eight);
            }
            QCOMPARE(grid(e, u"DBGrid43")->gridColumn(0).title, QStringLiteral("ETIQUETA"));
        }
        QCOMPARE(shown(e, u"GroupBox80"), second || other);
        QCOMPARE(shown(e, u"GroupBox37"), (second && !m7) || other);
        QCOMPARE(columnsShown(e, u"DBGrid15", 4, 4), model == 1 || m7 ? 0 : 1);
        QCOMPARE(columnsShown(e, u"DBGrid15", 11, 11), other ? 0 : 1);
        QCOMPARE(shown(e, u"Splitter2"), !other);
        QCOMPARE(columnsShown(e, u"DBGrid6", 8, 11), eight ? 1 : 0);
        QCOMPARE(columnsShown(e, u"DBGrid26", 6, 9), eight ? 1 : 0);
        for (QStringView c : {u"DBCheckBox25", u"DBCheckBox26", u"DBCheckBox27", u"DBCheckBox28", u"DBCheckBox33",
                              u"DBCheckBox41", u"DBCheckBox48", u"DBCheckBox49"})
            QCOMPARE(shown(e, c), eight);
        QCOMPARE(tabShown(e, u"PageControl", 14), !m7 && !other);
        QCOMPARE(shown(e, u"GroupBox55"), !m7 && !other);
        QCOMPARE(tabShown(e, u"PageControl_FPT", 1), !other);
        QCOMPARE(shown(e, u"DBRadioGroup1"), !other);
        QCOMPARE(enabled(e, u"DBCheckBox9"), !other);
        QCOMPARE(enabled(e, u"DBCheckBox36"), other);
        QCOMPARE(enabled(e, u"DBCheckBox37"), other);
        if (other)
            QVERIFY(enabled(e, u"DBCheckBox38"));

        // The same on every model.
        QVERIFY(shown(e, u"GroupBox121"));
        QVERIFY(shown(e, u"GroupBox104"));
        QVERIFY(tabShown(e, u"PageControl_telefoni", 1));
        QVERIFY(enabled(e, u"DBCheckBox10"));
        QVERIFY(!shown(e, u"GroupBox45"));
        QVERIFY(!shown(e, u"GroupBox46"));
        QCOMPARE(columnsShown(e, u"DBGrid31", 4, 10), 0);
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
        QTest::newRow("user partitions 5..8") << 3 << QStringLiteral("DBGrid6") << 7 << 8 << 11;
        QTest::newRow("zone partitions 5..8") << 6 << QStringLiteral("DBGrid26") << 5 << 6 << 9;
        QTest::newRow("zone entry siren") << 2 << QStringLiteral("DBGrid15") << 3 << 4 << 4;
        QTest::newRow("zone auto-exclusion") << 5 << QStringLiteral("DBGrid15") << 10 << 11 << 11;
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
        QVERIFY(!tabShown(e, u"PageControl", 14));
        QVERIFY(!tabShown(e, u"PageControl1", 0));
        QVERIFY(!e.Pannello1151->PageControl1->isTabVisible(0));
        QCOMPARE(p.shell->DM()->SystemLimits.Partitions, ModelSystemLimits[6].Partitions);
        openAs(p, 1);
        QVERIFY(tabShown(e, u"PageControl", 14));
        QVERIFY(tabShown(e, u"PageControl1", 0));
        QVERIFY(e.Pannello1151->PageControl1->isTabVisible(0));
        QCOMPARE(p.shell->DM()->SystemLimits.Partitions, ModelSystemLimits[0].Partitions);
    }

    // Opening goes back to the first page of both page controls, highlighted, shows
    // the editor with the model picture and forgets the words were in step.
    void openingStartsOnTheFirstPages()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.editor();
        auto *fpt = e.Control<QTabWidget>(u"PageControl_FPT");
        e.PageControl->setCurrentIndex(10);
        fpt->setCurrentIndex(2);
        e.SetStatusImage(0);
        p.shell->ComSet()->Session().MessagesSynced = true;
        p.shell->Form_Anagrafica()->Button_OkClick();
        QCOMPARE(e.PageControl->currentWidget(), e.Control(u"TabSheet4"));
        QCOMPARE(fpt->currentWidget(), e.Control(u"TabSheet33"));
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
