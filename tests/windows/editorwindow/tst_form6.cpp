// The editor window on the real data module: its pages and their order, the
// caption data on every named object, the command enabling per page, the test
// commands, the setup command and the exit sequence.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "link/TransferTexts.h"
#include "model/Captions.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "transfer/TComSet.h"
#include "transfer/TransferLists.h"
#include "windows/editor/EditorCommands.h"
#include "windows/editor/PageBuilder.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TPannello115.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include "platform/text/EditMask.h"
#include "sim/Pty.h"

#include <QSet>

#include <memory>

namespace {

using Program = EditorWindow;

const model::Vocabulary &words() { return model::Vocabulary::Get(); }

// Gives an empty array when the file cannot be opened. Two failed reads would therefore compare
// equal, so a caller must first check that its earlier copy is not empty.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts hidden tabs too, because hiding a tab leaves it in the widget with its text and index.
// That is why the PSTN title is expected in the list although its tab is not shown.
QStringList tabTexts(const QTabWidget *t)
{
    QStringList out;
    for (int i = 0; i < t->count(); ++i)
        out << t->tabText(i);
    return out;
}

} // namespace

// Each test, and each row of a test with a matching _data slot, builds a Program of its own, so
// edits, transfers and queued answers do not pass from one to the next. The transfer is driven by
// hand through tick(), and the recording dialogs in boxes supply the answers and keep the
// messages. Static state such as the dialog hook and the port lister is put back by the tests that
// change it.
class TstForm6 : public QObject {
    Q_OBJECT
private slots:
    // The other tests address pages by number, so this order is what gives those numbers their
    // meaning: 13 is the test page, 14 PSTN and 15 the event log. Moving a sheet means changing
    // those tests too.
    void pagesInTheirOrder()
    {
        Program p;
        TForm6 &e = p.editor();
        QCOMPARE(e.PageControl->count(), 19);
        const QStringList sheets{ctl::UsersSheet.toString(),  ctl::ZonesSheet.toString(),  ctl::OutputsSheet.toString(),
                                  ctl::PeripheralsSheet.toString(),  ctl::TelephonesSheet.toString(),
                                 ctl::ParametersSheet.toString(),  ctl::PartitionsSheet.toString(),
                                  ctl::GroupsSheet.toString(),  ctl::WirelessSheet.toString(),
                                 ctl::SystemEventsSheet.toString(), ctl::ContactIdSheet.toString(),
                                 ctl::TimeProgramsSheet.toString(), ctl::ArmingBlocksSheet.toString(),
                                 ctl::TestSheet.toString(),  ctl::PstnSheet.toString(), ctl::EventLogSheet.toString(),
                                 ctl::NetworkSheet.toString(), ctl::MessageWordsSheet.toString(),
                                 ctl::PrioritySheet.toString()};
        for (int i = 0; i < 19; ++i)
            QCOMPARE(e.PageControl->widget(i)->objectName(), sheets[i]);
        const QStringList texts{"USUARIOS",   "ZONAS",         "SALIDAS",
                                "PERIFERICOS", "TELEFONOS",    "OTROS PARAMETROS",
                                "PARTICIONES", "GRUPOS",       "INALAMBRICO",
                                "EVENTOS DEL SISTEMA", "CONTACT ID", "TEMPORIZADORES",
                                "BLOQUEO DEL ARMADO", "TEST",  "PSTN",
                                "EVENTOS",    "CONFIGURACION DE RED", "EDICION DE TEXTO",
                                "VECTORES DE PRIORIDAD"};
        QCOMPARE(tabTexts(e.PageControl), texts);
        // The PSTN page at 14 is hidden rather than removed, which keeps the event log at 15 and
        // the pages after it at their usual indexes.
        for (int i = 0; i < 19; ++i)
            QCOMPARE(e.PageControl->isTabVisible(i), i != 14);
        QVERIFY(!e.Control<QTabWidget>(ctl::ContactIdPages)->isTabVisible(1));
        QVERIFY(e.Pannello1151);
        QCOMPARE(e.Pannello1151->parentWidget()->objectName(), ctl::TestSheet.toString());
        QCOMPARE(e.PageControl->currentIndex(), 0);
        QVERIFY(e.TabHighlighted(e.PageControl, 0));
        // The shell hands transfers and the registry's OK over to this window.
        QCOMPARE(&p.shell->ComSet()->Windows(), static_cast<TransferWindows *>(&e));
        QCOMPARE(p.shell->Form_Anagrafica()->Editor, static_cast<QWidget *>(&e));
    }

