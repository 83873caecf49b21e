// The transfer state machine against the simulated panel: lists, progress,
// retries, stop codes, the model question, and the ends that must never hang.
#include "codec/ComSetRig.h"
#include "codec/ScopedSectionBody.h"
#include "support/TestRegistry.h"

#include "codec/SectionCall.h"
#include "windows/link/TSendingDlg.h"
#include "transfer/TransferLists.h"
#include "link/TransferTexts.h"

#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace rig;
using testsupport::ScopedSectionBody;
using testsupport::ScopedSectionWithoutBody;
using sim::SimFault;
using sim::SimFaultPlan;

namespace {

// The text a successful transfer ends with. It is expected both in the message box and as the
// second argument of TransferEnded, while a stopped transfer leaves the messages empty and puts
// its text in the warnings.
const QString Success = QStringLiteral("Operación exitosa");

// One fixture for both links: it adds a progress dialog and a signal spy to the serial or the
// relay rig. The base depends on the template parameter, so its members are reached through
// this->; without it the names would not be looked up in Link.
template <class Link>
struct Transfer : Link {
    TSendingDlg dlg;
    // Built after the Link base, so com already exists when the spy connects to it. It records one
    // entry per TransferEnded: argument 0 is the success flag, argument 1 the text.
    QSignalSpy ended{&this->com, &TComSet::TransferEnded};

