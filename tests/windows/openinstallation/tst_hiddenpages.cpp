// The pages a panel model does not have, on the real editor window (offscreen):
// for every model, each hidden tab of every page control stays out of reach of
// the tab bar's arrow keys, of Ctrl+Tab and Ctrl+PageDown, of the mouse wheel and
// of code, and the receive and send commands stay as the page shown allows; the
// pages the model has are all reached. The test page starts on its 433 MHz devices
// where the model has them.
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/EditorCommands.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TPannello115.h"
#include "windows/shell/TForm_Anagrafica.h"

#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

// A page control by the name the model layout gives it.
QString nameOf(TForm6 &e, QTabWidget *tabs)
{
    if (tabs == e.Pannello1151->PageControl1)
        return QStringLiteral("Pannello1151/PageControl1");
    return tabs->objectName();
}

QList<QTabWidget *> pageControls(TForm6 &e)
{
    QList<QTabWidget *> out{e.PageControl};
    for (QTabWidget *t : e.PageControl->findChildren<QTabWidget *>())
        if (!out.contains(t))
            out << t;
    if (!out.contains(e.Pannello1151->PageControl1))
        out << e.Pannello1151->PageControl1;
    return out;
}

// The page a step from `from` lands on, or -1 when there is none that way.
int shownNeighbour(QTabWidget *tabs, int from, int step)
{
    for (int i = from + step; i >= 0 && i < tabs->count(); i += step)
        if (tabs->isTabVisible(i))
            return i;
    return -1;
}

void wheel(QTabBar *bar, int delta)
{
    const QPoint at = bar->rect().center();
    QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &event);
}

// The transfer commands follow the page that is shown.
void commandsFollowThePage(TForm6 &e)
{
    const editorcommands::PageCommands allowed = editorcommands::CommandsForPage(e.PageControl->currentIndex());
    QCOMPARE(e.Action4->isEnabled(), allowed.monitoring);
    for (QAction *a : {e.Action5, e.Action6, e.Action8, e.Action18})
        QCOMPARE(a->isEnabled(), allowed.transfers);
}

} // namespace

