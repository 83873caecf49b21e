// The program as a user meets it: started as main() starts it, the start picture,
// the password typed into the login dialog, installations made with "Nuevo" and the
// panel-model dialog and opened with OK, values changed on several pages (zone,
// output and partition names among them), everything sent to a simulated panel
// over the serial line or the relay, a fresh installation of the same model that
// receives everything back, the event log exported, the editor's exit, and the
// database as it was left once the program has started again.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/RecordingDialogs.h"
#include "windows/support/ScreenSnap.h"
#include "windows/support/UserRun.h"
#include "sim/Pty.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "link/RelayTransport.h"
#include "link/TransferTexts.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbEdit.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/EventLogRules.h"
#include "windows/editor/TForm6.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TForm_Anagrafica.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString RelayChoice = QStringLiteral("ADMINISTRACIÓN REMOTA");
const QString Password = QStringLiteral("qorvu");

// Two words of the word list, renamed, and the zone, output and partition that
// take their names from them. The panel keeps names as word numbers (zones,
// outputs, partitions) and the word list itself: that is what goes across.
constexpr int Kitchen = 40;
constexpr int Door = 41;

struct Values {
    QString zoneEntryTime, user, phone, account;
    QStringList words, zoneName, outputName, partitionName;
    bool operator==(const Values &) const = default;
};

QStringList wordsOf(ds::DataSet &table, int count)
{
    table.first();
    QStringList name;
    for (int k = 1; k <= count; ++k)
        name << table.fieldByName(QStringLiteral("_IMsg%1").arg(k)).asString() + QLatin1Char(' ')
                    + table.fieldByName(QStringLiteral("_Msg%1").arg(k)).asString();
    return name;
}

QString wordText(const TremavoShell &shell, int id)
{
    ds::DataSet &w = *shell.DM()->CDSet_Messaggi;
    w.setRecNo(id + 1); // numbered from 0, in _ID order
    return shell.DM()->CDSet_Messaggi_Messaggio->asString();
}

Values current(const TremavoShell &shell)
{
    shell.DM()->CDSet_Ingressi->first();
    shell.DM()->CDSet_Utenti->first();
    shell.DM()->CDSet_Phone->first();
    return {shell.DM()->CDSet_Ingressi_TimeInIngresso->asString(),
            shell.DM()->CDSet_Utenti_Nome->asString(),
            shell.DM()->CDSet_Phone_Tel->asString(),
            shell.DM()->CDSet_Tremavo->fieldByName(u"_ContactID_IDImp1").asString(),
            {wordText(shell, Kitchen), wordText(shell, Door)},
            wordsOf(*shell.DM()->CDSet_Ingressi, 4),
            wordsOf(*shell.DM()->CDSet_Uscite, 4),
            wordsOf(*shell.DM()->CDSet_Parziali, 1)};
}

void change(ds::DataSet &table, ds::Field &field, const QString &text)
{
    table.first();
    table.edit();
    field.setAsString(text);
    table.post();
}

void renameWord(const TremavoShell &shell, int id, const QString &text)
{
    shell.DM()->CDSet_Messaggi->setRecNo(id + 1);
    shell.DM()->CDSet_Messaggi->edit();
    shell.DM()->CDSet_Messaggi_Messaggio->setAsString(text);
    shell.DM()->CDSet_Messaggi->post();
}

// The first row's name words, text and number, as the editor's word drop-downs store them.
void nameWith(const TremavoShell &shell, ds::DataSet &table, const QList<int> &words)
{
    table.first();
    table.edit();
    for (int k = 0; k < words.size(); ++k) {
        table.fieldByName(QStringLiteral("_Msg%1").arg(k + 1)).setAsString(wordText(shell, words[k]));
        table.fieldByName(QStringLiteral("_IMsg%1").arg(k + 1)).setAsInteger(words[k]);
    }
    table.post();
}