    explicit Transfer(const QString &model = QStringLiteral("MODEL Tarsel"))
        : Link(model)
    {
        // Connects the dialog before any transfer starts, so that lines() and the progress bars
        // show the run from its first exchange.
        this->com.SetProgress(&dlg);
    }
    // Starts a tab command and runs it to its end.
    bool run(int tab, bool rw = false)
    {
        // False means the command was refused. True does not mean that the transfer succeeded:
        // runs that end in a warning also return true, so a test must look at the messages, the
        // warnings or the spy.
        if (!this->com.RecicleCommand(tab, rw))
            return false;
        return this->runTransfer();
    }
    QStringList lines() const
    {
        // Copies the list box texts, which can still be read after the dialog has been hidden at
        // the end of a run.
        QStringList out;
        for (int i = 0; i < dlg.ListBox1->count(); ++i)
            out << dlg.ListBox1->item(i)->text();
        return out;
    }
    // (section, part) of every request the panel received.
    QList<QPair<int, int>> requests()
    {
        // Requests are kept in the order of arrival and repeats stay in, so a retried part shows
        // up as two equal pairs in a row.
        QList<QPair<int, int>> out;
        for (const auto &r : this->sim().requests())
            out << qMakePair(r.command, r.part);
        return out;
    }
};
using SerialTransfer = Transfer<Serial>;
using RelayTransfer = Transfer<Relay>;

// The eight requests that open a normal transfer: the login as (0, 0), then the seven status parts
// (1, 0) to (1, 6).
QList<QPair<int, int>> loginAndStatus()
{
    QList<QPair<int, int>> out{{0, 0}};
    for (int p = 0; p < 7; ++p)
        out << qMakePair(1, p);
    return out;
}

// A body that reads and writes nothing of the tables; enough to carry a section through the machine.
codec::SectionBody passBody(int code)
{
    // Both directions are filled in, so the same body serves read and write runs. Without a body
    // the machine stops at the section with a warning instead of asking the panel.
    codec::SectionBody b;
    b.code = code;
    b.read = [](codec::SectionCall &) {};
    b.write = [](codec::SectionCall &) {};
    return b;
}

// Makes the simulated panel report another model code in its status. It must run before the status
// is read, as the model question is decided from that reading.
void setPanelModel(sim::SimPanel &sim, int model)
{
    // Only byte 60 changes and the rest of the image is put back as it was, so the other status
    // values the tests see stay the same.
    Bytes image = sim.statusImage();
    image[60] = std::uint8_t(model);
    sim.setStatusImage(image);
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the rows for the
// slot of the same name and is not run as a test itself. Each test builds its own rig, so no
// session state passes from one to the next.
class TstTransfer : public QObject {
    Q_OBJECT
private slots:

    // The size counts the whole list, with the login, the status and the end code. Tab 1 has 21
    // entries, and 20 when synced because 52 is left out; tabs 7 and 17 and the full write keep 52
    // even when synced.
    void lists_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("synced");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("has52");
        QTest::newRow("1") << 1 << false << 21 << true;
        QTest::newRow("1 synced") << 1 << true << 20 << false;
        QTest::newRow("2 synced") << 2 << true << 11 << false;
        QTest::newRow("6 synced") << 6 << true << 6 << false;
        QTest::newRow("7 synced keeps 52") << 7 << true << 6 << true;
        QTest::newRow("17 synced keeps 52") << 17 << true << 4 << true;
        // Two entries are the status section and the end code: monitoring does no login.
        QTest::newRow("monitoring on") << 100 << false << 2 << false;
        // 63 entries: 0 and 1, the 60 codes from 2 to 62 without 50, and the end code 63.
        QTest::newRow("read all") << 103 << false << 63 << true;
        QTest::newRow("write all") << 104 << true << 63 << true;
    }
    void lists()
    {
        QFETCH(int, tab);
        QFETCH(bool, synced);
        QFETCH(int, size);
        QFETCH(bool, has52);
        const auto l = CommandListFor(tab, synced);
        // Not every tab has a list. A failed check returns from the test here, before the empty
        // result is dereferenced below.
        QVERIFY(l);
        QCOMPARE(int(l->size()), size);
        QCOMPARE(std::find(l->begin(), l->end(), 52) != l->end(), has52);
        // The end code must come last; a list that runs out without it ends in a warning rather
        // than in success.
        QCOMPARE(int(l->back()), 63);
    }

    void listContents()
    {
        // Builds the expected full list by rule instead of copying it. Code 50, the event log, is
        // left out because it has a list of its own, checked below as tab 102.
        std::vector<std::uint8_t> all = {0, 1};
        for (int c = 2; c <= 62; ++c)
            if (c != 50)
                all.push_back(std::uint8_t(c));
        all.push_back(63);
        QVERIFY(*CommandListFor(103, false) == all);
        QVERIFY(*CommandListFor(104, false) == all);
        QVERIFY((*CommandListFor(101, false) == std::vector<std::uint8_t>{63, 63}));
        QVERIFY((*CommandListFor(102, false) == std::vector<std::uint8_t>{0, 1, 50, 63}));
        QVERIFY((*CommandListFor(10, false) == std::vector<std::uint8_t>{0, 1, 33, 34, 35, 36, 48, 49, 54, 55, 63}));
        // Tabs with no list of their own, an unknown one and a negative one all give an empty
        // result rather than a default list.
        for (int tab : {13, 15, 20, 99, 107, -1})
            QVERIFY(!CommandListFor(tab, false));
        // The service tabs 105 and 106 take their list from the session's sequences. Changing the
        // middle entry of the read sequence to 24 must leave the write sequence at 62, and a call
        // without a sequence falls back to 0, 62, 63.
        LinkSession session;
        session.ServiceReadSequence[1] = 24;
        QVERIFY((*CommandListFor(105, false, session.ServiceReadSequence) == std::vector<std::uint8_t>{0, 24, 63}));
        QVERIFY((*CommandListFor(106, false, session.ServiceWriteSequence) == std::vector<std::uint8_t>{0, 62, 63}));
        QVERIFY((*CommandListFor(105, false) == std::vector<std::uint8_t>{0, 62, 63}));
        QVERIFY(IsServiceSectionCode(2) && IsServiceSectionCode(62));

        // A full read: one login, seven status parts and 491 parts of the table sections.
        int parts = 0;
        // Login, status and end code are not table sections, so only codes 2 to 62 are summed.
        // Section 50 is not in the list, so its 143 parts are not in the total either.
        for (int c : all)
            if (c >= 2 && c <= 62)
                parts += codec::FindSection(c)->parts;
        QCOMPARE(parts, 491);
        QCOMPARE(codec::FindSection(1)->parts, 7);
        QCOMPARE(codec::FindSection(50)->parts, 143);
        QCOMPARE(codec::FindSection(50)->label, QStringView(u"Log Eventos Part:  "));
        QCOMPARE(codec::FindSection(14)->label, QStringView(u"Configuración: Duración Pulso de Salida part::  "));
        QCOMPARE(codec::FindSection(62)->parts, 80);
        // The end code and negative numbers have no section entry, so a caller must test the
        // result before using it.
        QVERIFY(!codec::FindSection(63));
        QVERIFY(!codec::FindSection(-1));
        // Service codes run from 2 to 62. The status, the end code and a stop code such as 250 lie
        // outside, although the sequences themselves can carry them, as other tests do.
        QVERIFY(!IsServiceSectionCode(1) && !IsServiceSectionCode(63) && !IsServiceSectionCode(250));
    }

    // Two ways not to start. With no link chosen the command is refused and the link window is
    // shown once; with a choice but nothing behind it the command is accepted, yet no transfer
    // runs.
    void startingNeedsAChoiceAndALink()
    {
        Relay r;
        QSignalSpy visible(&r.com, &TComSet::VisibleChanged);
        r.com.SetLinkChoice(QString());
        QVERIFY(!r.com.RecicleCommand(3, false));
        QVERIFY(r.com.IsVisible());
        QCOMPARE(visible.count(), 1);
        QVERIFY(!r.com.TransferRunning());

        // The choice is now filled in, but there is no serial port object, and the next step takes
        // the cloud socket away too.
        r.com.SetLinkChoice(QStringLiteral("/dev/null-port"));
        QVERIFY(!r.session().SerialPort);
        r.com.SetCloudSocket(nullptr);
        // The result alone does not tell whether a transfer started; TransferRunning and the timer
        // do.
        QVERIFY(r.com.RecicleCommand(3, false)); // nothing to talk through: nothing starts
        QVERIFY(!r.com.TransferRunning());
        QVERIFY(!r.com.Timer1.isActive());
    }

    void fullLoginAndStatusRead()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        QSignalSpy exchanged(&t.com, &TComSet::Exchanged);
        // Turns the service list into 0, 1, 63: login, status, end. The tests use this as the
        // shortest full transfer, as it needs no section body.
        t.session().ServiceReadSequence[1] = 1;
        QVERIFY(t.com.RecicleCommand(TabServiceRead, false));
        QVERIFY(t.com.Timer1.isActive());
        QCOMPARE(t.com.Timer1.interval(), 50);
        QVERIFY(t.runTransfer());
        QCOMPARE(t.windows.messages, QStringList{Success});
        QVERIFY(t.windows.warnings.isEmpty());
        QCOMPARE(t.ended.count(), 1);
        QCOMPARE(t.ended.at(0).at(0).toBool(), true);
        QCOMPARE(t.ended.at(0).at(1).toString(), Success);
        // One signal per exchange: the login and seven status parts. The end code is handled
        // without talking to the panel.
        QCOMPARE(exchanged.count(), 8);
        QCOMPARE(t.requests(), loginAndStatus());
        QCOMPARE(t.windows.status.value(4), QStringLiteral("ID:1"));
        QCOMPARE(t.windows.status.value(3), QStringLiteral("MODEL Tarsel"));
        QCOMPARE(t.windows.status.value(2), QStringLiteral("Ver. FW: 1.07 HW: H2.1"));
        QCOMPARE(t.windows.status.value(0), QStringLiteral("DESCONECTADO"));
        QCOMPARE(t.windows.statusImage, 1);
        QCOMPARE(t.windows.imageIndex.value(QStringLiteral("Action4")), 18);
        QCOMPARE(t.windows.repaintAlls, 1);
        QCOMPARE(t.windows.pageChanges, 1);
        // A missing key gives false here, so an action that was not enabled again at the end fails
        // the check.
        for (const char *a : {"Action1", "Action5", "Action6", "Action7", "Action8", "Action13", "Action18", "Action19"})
            QCOMPARE(t.windows.enabled.value(QLatin1String(a)), true);
        QVERIFY(!t.com.Timer1.isActive());
        // From here on the session must be back at its idle state. A list index or part counter
        // left over would make the next transfer start in the middle, and the retry counter is
        // back at the serial budget of 4.
        QVERIFY(!t.session().TransferBusy);
        QVERIFY(!t.session().PanelConnected);
        QVERIFY(!t.session().TransferRW);
        QCOMPARE(int(t.session().SequenceIndex), 0);
        QCOMPARE(int(t.session().PartCounter), 0);
        QCOMPARE(t.session().RetryCounter, 4);
        // The port object stays, closed; the next send reopens it.
        QVERIFY(t.session().SerialPort && !t.session().SerialPort->IsOpen());
        QCOMPARE(t.com.LiveStatus().Updates, 1);
    }