class TstHiddenPages : public QObject {
    Q_OBJECT
private slots:
    void noHiddenPageBecomesCurrent_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("hidden"); // page control and tab index
        const QStringList none;
        QTest::newRow("Tarsel") << 1 << none;
        QTest::newRow("Vorden") << 2 << none;
        QTest::newRow("Vordenplus") << 3 << none;
        QTest::newRow("Quennet") << 4 << none;
        QTest::newRow("Sarvel") << 5 << none;
        QTest::newRow("Doltam") << 6 << none;
        QTest::newRow("DoltamGPRS") << 7
                                    << QStringList{"PageControl 14", "PageControl 18", "PageControl1 0",
                                                   "Pannello1151/PageControl1 0"};
        QTest::newRow("no known model") << 0 << QStringList{"PageControl 14", "PageControl_FPT 1"};
    }
    void noHiddenPageBecomesCurrent()
    {
        QFETCH(int, model);
        QFETCH(QStringList, hidden);
        EditorWindow w(model == 0 ? 3 : model, EditorWindow::Shown);
        TForm6 &e = w.editor();
        if (model == 0) {
            w.shell->DM()->CDSet_Tremavo->edit();
            w.shell->DM()->CDSet_Tremavo_TipoCentrale->setAsString(QStringLiteral("?"));
            w.shell->DM()->CDSet_Tremavo->post();
            w.shell->Form_Anagrafica()->Button_OkClick();
        }
        QStringList found;
        for (QTabWidget *tabs : pageControls(e))
            for (int i = 0; i < tabs->count(); ++i)
                if (!tabs->isTabVisible(i))
                    found << nameOf(e, tabs) + QLatin1Char(' ') + QString::number(i);
        found.sort();
        hidden.sort();
        QCOMPARE(found, hidden);

        for (QTabWidget *tabs : pageControls(e)) {
            const QString name = nameOf(e, tabs);
            w.bringForward(tabs);
            QTabBar *bar = tabs->tabBar();
            // Every page the model has is reached with the arrow keys, one by one.
            tabs->setCurrentIndex(shownNeighbour(tabs, -1, 1));
            for (int next = shownNeighbour(tabs, tabs->currentIndex(), 1); next >= 0;
                 next = shownNeighbour(tabs, next, 1)) {
                QTest::keyClick(bar, Qt::Key_Right);
                QVERIFY2(tabs->currentIndex() == next, qPrintable(name));
                if (tabs == e.PageControl)
                    commandsFollowThePage(e);
            }
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i))
                    continue;
                const QString what = name + QLatin1Char(' ') + QString::number(i);
                const int before = shownNeighbour(tabs, i, -1);
                const int after = shownNeighbour(tabs, i, 1);
                const int start = before >= 0 ? before : after;
                QVERIFY2(!tabs->isTabEnabled(i), qPrintable(what));
                // By code: the page-change handler goes back to the page shown.
                tabs->setCurrentIndex(start);
                tabs->setCurrentIndex(i);
                QVERIFY2(tabs->currentIndex() == start, qPrintable(what));
                QVERIFY2(tabs->currentWidget()->isVisibleTo(tabs), qPrintable(what));
                if (tabs == e.PageControl) {
                    commandsFollowThePage(e);
                    QVERIFY(e.TabHighlighted(e.PageControl, start));
                }
                // By the keys and the wheel on the tab bar, from either side.
                for (const int from : {before, after}) {
                    if (from < 0)
                        continue;
                    const bool forward = from < i;
                    const int beyond = shownNeighbour(tabs, from, forward ? 1 : -1);
                    tabs->setCurrentIndex(from);
                    QTest::keyClick(bar, forward ? Qt::Key_Right : Qt::Key_Left);
                    QVERIFY2(tabs->currentIndex() == (beyond >= 0 ? beyond : from), qPrintable(what));
                    tabs->setCurrentIndex(from);
                    QTest::keyClick(tabs, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::ControlModifier);
                    QVERIFY2(tabs->currentIndex() != i, qPrintable(what));
                    tabs->setCurrentIndex(from);
                    QTest::keyClick(tabs, forward ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
                    QVERIFY2(tabs->currentIndex() != i, qPrintable(what));
                    tabs->setCurrentIndex(from);
                    wheel(bar, forward ? -120 : 120);
                    QVERIFY2(tabs->currentIndex() != i, qPrintable(what));
                    if (tabs == e.PageControl)
                        commandsFollowThePage(e);
                }
            }
        }
    }

    // Opening goes to the test page's 433 MHz devices on a model that has them, and to
    // the 868 MHz ones on one that has not.
    void theTestPageStartsOnItsFirstDevices_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("then");
        QTest::newRow("Tarsel") << 1 << 7;
        QTest::newRow("DoltamGPRS, then Doltam") << 7 << 6;
    }
    void theTestPageStartsOnItsFirstDevices()
    {
        QFETCH(int, model);
        QFETCH(int, then);
        EditorWindow w(model, EditorWindow::Shown);
        QTabWidget *live = w.editor().Pannello1151->PageControl1;
        // The current tab alone stands out.
        const auto highlighted = [live] {
            const int other = 1 - live->currentIndex();
            return live->tabBar()->tabTextColor(live->currentIndex()) != live->tabBar()->tabTextColor(other);
        };
        QCOMPARE(live->currentIndex(), model == 7 ? 1 : 0);
        QVERIFY(highlighted());
        w.shell->DM()->CDSet_Tremavo->edit();
        w.shell->DM()->CDSet_Tremavo_TipoCentrale->setAsString(PanelModelNames[then]);
        w.shell->DM()->CDSet_Tremavo->post();
        w.shell->Form_Anagrafica()->Button_OkClick();
        QCOMPARE(live->currentIndex(), then == 7 ? 1 : 0);
        QVERIFY(highlighted());
    }
};

TREMAVO_TEST(TstHiddenPages)
#include "tst_hiddenpages.moc"