// On the page that holds it, the box's text typed over from its start, then Enter.
void typeInto(TForm6 &e, QStringView name, const QString &text)
{
    QWidget *box = e.Control(name);
    QVERIFY(box);
    // Every page control on the way up turned to the page that holds the box.
    for (QWidget *w = box; w && w != &e; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
    QApplication::processEvents();
    QVERIFY(box->isVisible() && box->isEnabled());
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void changeSeveralPages(const TremavoShell &shell, TForm6 &e)
{
    typeInto(e, ctl::PartitionId1Edit, QStringLiteral("a7c9"));
    change(*shell.DM()->CDSet_Ingressi, *shell.DM()->CDSet_Ingressi_TimeInIngresso, QStringLiteral("45"));
    change(*shell.DM()->CDSet_Utenti, *shell.DM()->CDSet_Utenti_Nome, QStringLiteral("ANA"));
    change(*shell.DM()->CDSet_Phone, *shell.DM()->CDSet_Phone_Tel, QStringLiteral("911223344"));
    renameWord(shell, Kitchen, QStringLiteral("COCINA"));
    renameWord(shell, Door, QStringLiteral("PUERTA PATIO"));
    nameWith(shell, *shell.DM()->CDSet_Ingressi, {Kitchen, Door});
    nameWith(shell, *shell.DM()->CDSet_Uscite, {Door, Kitchen, Door});
    nameWith(shell, *shell.DM()->CDSet_Parziali, {Door});
}

QComboBox *linkChoice(const TremavoShell &shell)
{
    return shell.ComSetForm() ? shell.ComSetForm()->ComboBox1 : nullptr;
}

// "Com" > "Setup", a link picked from the list, "Connect".
void chooseLink(const TremavoShell &shell, const QString &choice)
{
    shell.Form6()->SetUpCOM1->trigger();
    QComboBox *list = linkChoice(shell);
    if (list->findText(choice) < 0)
        list->addItem(choice); // a device typed in: how a pseudo-terminal is reached
    list->setCurrentIndex(list->findText(choice));
    QTest::mouseClick(shell.ComSetForm()->Connect, Qt::LeftButton);
}

bool connectSerial(const TremavoShell &shell, sim::PtyPanel &panel)
{
    chooseLink(shell, panel.devicePath());
    const auto &port = shell.ComSet()->Session().SerialPort;
    return panel.ok() && port && port->IsOpen();
}

// The relay for the current installation: its address typed into the editor's relay
// boxes, the panel's identifier into the installation, then the relay picked.
bool connectRelay(const TremavoShell &shell, RecordingDialogs &boxes, testsupport::TestRelay &relay)
{
    {
        TIni ini(SettingsFilePath());
        ini.WriteString(QStringLiteral("RELAY"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
        ini.WriteInteger(QStringLiteral("RELAY"), QStringLiteral("PORT"), relay.port());
        ini.WriteString(QStringLiteral("RELAY"), QStringLiteral("CAFILE"), relay.caFile());
    }
    auto *host = shell.Form6() ? shell.Form6()->findChild<QLineEdit *>(ctl::RelayHostEdit.toString()) : nullptr;
    auto *port = shell.Form6() ? shell.Form6()->findChild<QLineEdit *>(ctl::RelayPortEdit.toString()) : nullptr;
    if (!host || !port)
        return false;
    host->setText(QStringLiteral("127.0.0.1"));
    port->setText(QString::number(relay.port()));
    shell.DM()->CDSet_Tremavo->edit();
    shell.DM()->CDSet_Tremavo_Net_IDCode->setAsString(QStringLiteral("0123456789ABCDEF0123456789abcdef"));
    shell.DM()->CDSet_Tremavo->post();
    chooseLink(shell, RelayChoice);
    if (!shell.ComSet()->CloudSocket() || !shell.ComSet()->CloudSocket()->IsConnected()) {
        qWarning() << boxes.messages;
        return false;
    }
    return true;
}

// The transfer runs to its end, one tick of the transfer timer at a time: called here
// one after another, or, onTimer, fired by the timer itself at its 50 ms while the
// event loop runs, as in the program.
bool succeeded(const TremavoShell &shell, RecordingDialogs &boxes, bool onTimer = false)
{
    if (onTimer) {
        if (!shell.ComSet()->Timer1.isActive() || shell.ComSet()->Timer1.interval() != TransferTickMs)
            return false;
        if (!QTest::qWaitFor([&] { return !shell.ComSet()->TransferRunning(); }, 5 * 60 * 1000))
            return false;
    }
    for (int i = 0; i < 4000 && shell.ComSet()->TransferRunning(); ++i)
        shell.ComSet()->Timer1Timer();
    return !shell.ComSet()->TransferRunning() && boxes.messages.contains(QStringLiteral("message: Operación exitosa"));
}

// The question a panel of another model asks.
bool askedForAnotherModel(const RecordingDialogs &boxes)
{
    return boxes.messages.contains(QStringLiteral("ask: ") + DifferentModelQuestion());
}

// A day and a half of events in the panel's memory, its first page as the panel
// keeps it: code, object, hour, minute, day, month, year, second, category
// (0x80 added: not read yet).
void seedEventLog(sim::SimPanel &sim)
{
    constexpr int LogSection = 50;
    constexpr std::size_t BlockBytes = 64;
    const std::uint8_t events[][9] = {
        {1, 0, 8, 2, 14, 5, 24, 10, 1},     {3, 4, 9, 41, 14, 5, 24, 33, 0x82}, {2, 0, 9, 45, 14, 5, 24, 5, 1},
        {5, 0, 13, 20, 14, 5, 24, 0, 3},    {6, 0, 13, 52, 14, 5, 24, 40, 3},   {13, 0, 18, 7, 15, 5, 24, 12, 0x82},
        {38, 0, 18, 9, 15, 5, 24, 1, 4},
    };
    sim::Bytes page;
    for (const auto &e : events)
        page.insert(page.end(), std::begin(e), std::end(e));
    page.resize(BlockBytes, 0);
    sim.setBlock(LogSection, 0, page);
}

} // namespace

class TstEndToEnd : public QObject {
    Q_OBJECT
private slots:
    // Every model on the serial line and two of each family on the relay, each against
    // a panel of its own model; one send goes on the transfer timer's own ticks.
    void sendAllThenReceiveAllIntoAFreshInstallation_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("relay");
        QTest::addColumn<bool>("onTimer");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m].mid(6) + QStringLiteral(", serial line")))
                << m << false << (m == 1);
        for (int m : {1, 2, 4, 7})
            QTest::newRow(qPrintable(PanelModelNames[m].mid(6) + QStringLiteral(", relay"))) << m << true << false;
    }
    void sendAllThenReceiveAllIntoAFreshInstallation()
    {
        QFETCH(int, model);
        QFETCH(bool, relay);
        QFETCH(bool, onTimer);
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        RecordingDialogs boxes;
        std::unique_ptr<testsupport::TestRelay> server;
        std::unique_ptr<sim::PtyPanel> panel;
        UserRun run;
        QVERIFY(run.start(Password, true));
        // A new database: the registry alone, with nothing to open yet.
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 0);
        QVERIFY(!run.shell->Form6()->isVisible());
        QVERIFY(!run.shell->Form_Anagrafica()->Button_Ok->isEnabled());
        QVERIFY(run.createInstallation(model));
        QVERIFY(run.openInstallation());
        if (relay) {
            server = std::make_unique<testsupport::TestRelay>();
            server->panel().setModel(model);
            QVERIFY(connectRelay(*run.shell, boxes, *server));
        } else {
            panel = std::make_unique<sim::PtyPanel>();
            panel->sim().setModel(model);
            QVERIFY(connectSerial(*run.shell, *panel));
        }
        TForm6 &e = *run.shell->Form6();
        changeSeveralPages(*run.shell, e);
        const Values sent = current(*run.shell);
        QCOMPARE(sent.account, QStringLiteral("A7C9")); // the box's mask makes it upper case
        QCOMPARE(sent.words, QStringList({"COCINA", "PUERTA PATIO"}));
        QCOMPARE(sent.partitionName, QStringList{"41 PUERTA PATIO"});
        // The panel is of the installation's model: nothing is asked.
        e.SendAll->trigger();
        QVERIFY2(succeeded(*run.shell, boxes, onTimer), qPrintable(boxes.messages.join(" | ")));
        QVERIFY2(!boxes.messages.join(u'|').contains(QStringLiteral("ask: ")), qPrintable(boxes.messages.join(" | ")));
        QCOMPARE(e.StatusPanels[4]->text(), QStringLiteral("ID:%1").arg(model));

        // A fresh installation of the same model, made and opened in the registry.
        e.Anagrafica1->trigger();
        QVERIFY(run.shell->Form_Anagrafica()->isVisible());
        QVERIFY(run.createInstallation(model));
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 2);
        QVERIFY(run.openInstallation());
        const Values fresh = current(*run.shell);
        QVERIFY(fresh.zoneEntryTime != sent.zoneEntryTime);
        QVERIFY(fresh.user != sent.user);
        QVERIFY(fresh.phone != sent.phone);
        QVERIFY(fresh.account != sent.account);
        QVERIFY(fresh.words != sent.words);
        QVERIFY(fresh.zoneName != sent.zoneName);
        QVERIFY(fresh.outputName != sent.outputName);
        QVERIFY(fresh.partitionName != sent.partitionName);
        if (relay) {
            // Opening drops the relay session and asks for a connection again.
            QVERIFY(!run.shell->ComSet()->CloudSocket()->IsConnected());
            QCOMPARE(linkChoice(*run.shell)->currentIndex(), 0);
            QCOMPARE(linkChoice(*run.shell)->currentText(), QString());
            QVERIFY(connectRelay(*run.shell, boxes, *server));
        }
        boxes.messages.clear();
        boxes.answers.enqueue(true);
        e.GetAll->trigger();
        QVERIFY2(succeeded(*run.shell, boxes), qPrintable(boxes.messages.join(" | ")));
        QVERIFY2(!askedForAnotherModel(boxes), qPrintable(boxes.messages.join(" | ")));
        const Values received = current(*run.shell);
        QCOMPARE(received.zoneEntryTime, sent.zoneEntryTime);
        QCOMPARE(received.user, sent.user);
        QCOMPARE(received.phone, sent.phone);
        QCOMPARE(received.account, sent.account);
        QCOMPARE(received.words, sent.words);
        QCOMPARE(received.zoneName, sent.zoneName);
        QCOMPARE(received.outputName, sent.outputName);
        QCOMPARE(received.partitionName, sent.partitionName);

        // The panel's event log, read from the event page's menu.
        seedEventLog(relay ? server->panel() : panel->sim());
        e.PageControl->setCurrentIndex(editorpages::EventLogPage);
        boxes.messages.clear();
        // A panel of another model than the installation's is accepted, where asked.
        boxes.answers.enqueue(true);
        e.Action13->trigger();
        QVERIFY2(succeeded(*run.shell, boxes), qPrintable(boxes.messages.join(" | ")));
        boxes.answers.clear();
        QCOMPARE(run.shell->DM()->CDSet_Log->recordCount(), 7);

        // The event log's CSV export, through the save dialog.
        const QString csv = dir.filePath(QStringLiteral("eventos"));
        boxes.files.enqueue(csv);
        e.Action22->trigger();
        QFile exported(csv + QStringLiteral(".csv"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray bytes = exported.readAll();
        QVERIFY(bytes.startsWith("N\xB0;TIPO DE EVENTO;DESCRIPCI\xD3N DEL EVENTO;OBJECTO;LEIDO;FECHA/HORA;\r\n"));
        QCOMPARE(bytes, eventlog::CsvBytes(*run.shell->DM()->CDSet_Log));
        // The log as read, on its page at the window's designed size.
        e.resize(e.DesignedSize());
        screensnap::snap(e, QStringLiteral("event-log-received-model%1").arg(model));
        QCOMPARE(e.size(), e.DesignedSize());

        // The editor's exit saves the database and ends the program with 0.
        QVERIFY(boxes.ended.isEmpty());
        e.Exit1->trigger();
        QCOMPARE(boxes.ended, QList<int>{0});
        panel.reset();
        run.end();

        // Started again: a wrong password first, then the right one.
        boxes.messages.clear();
        QVERIFY(run.reachLogin());
        QVERIFY(!run.typePassword(QStringLiteral("Qorvu"), false));
        QCOMPARE(boxes.messages, QStringList{"message: Clave erronea"});
        QVERIFY(run.typePassword(Password, false));
        QVERIFY(run.loggedIn());
        // The database holds installations: the editor shows behind the registry.
        QVERIFY(run.shell->Form_Anagrafica()->isVisible());
        QVERIFY(run.shell->Form6()->isVisible());
        screensnap::snap(*run.shell->Form_Anagrafica(), QStringLiteral("registry-started-again-model%1").arg(model));
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 2);
        run.shell->DM()->CDSet_Tremavo->last();
        QCOMPARE(run.shell->DM()->GetSystemType(), model);
        QCOMPARE(current(*run.shell), sent);
        run.shell->DM()->CDSet_Tremavo->first();
        QCOMPARE(current(*run.shell), sent);
        SetProgramFolder(QString());
    }

    // One installation of each model, named in the registry's customer box, opened
    // with OK; then each picked again in the registry's list and opened: the editor
    // is that installation's, with its model's limits.
    void everyModelMadeNamedAndOpenedFromTheRegistry()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        RecordingDialogs boxes;
        UserRun run;
        QVERIFY(run.start(Password, false));
        const auto customer = [](int model) { return QStringLiteral("CLIENTE %1").arg(model); };
        const auto opened = [&customer, &run](int model) {
            return run.shell->DM()->GetSystemType() == model
                   && run.shell->DM()->SystemLimits.Partitions == ModelSystemLimits[model - 1].Partitions
                   && run.shell->Form6()->windowTitle().endsWith(QStringLiteral("   (") + customer(model)
                                                                 + QStringLiteral(")  ") + PanelModelNames[model]);
        };
        for (int model = 1; model <= 7; ++model) {
            QVERIFY(run.createInstallation(model));
            widgets::DbEdit *name = run.shell->Form_Anagrafica()->DBEdit1;
            QVERIFY(name->isEnabled());
            name->selectAll();
            QTest::keyClicks(name, customer(model));
            QTest::keyClick(name, Qt::Key_Return);
            QCOMPARE(run.shell->DM()->CDSet_Tremavo_NomeCliente->asString(), customer(model));
            QVERIFY(run.openInstallation());
            QVERIFY2(opened(model), qPrintable(run.shell->Form6()->windowTitle()));
            run.shell->Form6()->Anagrafica1->trigger();
            QVERIFY(run.shell->Form_Anagrafica()->isVisible());
            QVERIFY(!run.shell->Form6()->isEnabled());
        }
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 7);
        screensnap::snap(*run.shell->Form_Anagrafica(), QStringLiteral("registry-every-model"));
        widgets::DataGrid *list = run.shell->Form_Anagrafica()->DBGrid1;
        for (int model : {4, 1, 7, 2}) {
            const QRect cell = list->visualRect(list->model()->index(model - 1, 0));
            QVERIFY(cell.isValid());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(run.shell->DM()->CDSet_Tremavo->recNo(), model);
            QVERIFY(run.openInstallation());
            QVERIFY2(opened(model), qPrintable(run.shell->Form6()->windowTitle()));
            run.shell->Form6()->Anagrafica1->trigger();
        }
        SetProgramFolder(QString());
    }

    // Once a relay client exists, opening an installation empties the connection
    // choice, whatever was chosen since; without one the choice stays.
    void openingAndTheConnectionChoice_data()
    {
        QTest::addColumn<bool>("relayFirst");
        QTest::addColumn<bool>("reset");
        QTest::newRow("relay never used: the serial choice stays") << false << false;
        QTest::newRow("relay used, then a serial port: reset") << true << true;
    }
    void openingAndTheConnectionChoice()
    {
        QFETCH(bool, relayFirst);
        QFETCH(bool, reset);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        std::unique_ptr<testsupport::TestRelay> server;
        if (relayFirst) {
            server = std::make_unique<testsupport::TestRelay>();
            QVERIFY(connectRelay(*p.shell, p.boxes, *server));
        }
        sim::PtyPanel panel;
        QVERIFY(connectSerial(*p.shell, panel));
        const int chosen = linkChoice(*p.shell)->currentIndex();
        QVERIFY(chosen > 0);
        QCOMPARE(linkChoice(*p.shell)->currentText(), panel.devicePath());
        QCOMPARE(bool(p.shell->ComSet()->CloudSocket()), relayFirst);
        p.shell->Form_Anagrafica()->Button_OkClick();
        QCOMPARE(linkChoice(*p.shell)->currentIndex(), reset ? 0 : chosen);
        if (reset) {
            QVERIFY(!p.shell->ComSet()->CloudSocket()->IsConnected());
            QCOMPARE(linkChoice(*p.shell)->currentText(), QString());
            // The change handler ran: neither the serial nor the relay boxes stand.
            QVERIFY(p.shell->ComSetForm()->GroupBox3->isHidden());
            QVERIFY(p.shell->ComSetForm()->GroupBox2->isHidden());
        }
    }
};

TREMAVO_TEST(TstEndToEnd)
#include "tst_endtoend.moc"