    // Walks the caption data and looks each object up by name, then reads the text back in the way
    // its kind calls for: a grid column, a single caption or a list of items. A second pass goes
    // the other way, from the window's list of names to the objects.
    void everyCaptionFindsItsObject()
    {
        Program p;
        TForm6 &e = p.editor();
        QVERIFY2(e.UncaptionedNames().isEmpty(), qPrintable(e.UncaptionedNames().join(", ")));
        // Each text is where the data puts it.
        int checked = 0;
        // QVERIFY2 and QCOMPARE leave a function by returning, and here that function is the
        // lambda. A failed entry is reported and left, and does not by itself end the test method.
        forEachCaption([&](const CaptionEntry &c) {
            QObject *o = c.objectName == QLatin1String("Form6") ? static_cast<QObject *>(&e)
                                                                 : e.findChild<QObject *>(c.objectName);
            QVERIFY2(o, qPrintable(c.objectName));
            if (c.kind == CaptionKind::ColumnTitle) {
                auto *g = qobject_cast<widgets::DataGrid *>(o);
                QVERIFY2(g, qPrintable(c.objectName));
                // The timer grid's exclusion columns carry their periods' names instead.
                const ds::DataSet &periods = *p.shell->DM()->CDSet_Time_Esclusione_Data;
                // The period number is the last character of the field name, counted from 1, while
                // the rows of the period table count from 0. A field ending in 3 takes its title
                // from row 2, provided the table is open and has at least 3 rows; otherwise the
                // caption data's own text is expected.
                const int period = c.field.right(1).toInt();
                if (c.objectName == ctl::TimersGrid && c.field.startsWith(u"_DataEscusione") && periods.isActive()
                    && periods.rowCount() >= period) {
                    QCOMPARE(g->gridColumn(c.index).title, periods.textAt(period - 1, periods.fieldIndex(u"_Nome")));
                } else {
                    QCOMPARE(g->gridColumn(c.index).title, c.text);
                }
                QCOMPARE(g->gridColumn(c.index).fieldName, c.field);
                ++checked;
            } else if (c.kind == CaptionKind::Caption) {
                QString shown;
                // The order of the casts matters: group boxes, buttons and labels are QWidgets as
                // well, so the plain QWidget case has to come last. What reaches it is taken to be
                // a tab page, whose caption is its tab's text.
                if (auto *a = qobject_cast<QAction *>(o))
                    shown = a->text();
                else if (auto *m = qobject_cast<QMenu *>(o))
                    shown = m->title();
                else if (auto *gb = qobject_cast<QGroupBox *>(o))
                    shown = gb->title();
                else if (auto *b = qobject_cast<QAbstractButton *>(o))
                    shown = b->text();
                else if (auto *l = qobject_cast<QLabel *>(o))
                    shown = l->text();
                else if (auto *w = qobject_cast<QWidget *>(o)) {
                    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is
                    // two parents up from the page.
                    auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
                    QVERIFY2(tabs, qPrintable(c.objectName));
                    shown = tabs->tabText(tabs->indexOf(w));
                }
                QCOMPARE(shown, c.text);
                ++checked;
            } else if (c.kind == CaptionKind::Items) {
                // An object that is neither a radio group nor a combo box leaves this list empty,
                // and the comparison then fails for an entry that has items.
                QStringList items;
                if (auto *r = qobject_cast<widgets::DbRadioGroup *>(o))
                    items = r->items();
                else if (auto *cb = qobject_cast<QComboBox *>(o))
                    for (int i = 0; i < cb->count(); ++i)
                        items << cb->itemText(i);
                QCOMPARE(items, c.items);
                ++checked;
            }
        });
        // Guards against a walk that visits few entries or none, which would otherwise pass
        // without having compared anything.
        QVERIFY(checked > 500);
        // Every control name of the window exists, but for handler names and image lists.
        QStringList absent;
        // The names without an object are compared as an exact list, order included. A newly
        // missing control fails the test, and so does one of these five names turning into a real
        // object.
        for (const QString &n : EditorObjectNames())
            if (n != QLatin1String("Form6") && !e.findChild<QObject *>(n))
                absent << n;
        QCOMPARE(absent, QStringList({"DBComboBoxChange", "DBComboBoxIDCChange", "ImageList3", "ImageList4",
                                      "PageControlChange"}));
        QCOMPARE(e.Control<QComboBox>(ctl::EventLogTextsBox)->count(), 130);
        QVERIFY(e.Control<QComboBox>(ctl::EventLogTextsBox)->itemText(0).isEmpty());
        // The timer grid's exclusion columns are 4 pixels wide, which is their minimum.
        for (int c = 3; c <= 10; ++c)
            QCOMPARE(e.Control<widgets::DataGrid>(ctl::TimersGrid)->gridColumn(c).tag, 4);
    }

