// Every window and command of the program, reached the way a user reaches it once
// the program has started as main() starts it: buttons and menu items clicked,
// shortcuts and hidden chords typed, context menus opened with the right button.
// Each row says what the user does and what then shows.
#include "model/ControlNames.h"
#include "windows/support/RecordingDialogs.h"
#include "windows/support/ScreenSnap.h"
#include "windows/support/UserRun.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "windows/editor/TForm6.h"
#include "windows/link/TComSetForm.h"
#include "windows/link/TForm1.h"
#include "windows/link/TSendingDlg.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TTypeCentral.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// An ampersand marks the mnemonic letter in Qt action texts, so "&File" has to compare as "File".
// The text is taken by value because remove() edits it in place.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Gives the first action in list order whose text, mnemonics aside, matches exactly, letter case
// included, or null. Hidden and disabled actions are found too, so the callers check visibility
// and enabled state themselves.
QAction *actionNamed(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *a : actions)
        if (plain(a->text()) == text)
            return a;
    return nullptr;
}

// The widget of that name in any window of the program, the editor's first.
QWidget *widgetNamed(const TremavoShell &shell, const QString &name)
{
    // The editor's own name is compared apart from its controls, so that a row can expect "Form6"
    // itself as well as something inside it.
    if (shell.Form6()) {
        if (shell.Form6()->objectName() == name)
            return shell.Form6();
        if (QWidget *w = shell.Form6()->Control(name))
            return w;
    }
    // The search then covers the other windows and what they contain. An open menu is a top-level
    // widget as well, so a popup can be found by its object name. Hidden widgets are returned too:
    // finding one does not mean that the user sees it.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            return top;
        if (auto *w = top->findChild<QWidget *>(name))
            return w;
    }
    return nullptr;
}

// A click on a menu's item, as the mouse does it; false when the item is not there
// for the user (missing, hidden or disabled).
bool clickMenuItem(QMenu *menu, const QString &text)
{
    // A null menu is an ordinary case here: the "popup" step passes one when no popup is open or
    // the open one is not a QMenu. A closed menu is refused because the user could not click in
    // it.
    if (!menu || !menu->isVisible())
        return false;
    QAction *item = actionNamed(menu->actions(), text);
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    // The click goes to the middle of the item's rectangle, in the menu's own coordinates, so Qt's
    // menu handling triggers the action and closes the menu instead of the test calling trigger().
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return true;
}

// "File/DATOS": the menu bar's title clicked, then its item; "Debug": the bar's own item.
bool chooseFromMenuBar(QMenuBar *bar, const QString &path)
{
    // "File/DATOS" gives the parts "File" and "DATOS", while "Debug" gives one part. Only the
    // first two parts are used, so an item in a submenu cannot be reached by a longer path.
    const QStringList parts = path.split(QLatin1Char('/'));
    QAction *title = bar ? actionNamed(bar->actions(), parts.value(0)) : nullptr;
    // A path that names an item also needs a title with a menu; otherwise there would be nothing
    // to open for its second part.
    if (!title || !title->isVisible() || !title->isEnabled() || (!title->menu() && parts.size() > 1))
        return false;
    // This click opens the drop-down, without which clickMenuItem() below would refuse the menu as
    // not visible. For a path of one part the click is the whole command, and the result is true
    // only if the title has no menu of its own.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    // "Debug": an item on the bar itself.
    return parts.size() == 1 ? !title->menu() : clickMenuItem(title->menu(), parts.value(1));
}