    // A finished transfer closes the port but keeps its object, so the second run has to open it
    // again. Each monitoring run asks for the seven status parts, which gives 14 requests.
    void secondTransferReopensThePort()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(t.run(TabLiveMonitoringOn));
        QVERIFY(t.run(TabLiveMonitoringOn));
        QCOMPARE(t.windows.messages, (QStringList{Success, Success}));
        QCOMPARE(t.sim().requestCount(), 14);
    }

    void tickDisablesTheEditorsActions()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(t.com.RecicleCommand(TabLiveMonitoringOn, false));
        // One tick is driven by hand so that the state in the middle of a transfer can be seen;
        // the event loop has not run yet.
        t.com.Timer1Timer();
        // The default is true on purpose: an action that the tick did not touch counts as still
        // enabled and fails the check.
        for (const char *a : {"Action1", "Action13", "Action19", "Action5", "Action6", "Action8", "Action18"})
            QCOMPARE(t.windows.enabled.value(QLatin1String(a), true), false);
        QCOMPARE(t.windows.imageIndex.value(QStringLiteral("Action4")), 19);
        QVERIFY(t.session().TransferBusy);
        // Lets the started transfer come to its end, so the fixture is not taken down while it is
        // busy.
        QVERIFY(t.runTransfer());
    }

    // Each row places a stop code in the service list and gives the warning it must produce. Code
    // 253 appears twice because its advice depends on the link: cable and waiting time for serial,
    // network and cloud service for the relay.
    void stopCodeInTheTestList_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("relay");
        QTest::addColumn<QString>("text");
        QTest::newRow("250") << 250 << false << QStringLiteral("Advertenica Usuario de teclado");
        QTest::newRow("251") << 251 << false << QStringLiteral("Dato invalido");
        QTest::newRow("252") << 252 << false
                             << QStringLiteral("Advertencia la administración no está habilitada\r\n"
                                               "o el código de instalado está deshabilitado");
        QTest::newRow("253 serial") << 253 << false
                                    << QStringLiteral("La central no responde !!!\r\n1) Verifique la conexión serial.\r\n"
                                                      "2) Aumente el valor de tiempo de espera si es necesario.\r\n"
                                                      "3) Habilite la administración remota en la central.\r\n"
                                                      "4) Asegurese que sean liberados desde el menú panel de control.");
        QTest::newRow("253 relay") << 253 << true
                                   << QStringLiteral("El sistema no responde !!!\r\nPor favor intente de nuevo ...\r\n"
                                                     "Si el problema persiste, Verifique que el panel de control esté "
                                                     "conectado a la red\r\nVerifique si está conectado al servicio cloud");
        QTest::newRow("254") << 254 << false << QStringLiteral("El panel no responde!!!\r\nTiempo de espera de conexión.");
        QTest::newRow("255") << 255 << true << QStringLiteral("Paquete de datos invalido ....");
    }
    void stopCodeInTheTestList()
    {
        QFETCH(int, code);
        QFETCH(bool, relay);
        QFETCH(QString, text);
        // Generic because the serial and relay fixtures are different types. A failed QVERIFY or
        // QCOMPARE returns from this lambda only, so nothing that relies on its result should
        // follow the call.
        auto check = [&](auto &t) -> void {
            // The list becomes 0, code, 63, so the stop code is met right after the login.
            t.session().ServiceReadSequence[1] = std::uint8_t(code);
            QVERIFY(t.run(TabServiceRead));
            QCOMPARE(t.windows.warnings, QStringList{text});
            QVERIFY(t.windows.messages.isEmpty());
            QCOMPARE(t.ended.count(), 1);
            QCOMPARE(t.ended.at(0).at(0).toBool(), false);
            QCOMPARE(t.ended.at(0).at(1).toString(), text);
            // The stop code itself is not sent: the panel sees the login and nothing more.
            QCOMPARE(t.requests(), (QList<QPair<int, int>>{{0, 0}}));
            QCOMPARE(t.windows.windowEnables, 1);
            // The window work after a stop differs from that after a success: the page change
            // still happens, but nothing is repainted, as no new data has come in.
            QCOMPARE(t.windows.pageChanges, 1);
            QCOMPARE(t.windows.repaintAlls, 0);
            QCOMPARE(t.windows.status.value(0), QStringLiteral("DESCONECTADO"));
            QCOMPARE(t.windows.imageIndex.value(QStringLiteral("Action4")), 18);
            QVERIFY(!t.session().PanelConnected);
            QVERIFY(!t.session().TransferBusy);
            QVERIFY(!t.com.Timer1.isActive());
        };
        if (relay) {
            RelayTransfer t;
            check(t);
        } else {
            SerialTransfer t;
            QVERIFY(t.ready());
            check(t);
        }
    }

    // The panel's reply byte decides the stop code. A bad login byte ends the run after one
    // request; with a login byte of 0 the fault hits the first status part, so two requests are
    // counted. None of these replies is retried.
    void stopsCausedByThePanel_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("login");    // login reply byte
        QTest::addColumn<int>("status");   // status reply to the first part of section 1, -1 none
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("requests");
        QTest::newRow("serial keypad user at login") << false << 0x81 << -1 << 250 << 1;
        QTest::newRow("serial not enabled") << false << 0x82 << -1 << 252 << 1;
        QTest::newRow("serial 01: timeout text") << false << 0x01 << -1 << 253 << 1;
        QTest::newRow("serial 80: timeout text") << false << 0x80 << -1 << 253 << 1;
        QTest::newRow("serial 83: timeout text") << false << 0x83 << -1 << 253 << 1;
        QTest::newRow("serial keypad user at the status") << false << 0 << 0x81 << 250 << 2;
        QTest::newRow("serial status refused") << false << 0 << 0x01 << 254 << 2;
        QTest::newRow("serial status not enabled") << false << 0 << 0x82 << 252 << 2;
        // The relay maps login bytes differently from serial. Byte 0x80 gives 254 here but 253 on
        // serial, and 0x83 gives 251 instead of 253; 0x81 and 0x82 mean the same on both.
        QTest::newRow("relay refused") << true << 0x80 << -1 << 254 << 1;
        QTest::newRow("relay invalid packet") << true << 0x83 << -1 << 251 << 1;
        QTest::newRow("relay user rights") << true << 0x01 << -1 << 253 << 1;
        QTest::newRow("relay other byte") << true << 0x05 << -1 << 254 << 1;
        QTest::newRow("relay keypad user at login") << true << 0x81 << -1 << 250 << 1;
        QTest::newRow("relay not enabled") << true << 0x82 << -1 << 252 << 1;
        QTest::newRow("relay keypad user at the status") << true << 0 << 0x81 << 250 << 2;
    }
    void stopsCausedByThePanel()
    {
        QFETCH(bool, relay);
        QFETCH(int, login);
        QFETCH(int, status);
        QFETCH(int, stop);
        QFETCH(int, requests);
        auto check = [&](auto &t) -> void {
            t.session().ServiceReadSequence[1] = 1;
            t.sim().setLoginStatus(std::uint8_t(login));
            QVERIFY(t.com.RecicleCommand(TabServiceRead, false));
            // Runs the login by hand, so that a fault injected next meets the first status part
            // and not the login.
            t.com.Timer1Timer();
            if (status >= 0)
                t.sim().injectFault(SimFaultPlan{SimFault::StatusReply, std::uint8_t(status)});
            QVERIFY(t.runTransfer());
            QCOMPARE(t.windows.warnings, QStringList{StopCodeText(std::uint8_t(stop), relay)});
            QVERIFY(t.windows.messages.isEmpty());
            QCOMPARE(t.sim().requestCount(), requests);
        };
        if (relay) {
            RelayTransfer t;
            check(t);
        } else {
            SerialTransfer t;
            QVERIFY(t.ready());
            check(t);
        }
    }

    // The same dead connection ends in two ways. With the list 1, 63 the first send is a status
    // part and its failure counts as a refusal; with 0, 1, 63 it is the login that fails, and the
    // run ends as a timeout.
    void relayWithoutConnectionTimesOut()
    {
        RelayTransfer t;
        t.link->connected = false;
        QVERIFY(t.run(TabLiveMonitoringOn));
        // Section 1 alone: a failed send is a refusal.
        QCOMPARE(t.windows.warnings, QStringList{StopCodeText(STOP_REFUSED, true)});
        // The warnings pile up over the runs of one fixture, so the first one is cleared before
        // the second run is compared.
        t.windows.warnings.clear();
        t.session().ServiceReadSequence[1] = 1;
        QVERIFY(t.run(TabServiceRead));
        QCOMPARE(t.windows.warnings, QStringList{StopCodeText(STOP_TIMEOUT, true)});
    }

    // The rows sit on both sides of the retry budget, which is 4 on serial and 6 on the relay. One
    // failure fewer than the budget still succeeds; as many failures as the budget end the
    // transfer.
    void retriesThenSucceeds_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("success");
        QTest::newRow("serial, 3 failures") << false << 3 << true;
        QTest::newRow("serial, 4 failures: budget out") << false << 4 << false;
        QTest::newRow("relay, 5 failures") << true << 5 << true;
        QTest::newRow("relay, 6 failures: budget out") << true << 6 << false;
    }
    void retriesThenSucceeds()
    {
        QFETCH(bool, relay);
        QFETCH(int, failures);
        QFETCH(bool, success);
        auto check = [&](auto &t) -> void {
            // The run's first transfer: the budget is the link's own.
            QCOMPARE(t.session().RetryCounter, relay ? 6 : 4);
            QVERIFY(t.com.RecicleCommand(TabLiveMonitoringOn, false));
            t.com.Timer1Timer(); // part 0
            // Part 0 has been answered, so the silent replies all fall on part 1. Injected before
            // the tick, the first would have fallen on part 0.
            t.sim().injectFault(SimFaultPlan{SimFault::Silence}, failures);
            QVERIFY(t.runTransfer());
            if (success) {
                QCOMPARE(t.windows.messages, QStringList{Success});
                // Seven status parts plus the repeats: 3 failures on serial give 10 requests, 5 on
                // the relay give 12.
                QCOMPARE(t.sim().requestCount(), 7 + failures);
            } else {
                QCOMPARE(t.windows.warnings, QStringList{StopCodeText(STOP_TIMEOUT, relay)});
                // Part 0 and then only failed tries: 4 failures on serial give 5 requests, 6 on
                // the relay give 7.
                QCOMPARE(t.sim().requestCount(), 1 + failures);
            }
            // Every failed try asked for part 1 again.
            const auto req = t.requests();
            // Index 0 is the good part 0, so the failed tries are at 1 up to the number of
            // failures.
            for (int i = 1; i <= failures; ++i)
                QCOMPARE(req[i], qMakePair(1, 1));
            // The budget is full again after either ending; otherwise the next transfer would
            // start with fewer tries.
            QCOMPARE(t.session().RetryCounter, relay ? 6 : 4);
        };
        if (relay) {
            RelayTransfer t;
            check(t);
        } else {
            SerialTransfer t;
            QVERIFY(t.ready());
            check(t);
        }
    }

    // A failed exchange costs one try and leaves the part counter alone; a good one moves the part
    // on and refills the budget.
    void retryKeepsThePart()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(t.com.RecicleCommand(TabLiveMonitoringOn, false));
        for (int i = 0; i < 3; ++i)
            t.com.Timer1Timer();
        // Parts 0, 1 and 2 are done, so the counter names the part to ask for next.
        QCOMPARE(int(t.session().PartCounter), 3);
        t.sim().injectFault(SimFaultPlan{SimFault::BadChecksum});
        t.com.Timer1Timer();
        QCOMPARE(int(t.session().PartCounter), 3);
        QCOMPARE(t.session().RetryCounter, 3);
        t.com.Timer1Timer();
        QCOMPARE(int(t.session().PartCounter), 4);
        // One good reply brings the counter from 3 back to 4: the budget is for failures in a row
        // on a part, not for the whole transfer.
        QCOMPARE(t.session().RetryCounter, 4);
        const auto req = t.requests();
        QCOMPARE(req[3], qMakePair(1, 3));
        QCOMPARE(req[4], qMakePair(1, 3));
        QVERIFY(t.runTransfer());
        QCOMPARE(t.windows.messages, QStringList{Success});
    }

    // The question is asked when the panel's model differs from that of the installation, also
    // when only one of them has a model. The image is 1 for a match and 2 wherever the question is
    // asked; the two rows with -1 have neither.
    void differentModel_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("modelText");
        QTest::newRow("same model") << 2 << QStringLiteral("MODEL Vorden") << false << false << true << 1
                                    << QStringLiteral("MODEL Vorden");
        QTest::newRow("other model, Yes") << 3 << QStringLiteral("MODEL Vorden") << true << true << true << 2
                                          << QString();
        QTest::newRow("other model, No") << 3 << QStringLiteral("MODEL Vorden") << true << false << false << 2
                                         << QString();
        QTest::newRow("panel without model, Yes") << 0 << QStringLiteral("MODEL Tarsel") << true << true << true << 2
                                                  << QStringLiteral("No aplica");
        QTest::newRow("neither has a model") << 0 << QString() << false << false << true << -1
                                             << QStringLiteral("No aplica");
        QTest::newRow("installation without model, No") << 1 << QString() << true << false << false << 2
                                                        << QStringLiteral("MODEL Tarsel");
        // Code 9 has no model behind it. The transfer neither asks nor stops, and the number
        // itself still appears in the ID field.
        QTest::newRow("panel code beyond the models") << 9 << QStringLiteral("MODEL Tarsel") << false << false << true
                                                      << -1 << QString();
    }
    void differentModel()
    {
        QFETCH(int, panel);
        QFETCH(QString, installation);
        QFETCH(bool, asks);
        QFETCH(bool, answer);
        QFETCH(bool, success);
        QFETCH(int, image);
        QFETCH(QString, modelText);
        SerialTransfer t(installation);
        QVERIFY(t.ready());
        setPanelModel(t.sim(), panel);
        t.windows.answer = answer;
        bool timerOffWhileAsking = false;
        // The timer has to be off while the box is open, because the box's event loop would
        // otherwise deliver ticks. The state is noted here, as it can't be seen after the answer.
        t.windows.onQuestion = [&](const QString &) {
            timerOffWhileAsking = !t.com.Timer1.isActive();
            return answer;
        };
        t.session().ServiceReadSequence[1] = 1;
        QVERIFY(t.run(TabServiceRead));
        QCOMPARE(t.windows.questions.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(t.windows.questions.first(),
                     QStringLiteral("Adventencia usted está usando una central diferente\r\n"
                                    "Previamente selecciondad para continuar en caso contrario?"));
            QVERIFY(timerOffWhileAsking);
        }
        QCOMPARE(t.windows.messages, success ? QStringList{Success} : QStringList());
        // The answer No is not a silent cancel: the transfer ends with a warning of its own and
        // without the success message.
        QCOMPARE(t.windows.warnings, success ? QStringList()
                                             : QStringList{QStringLiteral("La central es de otro modelo que la instalación.\r\n"
                                                                          "La transferencia se ha detenido.")});
        QCOMPARE(t.windows.statusImage, image);
        QCOMPARE(t.windows.status.value(4), QStringLiteral("ID:%1").arg(panel));
        QCOMPARE(t.windows.status.value(3), modelText);
        // The answer holds only until the transfer ends, so a later one asks again.
        QVERIFY(!t.session().PanelSystem.SystemConfirm);
        // The count is the same for Yes and No, since the models are compared only after the login
        // and all seven status parts.
        QCOMPARE(t.sim().requestCount(), 8);
    }

    // While Action4 is checked, the end code leads back to the start of the list instead of ending
    // the transfer. The user's Yes must last over these rounds, or the question would return with
    // each status reading.
    void acceptedModelIsNotAskedAgainWhileMonitoring()
    {
        SerialTransfer t(QStringLiteral("MODEL Vorden"));
        QVERIFY(t.ready());
        setPanelModel(t.sim(), 3);
        t.windows.answer = true;
        t.windows.action4Checked = true;
        QVERIFY(t.com.RecicleCommand(TabLiveMonitoringOn, false));
        // Three rounds of seven parts. Going round takes no tick of its own, so 21 ticks give 21
        // requests.
        for (int i = 0; i < 3 * 7; ++i)
            t.com.Timer1Timer();
        QVERIFY(t.com.TransferRunning());
        QCOMPARE(t.sim().requestCount(), 21);
        QCOMPARE(t.windows.questions.size(), 1);
        QVERIFY(t.session().PanelSystem.SystemConfirm);
        QCOMPARE(t.windows.statusImage, 2);
        QCOMPARE(t.com.LiveStatus().Updates, 3);
        // The editor stops monitoring: timer off, then the list 63 63.
        t.com.Timer1.stop();
        t.windows.action4Checked = false;
        QVERIFY(t.run(TabLiveMonitoringOff));
        QCOMPARE(t.windows.messages, QStringList{Success});
        // The list 63, 63 ends at once: the count stays at 21, and the ending clears the stored
        // answer.
        QCOMPARE(t.sim().requestCount(), 21);
        QVERIFY(!t.session().PanelSystem.SystemConfirm);
        QVERIFY(!t.windows.action4Checked);
    }

    void monitoringGoesBackToTheListsStart()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        t.windows.action4Checked = true;
        t.session().ServiceReadSequence[1] = 1;
        QVERIFY(t.com.RecicleCommand(TabServiceRead, false));
        // Eight ticks cover login and status; the ninth must be the login again, because the round
        // starts at the first entry of the list and not at the status.
        for (int i = 0; i < 9; ++i)
            t.com.Timer1Timer();
        QCOMPARE(t.requests(), loginAndStatus() << qMakePair(0, 0));
        // Monitoring would go on without end, so the test stops the timer itself instead of
        // waiting for the transfer.
        t.com.Timer1.stop();
    }

    void aTickNeverRunsInsideAnother()
    {
        SerialTransfer t(QStringLiteral("MODEL Vorden"));
        QVERIFY(t.ready());
        setPanelModel(t.sim(), 3);
        // Starts at -1 so that the comparison with 8 also proves that the question was asked.
        int during = -1;
        t.windows.onQuestion = [&](const QString &) {
            // A box's event loop delivering the timer: the tick does nothing.
            t.com.Timer1.start();
            t.com.Timer1Timer();
            t.com.Timer1Timer();
            during = t.sim().requestCount();
            return true;
        };
        t.session().ServiceReadSequence[1] = 1;
        QVERIFY(t.run(TabServiceRead));
        // The question comes inside the tick of the eighth request. Had one of the two nested
        // ticks done any work, the count would already be higher here.
        QCOMPARE(during, 8);
        QCOMPARE(t.sim().requestCount(), 8);
        QCOMPARE(t.windows.messages, QStringList{Success});
    }

    // The expected lines show parts counted from 1, one line per part, and the Ok mark on the last
    // part only. A write shows the same lines as a read.
    void progressOfOnePartAndSeveralPartSections_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("rw");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one part") << 5 << false << 29
                                  << QStringList{QStringLiteral("Configuración: Parametros varios part:  1  ........Ok")};
        QTest::newRow("two parts") << 3 << false << 2
                                   << QStringList{QStringLiteral("Configuración: Perifericos part:  1"),
                                                  QStringLiteral("Configuración: Perifericos part:  2  ........Ok")};
        QTest::newRow("two parts, write") << 3 << true << 2
                                          << QStringList{QStringLiteral("Configuración: Perifericos part:  1"),
                                                         QStringLiteral("Configuración: Perifericos part:  2  ........Ok")};
        // Section 49 has seven parts, so the lines are built in a loop and the Ok mark is added to
        // the last one.
        QStringList fpt;
        for (int p = 1; p <= 7; ++p)
            fpt << QStringLiteral("Configuración: Contact ID (4+2) part:  %1").arg(p);
        fpt.last() += QStringLiteral("  ........Ok");
        QTest::newRow("seven parts") << 10 << false << 49 << fpt;
    }
    void progressOfOnePartAndSeveralPartSections()
    {
        QFETCH(int, tab);
        QFETCH(bool, rw);
        QFETCH(int, section);
        QFETCH(QStringList, lines);
        // Keeps the bodies of the list's other sections in force to the end of the test. Without
        // them the run would stop at the first section that lacks one, possibly before the section
        // under test.
        std::vector<std::unique_ptr<ScopedSectionBody>> bodies;
        const std::vector<std::uint8_t> list = *CommandListFor(tab, false);
        for (int c : list)
            if (c >= 2 && c <= 62 && c != section)
                bodies.push_back(std::make_unique<ScopedSectionBody>(passBody(c)));
        SerialTransfer t;
        QVERIFY(t.ready());
        bool visibleDuring = false;
        bool closeRefused = false;
        codec::SectionBody b = passBody(section);
        auto during = [&](codec::SectionCall &) {
            // Remembers whether the dialog was visible in at least one call, as the body may be
            // called for several parts.
            visibleDuring = t.dlg.isVisible() || visibleDuring;
            // Tries to close the dialog in the middle of the transfer. A refusal means both that
            // close() returns false and that the dialog is still there.
            if (t.dlg.isVisible())
                closeRefused = !t.dlg.close() && t.dlg.isVisible();
        };
        // Both directions get the hook, since the rows cover reads and writes. It refers to local
        // variables, which have to outlive the run.
        b.read = during;
        b.write = during;
        ScopedSectionBody body(b);
        // A retry during the login leaves its line in the hidden dialog; showing it clears it.
        t.sim().injectFault(SimFaultPlan{SimFault::Silence});
        QVERIFY(t.run(tab, rw));
        QCOMPARE(t.windows.messages, QStringList{Success});
        QStringList got = t.lines();
        if (tab == 10) // other sections of the list come first
            got = got.filter(QStringLiteral("(4+2)"));
        QCOMPARE(got, lines);
        // Shown from the accepted login on, so every part sees it; a busy transfer
        // refuses to close it.
        QVERIFY(visibleDuring);
        QVERIFY(closeRefused);
        // The dialog goes away by itself at the end, and with the transfer over it no longer
        // refuses to close, as the last check on it shows.
        QVERIFY(!t.dlg.isVisible());
        QCOMPARE(t.dlg.ProgressBar1->maximum(), 62);
        QCOMPARE(t.dlg.ProgressBar2->value(), t.dlg.ProgressBar2->maximum());
        QVERIFY(t.dlg.close());
        const auto req = t.sim().requests();
        // Counts the section's requests and checks their parts on the way: they must come as 0, 1,
        // 2 and so on without gap or repeat, and the total must equal the section's part count.
        int seen = 0;
        for (const auto &r : req)
            if (r.command == section) {
                QCOMPARE(r.part, seen++);
                QCOMPARE(r.write, rw);
            }
        QCOMPARE(seen, codec::FindSection(section)->parts);
    }

    void sectionWithoutBodyStops_data()
    {
        QTest::addColumn<bool>("rw");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void sectionWithoutBodyStops()
    {
        QFETCH(bool, rw);
        // Takes the body of section 2 away for the length of this test, whatever is registered
        // otherwise; the HasSectionBody check below confirms it.
        ScopedSectionWithoutBody none(2);
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(!codec::HasSectionBody(2, rw));
        QVERIFY(t.run(3, rw));
        QCOMPARE(t.windows.warnings, QStringList{MissingSectionText(2, rw)});
        QVERIFY(t.windows.warnings.first().contains(QStringLiteral("2")));
        QVERIFY(t.windows.messages.isEmpty());
        // The missing body is noticed before the section's first part is requested, so the panel
        // sees only login and status.
        QCOMPARE(t.requests(), loginAndStatus());
        QCOMPARE(t.ended.at(0).at(0).toBool(), false);
        QVERIFY(!t.session().TransferBusy);
        // A stop in the middle of a list must close the port just as a normal end does.
        QVERIFY(t.session().SerialPort && !t.session().SerialPort->IsOpen());
    }

    void readAllStopsAtTheFirstSectionWithoutBody()
    {
        ScopedSectionBody two(passBody(2));
        ScopedSectionWithoutBody none(3);
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(t.run(TabReadAll));
        QCOMPARE(t.windows.warnings, QStringList{MissingSectionText(3, false)});
        // Login and status make 8, then the two parts of section 2. Section 3 adds none.
        QCOMPARE(t.sim().requestCount(), 8 + 2);
    }

    // Values between the end code 63 and the first stop code 250 are neither sections nor stops.
    // They must end the transfer with a warning that names the entry, not leave it ticking.
    void entriesThatCannotEnd_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("64") << 64;
        QTest::newRow("100") << 100;
        QTest::newRow("249") << 249;
    }
    void entriesThatCannotEnd()
    {
        QFETCH(int, entry);
        SerialTransfer t;
        QVERIFY(t.ready());
        t.session().ServiceReadSequence[1] = std::uint8_t(entry);
        QVERIFY(t.run(TabServiceRead));
        QCOMPARE(t.windows.warnings, QStringList{InvalidEntryText(entry)});
        QVERIFY(t.windows.messages.isEmpty());
        // Only the login, which comes before the bad entry, has been sent.
        QCOMPARE(t.sim().requestCount(), 1);
    }

    void listWithoutEndCode()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        // The end code is replaced by a second status entry, so the machine runs off the end of
        // the list.
        t.session().ServiceReadSequence = {0, 1, 1};
        QVERIFY(t.run(TabServiceRead));
        QCOMPARE(t.windows.warnings, QStringList{UnendedListText()});
        // One login and two full status readings of seven parts each, then the warning.
        QCOMPARE(t.sim().requestCount(), 15);
    }

    void listlessCommands()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        // Before any list: nothing to run, and it says so.
        QVERIFY(t.run(13));
        QCOMPARE(t.windows.warnings, QStringList{EmptyListText()});
        QCOMPARE(t.sim().requestCount(), 0);
        // After one: the same list again from its start.
        QVERIFY(t.run(TabLiveMonitoringOn));
        QVERIFY(t.run(15));
        QCOMPARE(t.windows.messages, (QStringList{Success, Success}));
        // Seven status parts for the monitoring run and seven more when tab 15 repeats its list.
        QCOMPARE(t.sim().requestCount(), 14);
    }

    void modelSkipsAndTheSectionThatNeedsAModel()
    {
        // Gives section 32 a body, so that the stop below can only come from the missing model and
        // not from a missing body.
        ScopedSectionBody s32(passBody(32));
        // The braces matter: with round brackets this line would declare a function that returns a
        // SerialTransfer.
        SerialTransfer t{QString()};
        QVERIFY(t.ready());
        // The panel has a model and the installation has none, so the question comes up; only a
        // Yes lets the run get past the status to the sections of interest.
        t.windows.answer = true;
        // 48 is skipped without an exchange for an installation without model.
        QVERIFY(t.run(14));
        QCOMPARE(t.windows.messages, QStringList{Success});
        QCOMPARE(t.sim().requestCount(), 8);
        // 32 would never complete: it stops at once.
        QVERIFY(t.run(9));
        QCOMPARE(t.windows.warnings, QStringList{SectionNeedsModelText(32)});
        // The count runs on over both transfers: 8 from the first, then login and status of the
        // second. Section 32 itself is not requested.
        QCOMPARE(t.sim().requestCount(), 16);
    }

    // The log can only be read, so a write run passes over section 50 and still succeeds: 8
    // requests and none of its 143 parts.
    void eventLogIsSkippedInAWrite()
    {
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(t.run(TabReadEventLog, true));
        QCOMPARE(t.windows.messages, QStringList{Success});
        QCOMPARE(t.sim().requestCount(), 8);
    }

    // The stop code depends on the section and not on the status byte: 29 gives 254 for both 0x01
    // and 0x83, while 56 gives 255 for both 0x83 and 0x80.
    void failedTableSectionStops_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("stop");
        QTest::newRow("refused part of 29") << 5 << 29 << 0x01 << 254;
        QTest::newRow("bad status in 29") << 5 << 29 << 0x83 << 254;
        QTest::newRow("bad status in 56") << 18 << 56 << 0x83 << 255;
        QTest::newRow("refused part of 56") << 18 << 56 << 0x80 << 255;
    }
    void failedTableSectionStops()
    {
        QFETCH(int, tab);
        QFETCH(int, section);
        QFETCH(int, status);
        QFETCH(int, stop);
        ScopedSectionBody body(passBody(section));
        SerialTransfer t;
        QVERIFY(t.ready());
        QVERIFY(t.com.RecicleCommand(tab, false));
        // Eight ticks use up login and status, so the injected reply meets the first part of the
        // section.
        for (int i = 0; i < 8; ++i)
            t.com.Timer1Timer();
        t.sim().injectFault(SimFaultPlan{SimFault::StatusReply, std::uint8_t(status)});
        QVERIFY(t.runTransfer());
        QCOMPARE(t.windows.warnings, QStringList{StopCodeText(std::uint8_t(stop), false)});
        // The ninth request is the refused one. A status reply that says no is final, unlike
        // silence or a bad checksum, which are tried again.
        QCOMPARE(t.sim().requestCount(), 9);
    }

    // Only the network and message sections end a failed exchange with the bad-packet text.
    void failedExchangeStopCodeBySection_data()
    {
        // Codes 52 and 56 are tested together with their neighbours 51 and 57, and with 2 and 62
        // as the ends of the section range, so a rule that takes in too many codes shows up.
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("stop");
        QTest::newRow("51") << 51 << 254;
        QTest::newRow("52") << 52 << 255;
        QTest::newRow("56") << 56 << 255;
        QTest::newRow("57") << 57 << 254;
        QTest::newRow("2") << 2 << 254;
        QTest::newRow("62") << 62 << 254;
    }
    void failedExchangeStopCodeBySection()
    {
        QFETCH(int, section);
        QFETCH(int, stop);
        ScopedSectionBody body(passBody(section));
        SerialTransfer t;
        QVERIFY(t.ready());
        // Replaces the whole list and leaves the status out, so a single tick is enough to reach
        // the section.
        t.session().ServiceReadSequence = {0, std::uint8_t(section), 63};
        QVERIFY(t.com.RecicleCommand(TabServiceRead, false));
        t.com.Timer1Timer(); // login
        t.sim().injectFault(SimFaultPlan{SimFault::StatusReply, 0x83});
        QVERIFY(t.runTransfer());
        QCOMPARE(t.windows.warnings, QStringList{StopCodeText(std::uint8_t(stop), false)});
        QCOMPARE(t.requests(), (QList<QPair<int, int>>{{0, 0}, {section, 0}}));
    }

    // The labels that do not follow the common pattern, as the progress list shows their last part.
    void irregularProgressLabels_data()
    {
        // The doubled colon, the missing or doubled space and the mixed spelling belong to the
        // expected texts and must stay. The number shown is also the section's part count, such as
        // 47 for section 52.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("last");
        QTest::newRow("14") << 14 << QStringLiteral("Configuración: Duración Pulso de Salida part::  1  ........Ok");
        QTest::newRow("15") << 15 << QStringLiteral("Configuración: Condic Función. Salidas part::  1  ........Ok");
        QTest::newRow("16") << 16 << QStringLiteral("Configuración: Enlace telefono salidas part::  1  ........Ok");
        QTest::newRow("30") << 30 << QStringLiteral("Configuración: Numeros telefónicospart:  3  ........Ok");
        QTest::newRow("51") << 51 << QStringLiteral("Configuración: Parametros de red  part:  7  ........Ok");
        QTest::newRow("52") << 52 << QStringLiteral("Configuración: Lista de mensajes  part:  47  ........Ok");
        QTest::newRow("56") << 56 << QStringLiteral("Configuration: Prioridad comunicación part:  1  ........Ok");
        QTest::newRow("62") << 62 << QStringLiteral("Configuration: Dispositivo Radio Zirel Parametros part:  80  ........Ok");
    }
    void irregularProgressLabels()
    {
        QFETCH(int, section);
        QFETCH(QString, last);
        ScopedSectionBody body(passBody(section));
        SerialTransfer t;
        QVERIFY(t.ready());
        t.session().ServiceReadSequence = {0, std::uint8_t(section), 63};
        QVERIFY(t.run(TabServiceRead));
        QCOMPARE(t.windows.messages, QStringList{Success});
        const QStringList got = t.lines();
        // Calling last() on an empty list is not allowed, so the test has to end here if no line
        // was shown.
        QVERIFY(!got.isEmpty());
        QCOMPARE(got.last(), last);
        // One login plus the section's parts, with no status in this list: section 52 gives 48
        // requests and section 62 gives 81.
        QCOMPARE(t.sim().requestCount(), 1 + codec::FindSection(section)->parts);
    }

    // The connection is lost after login and status, at the first part of section 29. This counts
    // as a refusal, whereas a connection missing at the login is reported as a timeout.
    void logoutFromTheFrameIsARefusal()
    {
        ScopedSectionBody body(passBody(29));
        RelayTransfer t;
        QVERIFY(t.com.RecicleCommand(5, false));
        for (int i = 0; i < 8; ++i)
            t.com.Timer1Timer();
        t.link->connected = false; // SENDFAULT: LOGOUT
        QVERIFY(t.runTransfer());
        QCOMPARE(t.windows.warnings, QStringList{StopCodeText(STOP_REFUSED, true)});
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a source file needs
// its generated code in the same translation unit.
TREMAVO_TEST(TstTransfer)
#include "tst_transfer.moc"