    // One row for each page. Page 13 expects monitoring on and transfers off, page 15 expects both
    // off, and a page such as 4 expects monitoring off and transfers on.
    void commandsFollowThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<bool>("transfers");
        for (int page = 0; page < 19; ++page)
            QTest::addRow("page %d", page) << page << (page == 13) << (page != 13 && page != 15);
    }
    void commandsFollowThePage()
    {
        QFETCH(int, page);
        QFETCH(bool, monitoring);
        QFETCH(bool, transfers);
        // Opened, so that the model's PSTN page is there to be shown.
        Program p(3, Program::OpenedFromRegistry);
        TForm6 &e = p.editor();
        // QTabWidget signals a change only when the index really changes, so another page is shown
        // first. Without this step the row for page 0 would select the page that is already
        // current and test nothing.
        e.PageControl->setCurrentIndex(page == 0 ? 1 : 0);
        e.PageControl->setCurrentIndex(page);
        QCOMPARE(e.Action4->isEnabled(), monitoring);
        for (QAction *a : {e.Action5, e.Action6, e.Action8, e.Action18})
            QCOMPARE(a->isEnabled(), transfers);
        QVERIFY(e.TabHighlighted(e.PageControl, page));
        // The page just left must lose its highlight, which a check of the new page alone would
        // not show.
        QVERIFY(!e.TabHighlighted(e.PageControl, page == 0 ? 1 : 0));
    }

    // Calls the four handlers directly, so the refusal has to come from the handlers themselves
    // and not from their actions being disabled on page 15.
    void transferCommandsRefuseTheEventLogPage()
    {
        Program p;
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        e.PageControl->setCurrentIndex(15);
        // A "yes" stands ready for the overwrite question. If receiving all got as far as asking,
        // the question would appear in the messages and the answer would let the transfer start,
        // so both checks below would notice.
        p.boxes.answers.enqueue(true);
        for (auto run : {&TForm6::Action18Execute, &TForm6::Action8Execute, &TForm6::Action5Execute,
                         &TForm6::Action6Execute})
            (e.*run)();
        QVERIFY(!p.shell->ComSet()->TransferRunning());
        QCOMPARE(p.boxes.messages, QStringList());
    }

    // Receiving overwrites the installation, so it asks first, and a "no" leaves the transfer
    // stopped. Sending starts at once with the write-all list, which depends on the session's
    // MessagesSynced value and is therefore looked up with it.
    void receiveAllAsksAndSendAllDoesNot()
    {
        Program p;
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        p.boxes.answers.enqueue(false);
        e.Action5Execute();
        QCOMPARE(p.boxes.messages, QStringList{"warn-ask: Desea sobreescribir la configuración existente ?"});
        QVERIFY(!p.shell->ComSet()->TransferRunning());
        // Cleared so that the next comparison sees what sending adds and not the question already
        // recorded.
        p.boxes.messages.clear();
        e.Action6Execute();
        QCOMPARE(p.boxes.messages, QStringList());
        QVERIFY(p.shell->ComSet()->TransferRunning());
        QCOMPARE(p.shell->ComSet()->Session().CommandSequence, *CommandListFor(TabWriteAll, p.shell->ComSet()->Session().MessagesSynced));
    }

    // The program's own box for "OBTENER TODO": a warning with Yes and No; No (or
    // Escape) starts nothing, Yes starts the receive.
    void receiveAllWarnsWithYesAndNo_data()
    {
        QTest::addColumn<int>("answer"); // a button, or 0 for Escape
        QTest::addColumn<bool>("starts");
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Escape") << 0 << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    }
    void receiveAllWarnsWithYesAndNo()
    {
        QFETCH(int, answer);
        QFETCH(bool, starts);
        Program p;
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        e.show();
        // Without the recorder a real modal box opens, and Action5Execute does not return until it
        // is answered. The answer must therefore come from a timer running inside the box's own
        // event loop.
        SetDialogs(nullptr); // the real boxes
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString text;
        int tries = 0;
        // Looks for the active box and tries again every 10 ms while there is none, for about two
        // seconds in all. If no box turns up, the icon stays at NoIcon and the comparison after
        // the call fails. The box's icon, buttons and text are copied before it is answered, since
        // they are checked once it is gone.
        std::function<void()> answerTheBox = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                if (++tries < 200)
                    QTimer::singleShot(10, &e, answerTheBox);
                return;
            }
            icon = box->icon();
            buttons = box->standardButtons();
            text = box->text();
            if (answer == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(answer))->click();
        };
        // Has to be queued before the command runs: a line placed after Action5Execute would be
        // reached only once the box had closed.
        QTimer::singleShot(0, &e, answerTheBox);
        e.Action5Execute();
        // The recorder goes back before the first comparison, because a failing QCOMPARE returns
        // at once and would skip it.
        SetDialogs(&p.boxes);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(text, QStringLiteral("Desea sobreescribir la configuración existente ?"));
        QCOMPARE(p.shell->ComSet()->TransferRunning(), starts);
    }

    // No to a panel of another model: the transfer ends, and its warning says why.
    void refusingAPanelOfAnotherModelSaysSo()
    {
        Program p(3);
        QVERIFY(p.connectPanel());
        // Changed after connecting, so the panel reports model 2 while the installation is model
        // 3. That difference is what raises the question answered with "no" above the send.
        p.panel->sim().setModel(2);
        TForm6 &e = p.editor();
        p.boxes.answers.enqueue(false);
        e.Action6Execute();
        p.tick(20);
        QVERIFY(!p.shell->ComSet()->TransferRunning());
        QCOMPARE(p.boxes.messages,
                 QStringList({QStringLiteral("ask: ") + DifferentModelQuestion(),
                              QStringLiteral("warning: La central es de otro modelo que la instalación.\r\n"
                                             "La transferencia se ha detenido.")}));
        // A refused transfer must leave nothing locked: the busy flag is down and the send command
        // can be used again.
        QVERIFY(!p.shell->ComSet()->Session().TransferBusy);
        QVERIFY(e.Action6->isEnabled());
        // Nothing was written: the login and the status read only.
        QCOMPARE(p.panel->sim().requestCount(), 8);
    }

    // Monitoring belongs to the test page. Leaving that page unchecks the command and replaces the
    // running list with the one that switches monitoring off.
    void leavingTheTestPageStopsMonitoring()
    {
        Program p;
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        e.PageControl->setCurrentIndex(13);
        e.Action4->trigger();
        QVERIFY(e.Action4->isChecked());
        QCOMPARE(p.shell->ComSet()->Session().CommandSequence, *CommandListFor(TabLiveMonitoringOn, false));
        // Takes the connection far enough for the session to be busy, so the page is left while
        // monitoring is really under way and not while it is still waiting to begin.
        p.tick(6);
        QVERIFY(p.shell->ComSet()->Session().TransferBusy);
        e.PageControl->setCurrentIndex(0);
        QVERIFY(!e.Action4->isChecked());
        QCOMPARE(p.shell->ComSet()->Session().CommandSequence, *CommandListFor(TabLiveMonitoringOff, false));
        // The new list has to start from its first entry; an index kept from the monitoring list
        // would skip some of its commands.
        QCOMPARE(p.shell->ComSet()->Session().SequenceIndex, 0);
    }

    // The counterpart of the monitoring test: a page's own transfer is not tied to that page, so
    // changing pages must neither replace its list nor move its position.
    void leavingAPageDuringAnotherTransferLetsItGoOn()
    {
        Program p;
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        e.PageControl->setCurrentIndex(1);
        e.Action18Execute();
        // Ticks one at a time and stops as soon as the session is busy, so the transfer is caught
        // near its start with commands still to go.
        for (int i = 0; i < 3 && !p.shell->ComSet()->Session().TransferBusy; ++i)
            p.tick(1);
        QVERIFY2(p.shell->ComSet()->Session().TransferBusy, qPrintable(p.boxes.messages.join(" | ")));
        QVERIFY(p.shell->ComSet()->TransferRunning());
        // The list is copied, not referred to, because the session's own list is the one that a
        // page change could replace.
        const std::vector<std::uint8_t> list = p.shell->ComSet()->Session().CommandSequence;
        const int at = p.shell->ComSet()->Session().SequenceIndex;
        e.PageControl->setCurrentIndex(2);
        QVERIFY(p.shell->ComSet()->TransferRunning());
        QCOMPARE(p.shell->ComSet()->Session().CommandSequence, list);
        QCOMPARE(int(p.shell->ComSet()->Session().SequenceIndex), at);
        // The success message would mean that the transfer had finished on the page change instead
        // of going on.
        QVERIFY(!p.boxes.messages.contains(QStringLiteral("message: Operación exitosa")));
    }

    // Numbers from 2 to 62 are accepted. The values 1, 63 and 250, a number too large and a word
    // are refused with a message, while "-" and a cancelled box end without one. An empty answer
    // brings the question back, so that row queues two answers and expects two questions.
    void testCommandAnswers_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("section"); // in the list's middle entry; 0: nothing started
        QTest::addColumn<bool>("refused");
        using A = QList<std::optional<QString>>;
        QTest::newRow("a section") << A{QStringLiteral("12")} << 1 << 12 << false;
        QTest::newRow("empty asks again") << A{QString(), QStringLiteral("7")} << 2 << 7 << false;
        QTest::newRow("lowest") << A{QStringLiteral("2")} << 1 << 2 << false;
        QTest::newRow("highest") << A{QStringLiteral("62")} << 1 << 62 << false;
        QTest::newRow("left at -") << A{QStringLiteral("-")} << 1 << 0 << false;
        QTest::newRow("cancelled") << A{std::nullopt} << 1 << 0 << false;
        // Cut down to one byte, 300 would become 300 - 256 = 44, which lies inside the accepted
        // range. The row makes sure the whole number is judged before it is stored.
        QTest::newRow("300 is no section") << A{QStringLiteral("300")} << 1 << 0 << true;
        QTest::newRow("status read") << A{QStringLiteral("1")} << 1 << 0 << true;
        QTest::newRow("end of list") << A{QStringLiteral("63")} << 1 << 0 << true;
        QTest::newRow("stop code") << A{QStringLiteral("250")} << 1 << 0 << true;
        QTest::newRow("not a number") << A{QStringLiteral("abc")} << 1 << 0 << true;
    }
    void testCommandAnswers()
    {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(int, asked);
        QFETCH(int, section);
        QFETCH(bool, refused);
        // Reading and writing share the question and its rules but keep separate lists, so each
        // row runs once for either command, on a fresh program.
        for (const bool write : {false, true}) {
            Program p;
            QVERIFY(p.connectPanel());
            TForm6 &e = p.editor();
            // The two commands ask only while the window is visible, so without this no question
            // would come and the queued answers would go unused.
            e.show();
            LinkSession &session = p.shell->ComSet()->Session();
            // Both middle entries start at 0. If an answer is refused or cancelled, a 0 found
            // afterwards then shows that nothing was stored.
            session.ServiceReadSequence[1] = 0;
            session.ServiceWriteSequence[1] = 0;
            for (const auto &a : answers)
                p.boxes.texts.enqueue(a);
            (write ? e.Action24_temp_send : e.Action24_temp_recv)->trigger();
            QCOMPARE(p.boxes.messages.count(QStringLiteral("text: Test program / Digita numero di comando")), asked);
            QCOMPARE(p.boxes.messages.contains(QStringLiteral("message: ")
                                               + QString::fromUtf8(editorcommands::ServiceRefusedMessage)),
                     refused);
            const auto &list = write ? session.ServiceWriteSequence : session.ServiceReadSequence;
            QCOMPARE(int(list[1]), section);
            QCOMPARE(p.shell->ComSet()->TransferRunning(), section != 0);
            if (section != 0) {
                // Checked only when something was started. The expected list is built from the
                // session's list with the answer already in it, and TransferRW tells whether the
                // right direction was chosen.
                QCOMPARE(session.CommandSequence, *CommandListFor(write ? TabServiceWrite : TabServiceRead, false, list));
                QCOMPARE(session.TransferRW, write);
            }
        }
    }

    // An answer is queued, so a question that did come would be recorded and answered. The empty
    // message list shows that the hidden window did not ask.
    void testCommandsAskOnlyWhileVisible()
    {
        Program p;
        p.boxes.texts.enqueue(QStringLiteral("12"));
        p.editor().hide();
        p.editor().Action24_temp_recv->trigger();
        QCOMPARE(p.boxes.messages, QStringList());
    }

    // Between the two port lists /dev/ttyACM7 disappears. A chosen port that is still listed is
    // kept, the one that is gone falls back to the blank entry, and the relay entry is not a
    // serial port, so the list does not affect it.
    void setupOffersThePortsAndKeepsTheChoice_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("still there") << QStringLiteral("/dev/ttyUSB0") << QStringLiteral("/dev/ttyUSB0");
        QTest::newRow("gone") << QStringLiteral("/dev/ttyACM7") << QString();
        QTest::newRow("relay") << QStringLiteral("ADMINISTRACIÓN REMOTA") << QStringLiteral("ADMINISTRACIÓN REMOTA");
    }
    void setupOffersThePortsAndKeepsTheChoice()
    {
        QFETCH(QString, previous);
        QFETCH(QString, chosen);
        Program p;
        // Replaces the search for ports with a fixed list, so the result does not depend on the
        // machine that runs the test.
        TComSetForm::PortLister = [] { return QStringList{"/dev/ttyS0", "/dev/ttyACM7", "/dev/ttyUSB0"}; };
        p.shell->ComSetForm()->EnumComPort();
        p.shell->ComSetForm()->ComboBox1->setCurrentText(previous);
        QCOMPARE(p.shell->ComSet()->LinkChoice(), previous);
        TComSetForm::PortLister = [] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}; };
        // Opening the setup has to list the ports again, because the box was last filled while the
        // second port was still there.
        p.editor().SetUpCOM1->trigger();
        // The lister is static and would outlive this program, so it is emptied before the
        // comparisons that could end the test early.
        TComSetForm::PortLister = {};
        QStringList items;
        for (int i = 0; i < p.shell->ComSetForm()->ComboBox1->count(); ++i)
            items << p.shell->ComSetForm()->ComboBox1->itemText(i);
        // The blank entry comes first and the relay last, around whatever ports were found. Both
        // must stay in the box, since a choice can rest on either of them.
        QCOMPARE(items, QStringList({"", "/dev/ttyS0", "/dev/ttyUSB0", "ADMINISTRACIÓN REMOTA"}));
        QCOMPARE(p.shell->ComSetForm()->ComboBox1->currentText(), chosen);
        // The connection core must follow the box. Otherwise it would go on using a port that the
        // window no longer shows as chosen.
        QCOMPARE(p.shell->ComSet()->LinkChoice(), chosen);
        QVERIFY(p.shell->ComSetForm()->isVisible());
    }

    void hiddenChordsShowAndHide()
    {
        Program p;
        TForm6 &e = p.editor();
        e.show();
        QApplication::setActiveWindow(&e);
        // Key chords are meant for the active window, and activation is up to the window system,
        // so the test waits for it before sending any.
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QWidget *cloud = e.Control(ctl::RelayHostGroup);
        // isHidden tells whether the group itself was hidden, whatever page is in front. isVisible
        // would also be false when the group merely lies on a page that is not current.
        QVERIFY(cloud->isHidden());
        QTest::keyClick(&e, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!cloud->isHidden());
        QTest::keyClick(&e, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(cloud->isHidden());
        QVERIFY(!e.Debug1->isVisible());
        QTest::keyClick(&e, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(e.Debug1->isVisible());
        QVERIFY(!e.Action24_temp_recv->isVisible() && !e.Action24_temp_send->isVisible());
        // The two test commands start out hidden and this chord reveals both together.
        QTest::keyClick(&e, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(e.Action24_temp_recv->isVisible() && e.Action24_temp_send->isVisible());
    }

    void commandsHaveTheirHintsAndShortcuts()
    {
        Program p;
        TForm6 &e = p.editor();
        const QList<QPair<QAction *, QString>> hints{{e.Action1, "DATOS"},   {e.Action20, "Guardar"},
                                                     {e.Action18, "Actualizar"}, {e.Action8, "Aplicar"},
                                                     {e.Action5, "OBTENER TODO"}, {e.Action6, "ENVIAR TODO"},
                                                     {e.Action4, "CONECTANDO"}, {e.Action7, "SALIR"}};
        for (const auto &[a, hint] : hints)
            QCOMPARE(a->toolTip(), hint);
        QCOMPARE(e.Action18->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+W")));
        QCOMPARE(e.Action8->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Q")));
        QCOMPARE(e.Action5->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+S")));
        QCOMPARE(e.Action6->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+A")));
        // actions() returns hidden actions too, so the two test commands are expected at the end
        // of the bar although they are not shown at first.
        QList<QAction *> bar = e.ActionToolBar1->actions();
        QCOMPARE(bar, QList<QAction *>({e.Action1, e.Action20, e.Action18, e.Action8, e.Action5, e.Action6,
                                        e.Action4, e.Action7, e.Action24_temp_recv, e.Action24_temp_send}));
        QCOMPARE(e.File1->title(), QStringLiteral("File"));
        QCOMPARE(e.Program1->title(), QStringLiteral("Configuracion"));
        QCOMPARE(e.GetAll->text(), QStringLiteral("&Obtener todo"));
        QCOMPARE(e.Exit1->text(), QStringLiteral("Exit"));
        QCOMPARE(e.SetUpCOM1->text(), QStringLiteral("Setup"));
    }

    // The registry disables the editor while it is open: the command bar then shows no hints.
    void commandHintsOnlyWhileTheWindowIsEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled: the hint shows") << true;
        QTest::newRow("disabled by the registry: no hint") << false;
    }
    void commandHintsOnlyWhileTheWindowIsEnabled()
    {
        QFETCH(bool, enabled);
        EditorWindow p(3, EditorWindow::Shown);
        TForm6 &e = p.editor();
        e.setEnabled(enabled);
        for (QAction *a : {e.Action1, e.Action20, e.Action5, e.Action7}) {
            // The tip is shared by the whole application, so the previous button's is dismissed
            // before the next is asked for. The text comparison below then ties the tip to this
            // button.
            QToolTip::hideText();
            QWidget *button = e.ActionToolBar1->widgetForAction(a);
            QVERIFY(qobject_cast<QToolButton *>(button));
            const QPoint at = button->rect().center();
            // Sends the tooltip event straight to the button, so no mouse has to rest on it for
            // the usual delay. The event carries the point twice, in the button's own coordinates
            // and in the screen's.
            QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
            QApplication::sendEvent(button, &help);
            QCOMPARE(QToolTip::isVisible(), enabled);
            if (enabled)
                QCOMPARE(QToolTip::text(), a->toolTip());
        }
        // Leaves neither a tip nor a disabled window behind for what follows.
        QToolTip::hideText();
        e.setEnabled(true);
    }

    void statusBarPanelsAndPictures()
    {
        Program p;
        TForm6 &e = p.editor();
        QCOMPARE(e.StatusBar1->height(), 40);
        // The first seven panels have fixed widths. The eighth, index 7, holds the database path
        // and is left out of this check.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(e.StatusPanels[std::size_t(i)]->width(), TForm6::StatusPanelWidths[std::size_t(i)]);
        QVERIFY(e.StatusPanels[2]->text().startsWith(QStringLiteral("Ver.")));
        QCOMPARE(e.StatusPanels[7]->text(), DatabasePath);
        QCOMPARE(e.Image1->parentWidget(), e.StatusPanels[1]);
        QCOMPARE(e.Image2->parentWidget(), e.StatusPanels[5]);
        QCOMPARE(e.Image1->pos(), QPoint(3, 3));
        e.SetStatusText(3, QStringLiteral("Tarsel"));
        QCOMPARE(e.StatusPanels[3]->text(), QStringLiteral("Tarsel"));
        e.SetStatusImage(2);
        // Pixmaps cannot be compared with each other, so the pictures are compared as images.
        QCOMPARE(e.Image2->pixmap().toImage(), e.ImageList3()[2].toImage());
        // The link animation runs only while logged in, through every frame and back.
        e.Timer1Timer();
        QCOMPARE(e.AnimationFrame(), 0);
        // Sets the login flag by hand, so the animation can be tried without a panel.
        p.shell->ComSet()->Session().PanelConnected = true;
        const int frames = int(e.ImageList4().size());
        QVERIFY(frames > 1);
        QList<int> seen;
        // Starting from frame 0, as many ticks as there are frames must return to 0 and show each
        // frame once. Stepping in order through 4 frames gives 1, 2, 3, 0: the last is 0 and the
        // set holds 4 different numbers.
        for (int i = 0; i < frames; ++i) {
            e.Timer1Timer();
            seen << e.AnimationFrame();
            QVERIFY(!e.Image1->pixmap().toImage().isNull());
        }
        QCOMPARE(seen.last(), 0);
        QCOMPARE(QSet<int>(seen.begin(), seen.end()).size(), frames);
    }

    // The timeout written at exit comes from the connection window's scroll bar, here 400. With
    // that window gone, 180 is expected.
    void exitWritesTheSettingsAndEnds_data()
    {
        QTest::addColumn<bool>("connectionWindow");
        QTest::newRow("with the connection window") << true;
        QTest::newRow("without it") << false;
    }
    void exitWritesTheSettingsAndEnds()
    {
        QFETCH(bool, connectionWindow);
        Program p;
        TForm6 &e = p.editor();
        {
            // Puts in a timeout that neither row expects, so finding 400 or 180 later proves that
            // leaving wrote the value. The inner scope ends this TIni before the program writes
            // the same file.
            TIni ini(SettingsFilePath());
            QVERIFY(ini.setTimeout(777));
        }
        if (connectionWindow)
            p.shell->ComSetForm()->ScrollBar1->setValue(400);
        else
            delete p.shell->ComSetForm();
        e.setGeometry(40, 50, 1000, 700);
        // Read back and not assumed, since a window's minimum size may change what was asked for.
        const QRect placed = e.geometry();
        // A copy taken before closing, so the checks afterwards do not depend on what the
        // program's global path holds once it has ended.
        const QString path = DatabasePath;
        QVERIFY(!words().InputFunctionList.Items().isEmpty());
        QVERIFY(e.close());
        // The recorder notes the end of the program instead of carrying it out: exactly one, with
        // exit code 0.
        QCOMPARE(p.boxes.ended, QList<int>{0});
        // The vocabulary is constant: leaving empties none of its lists.
        for (const model::Vocabulary::NamedList &l : words().AllLists())
            QVERIFY2(!l.list->Items().isEmpty(), l.name);
        TIni ini(SettingsFilePath());
        QCOMPARE(ini.Timeout(), connectionWindow ? 400 : 180);
        QCOMPARE(ini.PathDatabase(), path);
        QCOMPARE(ini.Placem().left, placed.left());
        QCOMPARE(ini.Placem().top, placed.top());
        QCOMPARE(ini.Placem().Widh, placed.width());
        QCOMPARE(ini.Placem().Height, placed.height());
        // A second data module reads the file, which shows that leaving also wrote the database,
        // with its one installation.
        TDM reread;
        QVERIFY(reread.LoadFromFile(path));
        QCOMPARE(reread.CDSet_Tremavo->recordCount(), 1);
    }

    // The close box while everything is being received does nothing, whether the window
    // system or the exit command asks: the database file stays as it was. Once the
    // transfer has ended, the same close box ends the program.
    void closingWaitsForTheTransferToEnd()
    {
        Program p(1); // the simulated panel's own model: no question on the way
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        p.boxes.answers.enqueue(true);
        e.Action5Execute();
        QVERIFY(p.shell->ComSet()->TransferRunning());
        // Goes up to 20 ticks into the transfer, so that the attempt to close falls in the middle
        // of it.
        for (int i = 0; i < 20 && p.shell->ComSet()->TransferRunning(); ++i)
            p.tick(1);
        QVERIFY2(p.shell->ComSet()->Session().TransferBusy, qPrintable(p.boxes.messages.join(" | ")));
        const QByteArray before = bytesOf(DatabasePath);
        // bytesOf gives an empty array on a failed read, and two of those would make the later
        // comparison pass for no reason.
        QVERIFY(!before.isEmpty());

        // The two calls enter by different routes, one through the native window and one through
        // the widget. Each returns false when the close is refused, and both have to be covered
        // because a user can take either.
        QVERIFY(!e.windowHandle()->close()); // the close box
        QVERIFY(!e.close());                  // "SALIR" and "Exit"
        QVERIFY(e.isVisible());
        QVERIFY(p.boxes.ended.isEmpty());
        QVERIFY(!words().InputFunctionList.Items().isEmpty());
        QCOMPARE(bytesOf(DatabasePath), before);
        QVERIFY(p.shell->ComSet()->TransferRunning());

        // The count is a generous ceiling; the check that follows requires the transfer to have
        // ended by then.
        p.tick(100000);
        QVERIFY(!p.shell->ComSet()->TransferRunning());
        QVERIFY(!p.shell->ComSet()->Session().TransferBusy);
        QVERIFY2(p.boxes.messages.contains(QStringLiteral("message: Operación exitosa")),
                 qPrintable(p.boxes.messages.join(" | ")));
        QVERIFY(e.windowHandle()->close());
        QCOMPARE(p.boxes.ended, QList<int>{0});
        TDM reread;
        QVERIFY(reread.LoadFromFile(DatabasePath));
        QCOMPARE(reread.CDSet_Tremavo->recordCount(), 1);
    }

    // Timer2Timer is called directly, so nothing has to wait for a real second to pass, and the
    // intervals are checked on their own at the end.
    void theClockRunsOnlyOnTheDateTimePage()
    {
        Program p;
        TForm6 &e = p.editor();
        auto *time = e.Control<QTimeEdit>(ctl::ClockTime);
        auto *clock = e.Control<QLabel>(ctl::ClockLabel);
        auto *current = e.Control<QCheckBox>(ctl::CurrentTimeCheck);
        QCOMPARE(clock->text(), QStringLiteral("----------"));
        // Midnight serves as a mark: if the field still reads 0:00 after a tick, the tick did not
        // write to it.
        time->setTime(QTime(0, 0));
        current->setChecked(true);
        e.PageControl->setCurrentIndex(4);
        e.Timer2Timer();
        QCOMPARE(time->time(), QTime(0, 0));
        QCOMPARE(clock->text(), QStringLiteral("----------"));
        e.PageControl->setCurrentIndex(5);
        e.Timer2Timer();
        // Allows a few seconds between the tick and the comparison instead of asking for the same
        // second.
        QVERIFY(qAbs(time->time().secsTo(QTime::currentTime())) < 5);
        QVERIFY(clock->text() != QStringLiteral("----------"));
        // With the box unchecked the entered time belongs to the user, so a tick on the same page
        // must leave it alone.
        current->setChecked(false);
        time->setTime(QTime(0, 0));
        e.Timer2Timer();
        QCOMPARE(time->time(), QTime(0, 0));
        QCOMPARE(e.Timer1->interval(), 500);
        QCOMPARE(e.Timer2->interval(), 1000);
    }

    // The four link groups run through the same steps, each with its page, the grid to choose from
    // and the grid of links. The last column is empty for the rows that do not concern outputs.
    void linksAreAddedOnceAndRemovedBySelection_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("sourceGrid");
        QTest::addColumn<QString>("linksGrid");
        QTest::addColumn<QString>("outputFunction"); // which link group an output shows
        QTest::newRow("zones of a partition") << 6 << ctl::PartitionZoneCandidatesGrid.toString()
                                              << ctl::PartitionZoneLinksGrid.toString() << QString();
        QTest::newRow("partitions of a group") << 7 << ctl::GroupPartitionCandidatesGrid.toString()
                                               << ctl::GroupPartitionLinksGrid.toString() << QString();
        QTest::newRow("zones of an output") << 2 << ctl::OutputZoneCandidatesGrid.toString()
                                            << ctl::OutputZoneLinksGrid.toString() << QStringLiteral("Zona");
        QTest::newRow("users of an output") << 2 << ctl::OutputUserCandidatesGrid.toString()
                                            << ctl::OutputUserLinksGrid.toString()
                                            << QStringLiteral("Codigo de usuario");
    }
    void linksAreAddedOnceAndRemovedBySelection()
    {
        QFETCH(int, page);
        QFETCH(QString, sourceGrid);
        QFETCH(QString, linksGrid);
        QFETCH(QString, outputFunction);
        Program p;
        TForm6 &e = p.editor();
        e.PageControl->setCurrentIndex(page);
        // An output's zone links are shown for an output of function "Zona", its user links for a user output.
        if (page == 2) {
            ds::DataSet &outputs = *p.shell->DM()->CDSet_Uscite;
            outputs.setRecNo(1);
            outputs.edit();
            outputs.field(u"_FunzioneUscita").setAsString(outputFunction);
            outputs.post();
        }
        auto *source = e.Control<widgets::DataGrid>(sourceGrid);
        auto *links = e.Control<widgets::DataGrid>(linksGrid);
        ds::DataSet &table = *links->dataSet();
        // Empties the links that a new installation may already have, so the counts below start
        // from zero.
        while (!table.isEmpty()) {
            table.first();
            table.remove();
        }
        // Replaces the selection rather than adding to it. Rows are given by position and turned
        // into bookmarks, which is how the grid keeps its selection.
        auto choose = [source](std::initializer_list<int> rows) {
            source->clearRowSelection();
            for (int r : rows)
                source->setRowSelected(source->bookmark(r), true);
        };
        choose({0, 2});
        // trigger() does nothing on a disabled action, so the command is enabled by hand first.
        // Running it adds the links, clears the selection and disables the command again, which is
        // why the next round calls the handler directly.
        e.Action2->setEnabled(true);
        e.Action2->trigger();
        QCOMPARE(table.recordCount(), 2);
        QVERIFY(!e.Action2->isEnabled());
        QCOMPARE(source->selectedRowCount(), 0);
        // Row 0 is linked already: only row 1 is added.
        choose({0, 1});
        e.Action2Execute();
        // Rows 0 and 2 gave two links; choosing 0 and 1 adds one more, 2 + 1 = 3. Linking row 0 a
        // second time would have made 4.
        QCOMPARE(table.recordCount(), 3);
        QStringList ids;
        for (table.first(); !table.eof(); table.next())
            ids << table.field(u"_ID").asString();
        QCOMPARE(ids, QStringList({"1", "2", "3"}));
        // Nothing chosen: nothing removed, the command disabled all the same.
        e.Action3->setEnabled(true);
        e.Action3Execute();
        QCOMPARE(table.recordCount(), 3);
        QVERIFY(!e.Action3->isEnabled());
        // Removal works on the links grid's own selection: one of three rows is chosen, so two
        // remain and the selection is empty again.
        links->setRowSelected(links->bookmark(1), true);
        e.Action3Execute();
        QCOMPARE(table.recordCount(), 2);
        QCOMPARE(links->selectedRowCount(), 0);
    }

    // The edit is never posted here, so finding the name in the file shows that saving posts
    // pending edits before it writes.
    void saveWritesTheDatabase()
    {
        Program p;
        p.shell->DM()->CDSet_Tremavo->edit();
        p.shell->DM()->CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Farmacia Soler"));
        p.editor().Action20Execute();
        // Read through a separate data module, so the edited value still in memory cannot pass for
        // a saved one.
        TDM reread;
        QVERIFY(reread.LoadFromFile(DatabasePath));
        QCOMPARE(reread.CDSet_Tremavo_NomeCliente->asString(), QStringLiteral("Farmacia Soler"));
    }

    // An edit a rule refuses is shown in the rule's words and stays pending; the
    // save goes on with what the tables hold.
    void saveShowsARefusedEditAndSavesTheRest()
    {
        Program p;
        p.shell->DM()->CDSet_Tremavo->edit();
        p.shell->DM()->CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Farmacia Soler"));
        // Stands in for a rule that refuses the record: throwing before the post stops it, and the
        // table, field and text given here are what the warning is expected to show.
        p.shell->DM()->CDSet_Tremavo->beforePost = [](ds::DataSet &t) {
            throw ds::Error(t.name(), QStringLiteral("_NomeCliente"), QStringLiteral("no"));
        };
        // With the old file gone, a successful load can only come from a file written by this
        // save.
        QVERIFY(QFile::remove(DatabasePath));
        p.editor().Action20Execute();
        QCOMPARE(p.boxes.messages, QStringList{"warning: CDSet_Tremavo._NomeCliente: no"});
        // The refused edit stays open, so the user can correct it instead of typing it again,
        // while the file gets the record without the refused name.
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->state(), ds::State::Edit);
        TDM reread;
        QVERIFY(reread.LoadFromFile(DatabasePath).ok());
        QCOMPARE(reread.CDSet_Tremavo->recordCount(), 1);
        QVERIFY(reread.CDSet_Tremavo_NomeCliente->asString() != QStringLiteral("Farmacia Soler"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated code has to be included at the end
// of this same file, after the class is complete. Without that include the test would not link.
TREMAVO_TEST(TstForm6)
#include "tst_form6.moc"