// Popups can be stacked, a submenu over its menu for example. Closing the active one makes the one
// below it active, so the loop runs until Qt reports none.
void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// One thing a user does, written "kind:what". False, with the reason logged, when
// the thing is not there to be done.
bool perform(const TremavoShell &shell, const QString &step)
{
    // The step is cut at its first colon: "menu:File/DATOS" gives the kind "menu" and the rest
    // "File/DATOS". The second section runs to the end of the step, so further colons stay in it.
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString what = step.section(QLatin1Char(':'), 1);
    if (kind == u"bar") {
        // The action is looked up by object name, then the command bar is asked for the button it
        // made for that action. An action that exists but is not on this bar has no button, and
        // the step fails.
        auto *a = shell.Form6()->findChild<QAction *>(what);
        QWidget *button = a ? shell.Form6()->ActionToolBar1->widgetForAction(a) : nullptr;
        if (!button || !button->isVisible() || !a->isEnabled())
            return UserRun::fail("not on the command bar");
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // The right side of || runs only when the choice failed, so a reason is logged just for a
    // refused step. The steps below use the same form.
    if (kind == u"menu")
        return chooseFromMenuBar(shell.Form6()->menuBar(), what) || UserRun::fail("not in the editor's menus");
    if (kind == u"registrymenu")
        return chooseFromMenuBar(shell.Form_Anagrafica()->MainMenu1, what) || UserRun::fail("not in the registry's menu");
    if (kind == u"keys") {
        // Qt matches a shortcut against the active window. The editor is therefore activated and
        // waited for first; keys typed earlier could miss its commands.
        QApplication::setActiveWindow(shell.Form6());
        if (!QTest::qWaitForWindowActive(shell.Form6()))
            return UserRun::fail("the editor is not the active window");
        QTest::keySequence(shell.Form6(), QKeySequence(what));
        return true;
    }
    if (kind == u"page") {
        // The page is set by index and not by a click on its tab, so the visibility test after it
        // is what makes a page with a hidden tab fail. Text that is not a number becomes 0, the
        // first page.
        shell.Form6()->PageControl->setCurrentIndex(what.toInt());
        return shell.Form6()->PageControl->isTabVisible(what.toInt()) || UserRun::fail("the page's tab is hidden");
    }
    if (kind == u"click") {
        QWidget *w = widgetNamed(shell, what);
        // A click sent to a disabled button does nothing and reports nothing, so the state is
        // checked first and the step fails where the cause is.
        if (!w || !w->isVisible() || !w->isEnabled())
            return UserRun::fail("nothing to click");
        QTest::mouseClick(w, Qt::LeftButton);
        return true;
    }
    if (kind == u"close") {
        QWidget *w = widgetNamed(shell, what);
        // close() returns false when the window's close event refuses it, so a window that stays
        // open fails the step.
        return (w && w->close()) || UserRun::fail("the window did not close");
    }
    if (kind == u"rightclick") {
        auto *grid = qobject_cast<widgets::DataGrid *>(widgetNamed(shell, what));
        if (!grid || !grid->isVisible())
            return UserRun::fail("no grid to right-click");
        // The click aims at the first row's third column. An empty grid has no such cell, its
        // rectangle is then invalid, and the middle of the viewport is used so that the menu can
        // be asked for without rows too.
        const QRect cell = grid->visualRect(grid->model()->index(0, 2));
        const QPoint at = cell.isValid() ? cell.center() : grid->viewport()->rect().center();
        // The event goes to the viewport, the widget that takes the mouse input of a scroll area.
        // It carries the position twice, local and global. sendEvent() returns once the handler
        // has run, and a following "popup" step relies on the menu still being open then.
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &press);
        return true;
    }
    if (kind == u"popup")
        return clickMenuItem(qobject_cast<QMenu *>(QApplication::activePopupWidget()), what)
               || UserRun::fail("not in the context menu");
    // A misspelt kind in a row ends here and fails, instead of passing as a step that did nothing.
    return UserRun::fail("a step of no known kind");
}

} // namespace

