/*
 * Starts the program in a temporary folder with one new installation, then drives it for the
 * tests. The constructor stops at one of three stages: installation selected, opened through the
 * registry, or shown and active. The page methods build on one another, from showPage up to
 * showGrid, and process events so that layout has settled before a test clicks. connectPanel comes
 * before tick, which runs the transfer by hand.
 */
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/NewInstallation.h"

#include "platform/dataset/DataSet.h"
#include "windows/editor/WirelessPage.h"

EditorWindow::EditorWindow(int model, Opening opening, QSize size)
{
    SetProgramFolder(dir.path());
    shell = std::make_unique<TremavoShell>();
    if (!shell->StartDataModule())
        qFatal("the data module did not start");
    testsupport::newInstallation(*shell->DM(), model);
    // Selected ends here: the installation is current in the data module, but the registry's OK
    // has not opened it.
    if (opening == Selected) {
        shell->DM()->SelectSystem(model);
        return;
    }
    shell->Form_Anagrafica()->Button_OkClick();
    if (opening == Shown) {
        TForm6 &e = editor();
        if (size.isValid())
            e.resize(size);
        e.show();
        e.activateWindow();
        if (!QTest::qWaitForWindowActive(&e))
            qFatal("the editor window did not become active");
    }
}

EditorWindow::~EditorWindow()
{
    // The shell is dropped in the body, before the members are destroyed, so the simulated panel,
    // the dialogs and the temporary folder still exist while it shuts down.
    EndProgram(shell);
    SetProgramFolder(QString());
}

TForm6 &EditorWindow::showPage(int page)
{
    TForm6 &e = editor();
    e.resize(1200, 900);
    e.show();
    e.PageControl->setCurrentIndex(page);
    QApplication::processEvents();
    return e;
}

TForm6 &EditorWindow::showContactIdSheet(int sheet)
{
    TForm6 &e = showPage(ContactIdPageIndex);
    if (auto *sheets = e.Control<QTabWidget>(ctl::ContactIdPages))
        sheets->setCurrentIndex(sheet);
    QApplication::processEvents();
    return e;
}

widgets::DataGrid *EditorWindow::showGrid(int page, int sheet, const QString &grid)
{
    TForm6 &e = sheet < 0 ? showPage(page) : showContactIdSheet(sheet);
    return e.Control<widgets::DataGrid>(grid);
}

TForm6 &EditorWindow::showZirel(int sub)
{
    TForm6 &e = editor();
    e.PageControl->setCurrentIndex(8);
    e.Control<QTabWidget>(ctl::WirelessPages)->setCurrentIndex(1);
    e.Control<QTabWidget>(ctl::Radio868Pages)->setCurrentIndex(sub);
    // Called directly because setCurrentIndex signals nothing when the index is already the
    // current one.
    e.Wireless()->ZirelSubPageShow(sub);
    return e;
}

void EditorWindow::bringForward(QWidget *widget)
{
    // A page's parent is the tab widget's inner stack, so the tab widget is looked for one level
    // higher. indexOf then confirms that w is a page of it. A null widget ends the loop at once.
    for (QWidget *w = widget; w && w != shell->Form6(); w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
}

widgets::DataGrid *EditorWindow::grid(QStringView name)
{
    auto *g = editor().Control<widgets::DataGrid>(name);
    bringForward(g);
    QApplication::processEvents();
    return g;
}

bool EditorWindow::connectPanel()
{
    panel = std::make_unique<sim::PtyPanel>();
    panel->sim().setModel(shell->DM()->GetSystemType());
    TComSet *core = shell->ComSet();
    core->SetLinkChoice(panel->devicePath());
    core->SetFast(true);
    core->SetFirstByteDeadline(120);
    core->ConnectClick();
    const auto &port = core->Session().SerialPort;
    return panel->ok() && port && port->IsOpen();
}

void EditorWindow::tick(int ticks)
{
    TComSet *core = shell->ComSet();
    // Stops at the end of the transfer or after `ticks` rounds, so a transfer that hangs cannot
    // hang the test.
    for (int i = 0; i < ticks && core->TransferRunning(); ++i)
        core->Timer1Timer();
}

void EndProgram(std::unique_ptr<TremavoShell> &shell)
{
    // The timer is stopped while the connection core still exists. A null shell is accepted, so a
    // second call does nothing.
    if (shell && shell->ComSet())
        shell->ComSet()->Timer1.stop();
    shell.reset();
}

void clickCell(widgets::DataGrid *g, int column, int row, Qt::KeyboardModifiers keys)
{
    const QModelIndex cell = g->tableModel()->index(row, column);
    g->scrollTo(cell);
    const QPoint at = g->visualRect(cell).center();
    QTest::mousePress(g->viewport(), Qt::LeftButton, keys, at);
    QApplication::processEvents();
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, keys, at);
    QApplication::processEvents();
}

void clickCell(widgets::DataGrid *g, QStringView field, int row, Qt::KeyboardModifiers keys)
{
    clickCell(g, g->columnOfField(field), row, keys);
}

void gotoDevice(ds::DataSet &t, int id)
{
    for (t.first(); !t.eof() && t.fieldByName(u"_ID").asInteger() != id; t.next()) {
    }
    // At the end of the table the id was not found. The check fails the test, but returns from
    // this function only.
    QVERIFY(!t.eof());
}

void pickItem(QComboBox *box, int i)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    QVERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(i, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QApplication::processEvents();
}