// All tests share one running program: initTestCase() starts it with one installation and the
// editor open, and init() brings it back to that view before each test and each data row. Qt Test
// runs the slots in the order they are declared, and the last one ends the run, so a new test
// belongs before it.
class TstReachability : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the run goes first, then the recorder that
    // answers its boxes, then the folder. cleanupTestCase() keeps the same order.
    std::unique_ptr<RecordingDialogs> m_boxes;
    std::unique_ptr<UserRun> m_run;

    // Back to the editor on its first page, every other window closed, the hidden
    // menu and commands hidden again.
    void backToTheEditor()
    {
        // The order runs from the top down. An open popup holds the mouse and keyboard, the model
        // dialog keeps the registry disabled, and the registry keeps the editor disabled. The
        // dialog and the registry are left through their own button handlers, because these give
        // the input back to the window below; a plain hide() would leave it disabled.
        closePopups();
        if (m_run->shell->TypeCentral()->isVisible())
            m_run->shell->TypeCentral()->CancelBtnClick();
        if (m_run->shell->Form_Anagrafica()->isVisible())
            m_run->shell->Form_Anagrafica()->Button_OkClick();
        m_run->shell->ComSetForm()->hide();
        m_run->shell->Form1()->hide();
        // The chord rows leave these items showing. Hiding them here makes each such row prove
        // that its own chord brings them up.
        m_run->shell->Form6()->Debug1->setVisible(false);
        m_run->shell->Form6()->Debug1->setChecked(false);
        m_run->shell->Form6()->Action24_temp_recv->setVisible(false);
        m_run->shell->Form6()->Action24_temp_send->setVisible(false);
        // The monitoring row leaves this command checked. setChecked() emits toggled() but not
        // triggered(), so a handler tied to triggered() does not run during the reset.
        m_run->shell->Form6()->Action4->setChecked(false);
        m_run->shell->Form6()->Control(ctl::RelayHostGroup)->hide();
        m_run->shell->Form6()->PageControl->setCurrentIndex(0);
        // The queues are emptied last, so that boxes raised by the closing above are not counted
        // in the next test. Answers that a row queued and nobody asked for go as well.
        m_boxes->messages.clear();
        m_boxes->answers.clear();
        m_boxes->texts.clear();
        m_boxes->files.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folder is set before the program starts, and the rows that write a file later look
        // for it in this same directory.
        SetProgramFolder(m_dir.path());
        m_boxes = std::make_unique<RecordingDialogs>();
        m_run = std::make_unique<UserRun>();
        // The three calls build on each other: a started program, one installation in it, then the
        // editor open on it. If one fails, Qt Test runs none of the tests, which all count on that
        // state.
        QVERIFY(m_run->start(QStringLiteral("qorvu"), false));
        QVERIFY(m_run->createInstallation(1));
        QVERIFY(m_run->openInstallation());
    }

    void cleanupTestCase()
    {
        m_run.reset();
        m_boxes.reset();
        SetProgramFolder(QString());
    }

    void init() { backToTheEditor(); }

    void everyWindowAndCommandIsReached_data()
    {
        // The values streamed into a row follow this column order: steps, yes, text, file, shows,
        // asked. An empty text, file or asked means that the row does without that input or check.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("yes");      // the answer to any question asked
        QTest::addColumn<QString>("text");  // the answer to a text box
        QTest::addColumn<QString>("file");  // the file a file chooser is given (in the program's folder)
        QTest::addColumn<QString>("shows"); // the window or control then showing
        QTest::addColumn<QString>("asked"); // the box shown on the way

        const QString link = QStringLiteral("ComSet");
        // A box is recorded as its kind, a colon and its text. The prefix is compared too, so a
        // question that turned into a plain message would fail the row.
        const QString overwrite = QStringLiteral("warn-ask: Desea sobreescribir la configuración existente ?");
        const QString none;
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

        row("DATOS on the command bar shows the registry") << QStringList{"bar:Action1"} << false << none << none
                                                           << "Form_Anagrafica" << none;
        row("File > DATOS shows the registry") << QStringList{"menu:File/DATOS"} << false << none << none
                                               << "Form_Anagrafica" << none;
        row("Com > Setup shows the connection window") << QStringList{"menu:Com/Setup"} << false << none << none
                                                       << link << none;
        // No link chosen yet: each transfer command asks for one with the connection window.
        row("receiving the page from the bar") << QStringList{"bar:Action18"} << false << none << none << link << none;
        row("sending the page from the bar") << QStringList{"bar:Action8"} << false << none << none << link << none;
        // The queued yes takes the command past the overwrite question to the connection window,
        // so the row checks both the question and what follows it.
        row("receiving everything from the bar asks first") << QStringList{"bar:Action5"} << true << none << none
                                                            << link << overwrite;
        row("sending everything from the bar") << QStringList{"bar:Action6"} << false << none << none << link << none;
        row("Configuracion > Obtener todo asks first") << QStringList{"menu:Configuracion/Obtener todo"} << true
                                                       << none << none << link << overwrite;
        row("Configuracion > Enviar todo") << QStringList{"menu:Configuracion/Enviar todo"} << false << none << none
                                           << link << none;
        row("Configuracion > Obtener Tabs") << QStringList{"menu:Configuracion/Obtener Tabs"} << false << none
                                            << none << link << none;
        row("Configuracion > Enviar Tabs") << QStringList{"menu:Configuracion/Enviar Tabs"} << false << none << none
                                           << link << none;
        row("Ctrl+Alt+W receives the page") << QStringList{"keys:Ctrl+Alt+W"} << false << none << none << link
                                             << none;
        row("Ctrl+Alt+Q sends the page") << QStringList{"keys:Ctrl+Alt+Q"} << false << none << none << link << none;
        row("Ctrl+Alt+S receives everything, asking first") << QStringList{"keys:Ctrl+Alt+S"} << true << none << none
                                                            << link << overwrite;
        row("Ctrl+Alt+A sends everything") << QStringList{"keys:Ctrl+Alt+A"} << false << none << none << link
                                           << none;
        row("live monitoring on the TEST page") << QStringList{"page:13", "bar:Action4"} << false << none << none
                                                << link << none;
        // The chord has to come first, because a hidden title is refused. "Debug" has no slash, so
        // the bar's own item is clicked.
        row("the frame trace from the Debug menu that Ctrl+Shift+F8 shows")
            << QStringList{"keys:Ctrl+Shift+F8", "menu:Debug"} << false << none << none << "Form1" << none;
        // "12" is typed into the text box, whose title and prompt are recorded after "text: ". The
        // test body also checks that the text was taken from the queue.
        row("a test read from the bar once Ctrl+Shift+F10 shows it")
            << QStringList{"keys:Ctrl+Shift+F10", "bar:Action24_temp_recv"} << false << "12" << none << link
            << "text: Test program / Digita numero di comando";
        row("a test write from the bar once Ctrl+Shift+F10 shows it")
            << QStringList{"keys:Ctrl+Shift+F10", "bar:Action24_temp_send"} << false << "12" << none << link
            << "text: Test program / Digita numero di comando";
        // What should show here is a group inside a page and not a window. isVisible() is true
        // only if the parents are visible too, so the page has to be selected first.
        row("the relay boxes on the network page with Ctrl+Shift+F9")
            << QStringList{"page:16", "keys:Ctrl+Shift+F9"} << false << none << none << ctl::RelayHostGroup.toString()
            << none;
        // The menu is left open at the end of this row; the next reset closes it.
        row("the event log's context menu") << QStringList{"page:15", "rightclick:DBGrid1"} << false << none << none
                                            << "PopupMenu1" << none;
        row("reading the event log from its context menu")
            << QStringList{"page:15", "rightclick:DBGrid1", "popup:Acualizar Eventos"} << false << none << none
            << link << none;
        row("the day grid's context menu offers the export") << QStringList{"page:11", "rightclick:DBGrid33"} << false
                                                             << none << none << "PopupMenu3" << none;
        row("File > the CSV export writes the event log")
            << QStringList{"menu:File/Guardar eventos en ur arhivo csv"} << false << none << "eventos.csv"
            << "Form6" << none;
        row("the event log's context menu exports it")
            << QStringList{"page:15", "rightclick:DBGrid1", "popup:Guardar eventos en ur arhivo csv"} << false
            << none << "desde-menu.csv" << "Form6" << none;
        row("Nuevo in the registry asks for the panel model")
            << QStringList{"bar:Action1", "click:Button_Crea"} << false << none << none << "TypeCentral" << none;
        // The answer is no, so the question must appear and the installation must still be there:
        // the record count at the end of the test body would show a deletion.
        row("Borrar in the registry asks before deleting")
            << QStringList{"bar:Action1", "click:Button_Elimina"} << false << none << none << "Form_Anagrafica"
            << "ask: Eliminar la configuración seleccionada?";
        row("OK in the registry opens the editor") << QStringList{"bar:Action1", "click:Button_Ok"} << false << none
                                                   << none << "Form6" << none;
        row("closing the registry opens the editor") << QStringList{"bar:Action1", "close:Form_Anagrafica"} << false
                                                     << none << none << "Form6" << none;
        row("the registry's File > Export DB writes a copy")
            << QStringList{"bar:Action1", "registrymenu:File/Export DB"} << false << none << "copia.cds"
            << "Form_Anagrafica" << none;
        // The path contains a slash, so the file is read where it lies. Its tables do not fit, the
        // import is refused with this message, and the registry stays open with its installations
        // unchanged.
        row("the registry's File > Import DB reads the file chosen")
            << QStringList{"bar:Action1", "registrymenu:File/Import DB"} << false << none
            << TREMAVO_TEST_DATA "/datapacket/example.cds" << "Form_Anagrafica"
            << "message: El catalogo no correspone a las tablas";
        // "<database>" is a marker that the test body replaces with the path of the database in
        // use.
        row("the registry's File > New Conf. asks for the archive and refuses the file in use")
            << QStringList{"bar:Action1", "registrymenu:File/New Conf."} << false << none << "<database>"
            << "Form_Anagrafica" << "warning: El archivo elegido es la base de datos en uso: elija otro nombre.";
    }

    void everyWindowAndCommandIsReached()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, yes);
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(QString, shows);
        QFETCH(QString, asked);
        // An answer is queued even for rows that ask nothing; it then stays in the queue until the
        // next reset.
        m_boxes->answers.enqueue(yes);
        if (!text.isEmpty())
            m_boxes->texts.enqueue(text);
        // A file is written in the program's folder; one that is read is given whole.
        const bool inUse = file == u"<database>";
        // There are three cases. "<database>" becomes DatabasePath, "eventos.csv" becomes a file
        // in the temporary folder that must exist afterwards, and a path with a slash is passed on
        // unchanged as a file to read.
        const bool writes = !file.isEmpty() && !inUse && !file.contains(QLatin1Char('/'));
        const QString path = inUse ? DatabasePath : writes ? m_dir.filePath(file) : file;
        if (!path.isEmpty())
            m_boxes->files.enqueue(path);
        // The rows share one database, so none of them may add or remove an installation. The
        // count taken here is compared again at the end.
        const int installations = m_run->shell->DM()->CDSet_Tremavo->recordCount();

        for (const QString &step : steps) {
            // The macro leaves the test at the first step that cannot be done and prints that
            // step, so later steps do not run on a wrong state.
            QVERIFY2(perform(*m_run->shell, step), qPrintable(step));
            // What the step changed is laid out before the user's next look.
            QCoreApplication::processEvents();
        }

        QWidget *w = widgetNamed(*m_run->shell, shows);
        QVERIFY2(w, qPrintable(shows));
        QVERIFY2(w->isVisible(), qPrintable(shows));
        if (!asked.isEmpty())
            QVERIFY2(m_boxes->messages.contains(asked), qPrintable(m_boxes->messages.join(u'|')));
        if (writes)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        // An empty queue proves that the chooser asked for the file. Without this check a command
        // that opened no chooser could pass a row that expects no box. The text queue is checked
        // in the same way.
        if (!path.isEmpty())
            QVERIFY2(m_boxes->files.isEmpty(), "the file chooser was not asked");
        if (!text.isEmpty())
            QVERIFY(m_boxes->texts.isEmpty());
        // A window over the editor takes its input; the editor is back once it goes.
        if (shows == u"Form_Anagrafica" || shows == u"TypeCentral")
            QVERIFY(!m_run->shell->Form6()->isEnabled());
        if (shows == u"Form6")
            QVERIFY(m_run->shell->Form6()->isEnabled() && !m_run->shell->Form_Anagrafica()->isVisible());
        QCOMPARE(m_run->shell->DM()->CDSet_Tremavo->recordCount(), installations);
    }

    // The add and remove commands sit in a bar over each grid of links: rows chosen
    // with the mouse in the source grid are added with "+", chosen links removed with "−".
    void linksFromTheirBars_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("bar");
        QTest::newRow("zones of a partition") << 6 << ctl::PartitionZoneCandidatesGrid.toString()
                                              << ctl::PartitionZoneLinksGrid.toString() << "GroupBox44_LinkBar";
        QTest::newRow("partitions of a group") << 7 << ctl::GroupPartitionCandidatesGrid.toString()
                                               << ctl::GroupPartitionLinksGrid.toString() << "GroupBox38_LinkBar";
    }

    // The test first removes the links that exist, then adds two rows, so the final count does not
    // depend on the links the installation came with. The commands are clicked on the bar, and
    // their enabled state is checked against the selection on the way.
    void linksFromTheirBars()
    {
        QFETCH(int, page);
        QFETCH(QString, source);
        QFETCH(QString, links);
        QFETCH(QString, bar);
        QVERIFY(perform(*m_run->shell, QStringLiteral("page:%1").arg(page)));
        auto *from = m_run->shell->Form6()->Control<widgets::DataGrid>(source);
        auto *to = m_run->shell->Form6()->Control<widgets::DataGrid>(links);
        auto *tools = m_run->shell->Form6()->findChild<QToolBar *>(bar);
        QVERIFY(from && to && tools);
        QVERIFY(tools->isVisible());
        // The same two actions sit on several bars, and each bar has its own button for them, so
        // this bar has to be asked for its buttons.
        QWidget *add = tools->widgetForAction(m_run->shell->Form6()->Action2);
        QWidget *remove = tools->widgetForAction(m_run->shell->Form6()->Action3);
        QVERIFY(add && remove);

        ds::DataSet &linked = *to->dataSet();
        // Start from no link at all, removed through the bar.
        while (!linked.isEmpty()) {
            // The first row is chosen again on each pass, as the rows move up after a removal. The
            // count must fall each time; otherwise the test leaves the loop instead of running for
            // ever.
            const int before = linked.recordCount();
            QTest::mouseClick(to->viewport(), Qt::LeftButton, {}, to->visualRect(to->model()->index(0, 1)).center());
            QVERIFY(to->selectedRowCount() > 0);
            QVERIFY(m_run->shell->Form6()->Action3->isEnabled());
            QTest::mouseClick(remove, Qt::LeftButton);
            QVERIFY(linked.recordCount() < before);
        }
        // Both clicks are made without Ctrl, and the next check expects two selected rows, so the
        // second click must not drop the first choice. The source grid needs at least three rows
        // for this.
        for (int row : {2, 0})
            QTest::mouseClick(from->viewport(), Qt::LeftButton, {},
                              from->visualRect(from->model()->index(row, 1)).center());
        QCOMPARE(from->selectedRowCount(), 2);
        QVERIFY(m_run->shell->Form6()->Action2->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        // The list was emptied above, so the two chosen rows must give exactly two links. Adding
        // also clears the selection, which turns the add command off again.
        QCOMPARE(linked.recordCount(), 2);
        QCOMPARE(from->selectedRowCount(), 0);
        QVERIFY(!m_run->shell->Form6()->Action2->isEnabled());
    }

    // Page 2 shows the zone links or the user links by the output's function, each
    // group with its own bar.
    void theOutputPageHasABarPerLinkGroup()
    {
        QVERIFY(perform(*m_run->shell, QStringLiteral("page:2")));
        int shown = 0;
        for (QStringView group : {ctl::OutputUserLinksGroup, ctl::OutputZoneLinksGroup}) {
            auto *tools = m_run->shell->Form6()->findChild<QToolBar *>(group.toString() + QStringLiteral("_LinkBar"));
            QVERIFY(tools);
            // The group box must be the bar's parent, as a child widget is hidden together with
            // its parent: the bar then follows its group without code of its own.
            QCOMPARE(tools->parentWidget(), m_run->shell->Form6()->Control(group));
            QCOMPARE(tools->actions(), QList<QAction *>({m_run->shell->Form6()->Action2, m_run->shell->Form6()->Action3}));
            shown += tools->isVisible() ? 1 : 0;
        }
        // Both groups at once would be wrong, but none is accepted, since the output's function
        // may use neither kind of link.
        QVERIFY(shown <= 1);
    }

    // The "Configuracion" items show the shortcuts of their commands, which still
    // work with the menu closed (typed in the rows above).
    void theMenuShowsTheShortcuts()
    {
        // Each pair is a menu item and the command it stands for, two separate actions. Qt treats
        // a shortcut held by two live actions of one window as ambiguous and triggers neither, so
        // the rows that type these chords matter as much as this comparison.
        const QList<QPair<QAction *, QAction *>> items{{m_run->shell->Form6()->GetAll, m_run->shell->Form6()->Action5},
                                                       {m_run->shell->Form6()->SendAll, m_run->shell->Form6()->Action6},
                                                       {m_run->shell->Form6()->GetTabs, m_run->shell->Form6()->Action18},
                                                       {m_run->shell->Form6()->SendTabs, m_run->shell->Form6()->Action8}};
        for (const auto &[item, command] : items) {
            // Without this check two missing shortcuts would compare as equal.
            QVERIFY(!command->shortcut().isEmpty());
            QCOMPARE(item->shortcut(), command->shortcut());
        }
    }

    // The editor, the registry, the connection window and the progress dialog carry
    // the program's icon.
    void theWindowsCarryTheProgramIcon()
    {
        const QList<QWidget *> windows{m_run->shell->Form6(), m_run->shell->Form_Anagrafica(), m_run->shell->ComSetForm(), m_run->shell->SendingDlg()};
        // Equal cache keys mean that the windows share the same icon data, which is more than
        // icons that merely look alike.
        const qint64 key = m_run->shell->Form6()->windowIcon().cacheKey();
        for (QWidget *w : windows) {
            QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
            QCOMPARE(w->windowIcon().cacheKey(), key);
        }
        QVERIFY(m_run->shell->Form6()->windowIcon().pixmap(64).save(screensnap::screensDir() + QStringLiteral("/program-icon.png")));
    }

    // The command bar's "Guardar" writes the database file.
    void savingFromTheBar()
    {
        // The file is removed first, so finding it afterwards proves that the command wrote it. It
        // is then loaded into a second data module, because a file that exists could still be
        // unreadable or incomplete.
        QVERIFY(QFile::remove(DatabasePath));
        QVERIFY(perform(*m_run->shell, QStringLiteral("bar:Action20")));
        QVERIFY(QFile::exists(DatabasePath));
        TDM saved;
        QVERIFY(saved.LoadFromFile(DatabasePath));
        QCOMPARE(saved.CDSet_Tremavo->recordCount(), m_run->shell->DM()->CDSet_Tremavo->recordCount());
    }

    // After the registry, the editor's other pages read as enabled: their tab texts
    // are not left in the colours of the disabled window.
    void tabsReadAsEnabledAfterTheRegistry()
    {
        QVERIFY(perform(*m_run->shell, QStringLiteral("bar:Action1")));
        QVERIFY(perform(*m_run->shell, QStringLiteral("click:Button_Ok")));
        QTabBar *tabs = m_run->shell->Form6()->PageControl->tabBar();
        const QColor enabledText = tabs->palette().color(QPalette::Active, QPalette::WindowText);
        const QColor disabledText = tabs->palette().color(QPalette::Disabled, QPalette::WindowText);
        // If the two colours were the same, the loop below could not tell an enabled tab from a
        // disabled one.
        QVERIFY(enabledText != disabledText);
        for (int i = 1; i < tabs->count(); ++i)
            QVERIFY2(tabs->tabTextColor(i) != disabledText, qPrintable(tabs->tabText(i)));
    }

    // Last, as it ends the run: "SALIR" on the bar writes the settings, saves the
    // database and ends the program with 0.
    void leavingFromTheBarEndsTheProgram()
    {
        QVERIFY(QFile::remove(DatabasePath));
        // The path is copied before the command runs, so the checks after the end of the program
        // do not depend on the global value.
        const QString database = DatabasePath;
        QVERIFY(perform(*m_run->shell, QStringLiteral("bar:Action7")));
        // The end of the program is recorded with its exit code and does not stop the process,
        // which lets the test go on to look at the files.
        QCOMPARE(m_boxes->ended, QList<int>{0});
        QVERIFY(QFile::exists(database));
        QCOMPARE(TIni(SettingsFilePath()).PathDatabase(), database);
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// after it; without that include the Q_OBJECT class does not link.
TREMAVO_TEST(TstReachability)
#include "tst_reachability.moc"
