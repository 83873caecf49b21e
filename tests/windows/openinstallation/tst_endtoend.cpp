// The program as a user meets it: an installation opened from the registry, values
// changed on several pages, everything sent to a simulated panel over the serial
// line or the relay, a fresh installation of the same model that receives
// everything back, and the database file as it was left once the program has
// ended and started again.
#include "windows/editorwindow/EditorProgram.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "link/RelayTransport.h"
#include "model/SharedState.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/EventLogRules.h"
#include "windows/editor/TForm6.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TTypeCentral.h"

#include <QComboBox>
#include <QAction>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

const QString RelayChoice = QStringLiteral("ADMINISTRACIÓN REMOTA");

struct Values {
    QString zoneEntryTime, user, phone;
    bool operator==(const Values &) const = default;
};

Values current()
{
    DM->CDSet_Ingressi->first();
    DM->CDSet_Utenti->first();
    DM->CDSet_Phone->first();
    return {DM->CDSet_Ingressi_TimeInIngresso->asString(), DM->CDSet_Utenti_Nome->asString(),
            DM->CDSet_Phone_Tel->asString()};
}

void change(ds::DataSet &table, ds::Field &field, const QString &text)
{
    table.first();
    table.edit();
    field.setAsString(text);
    table.post();
}

// Chooses the relay in the connection window for the current installation and connects.
bool connectRelay(EditorProgram &p, testsupport::TestRelay &relay)
{
    {
        TIni ini(SettingsFilePath());
        ini.WriteString(QStringLiteral("RELAY"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
        ini.WriteInteger(QStringLiteral("RELAY"), QStringLiteral("PORT"), relay.port());
        ini.WriteString(QStringLiteral("RELAY"), QStringLiteral("CAFILE"), relay.caFile());
    }
    // The relay's host and port, typed into the editor's relay boxes as a user does.
    auto *host = Form6 ? Form6->findChild<QLineEdit *>(QStringLiteral("Edit2")) : nullptr;
    auto *port = Form6 ? Form6->findChild<QLineEdit *>(QStringLiteral("Edit3")) : nullptr;
    if (!host || !port)
        return false;
    host->setText(QStringLiteral("127.0.0.1"));
    port->setText(QString::number(relay.port()));
    DM->CDSet_Tremavo->edit();
    DM->CDSet_Tremavo_Net_IDCode->setAsString(QStringLiteral("0123456789ABCDEF0123456789abcdef"));
    DM->CDSet_Tremavo->post();
    ComSetForm->show();
    ComSetForm->ComboBox1->setCurrentText(RelayChoice);
    ComSetForm->ConnectClick();
    if (!ComSet->CloudSocket() || !ComSet->CloudSocket()->IsConnected()) {
        qWarning() << p.boxes.messages;
        return false;
    }
    return true;
}

bool succeeded(EditorProgram &p)
{
    p.tick(4000);
    return !ComSet->TransferRunning() && p.boxes.messages.contains(QStringLiteral("message: Operación exitosa"));
}

} // namespace

class TstEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void sendAllThenReceiveAllIntoAFreshInstallation_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("relay");
        QTest::newRow("Vordenplus, serial line") << 3 << false;
        QTest::newRow("Doltam, serial line") << 6 << false;
        QTest::newRow("Tarsel, relay") << 1 << true;
        QTest::newRow("DoltamGPRS, relay") << 7 << true;
    }
    void sendAllThenReceiveAllIntoAFreshInstallation()
    {
        QFETCH(int, model);
        QFETCH(bool, relay);
        std::unique_ptr<testsupport::TestRelay> server;
        EditorProgram p(model, EditorProgram::OpenedFromRegistry);
        if (relay) {
            server = std::make_unique<testsupport::TestRelay>();
            QVERIFY(connectRelay(p, *server));
        } else {
            QVERIFY(p.connectPanel());
        }
        TForm6 &e = p.editor();
        // The zones, users and telephone pages.
        change(*DM->CDSet_Ingressi, *DM->CDSet_Ingressi_TimeInIngresso, QStringLiteral("45"));
        change(*DM->CDSet_Utenti, *DM->CDSet_Utenti_Nome, QStringLiteral("ANA"));
        change(*DM->CDSet_Phone, *DM->CDSet_Phone_Tel, QStringLiteral("911223344"));
        const Values sent = current();
        // The simulated panel names no model of ours: the user goes on with it.
        p.boxes.answers.enqueue(true);
        e.Action6Execute();
        QVERIFY2(succeeded(p), qPrintable(p.boxes.messages.join(" | ")));

        // A fresh installation of the same model, made and opened in the registry.
        TypeCentral->ComboBox1->setCurrentIndex(model);
        Form_Anagrafica->Button_CreaClick();
        QCOMPARE(DM->CDSet_Tremavo->recordCount(), 2);
        QCOMPARE(DM->GetSystemType(), model);
        Form_Anagrafica->Button_OkClick();
        QVERIFY(current() != sent);
        if (relay) {
            // Opening drops the relay session and asks for a connection again.
            QVERIFY(!ComSet->CloudSocket()->IsConnected());
            QCOMPARE(ComSetForm->ComboBox1->currentIndex(), 0);
            QCOMPARE(ComSetForm->ComboBox1->currentText(), QString());
            QVERIFY(connectRelay(p, *server));
        }
        p.boxes.messages.clear();
        p.boxes.answers.enqueue(true);
        p.boxes.answers.enqueue(true);
        e.Action5Execute();
        QVERIFY2(succeeded(p), qPrintable(p.boxes.messages.join(" | ")));
        QCOMPARE(current().zoneEntryTime, sent.zoneEntryTime);
        QCOMPARE(current().user, sent.user);
        QCOMPARE(current().phone, sent.phone);

        // The event log's CSV export, through the save dialog.
        const QString csv = p.dir.filePath(QStringLiteral("eventos"));
        p.boxes.files.enqueue(csv);
        e.Action22->trigger();
        QFile exported(csv + QStringLiteral(".csv"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray bytes = exported.readAll();
        QVERIFY(bytes.startsWith("N\xB0;TIPO DE EVENTO;DESCRIPCI\xD3N DEL EVENTO;OBJECTO;LEIDO;FECHA/HORA;\r\n"));
        QCOMPARE(bytes, eventlog::CsvBytes(*DM->CDSet_Log));

        // Quit (the database is saved) and start again: both installations are there.
        p.panel.reset();
        SerialPort.reset();
        QCOMPARE(p.shell->Shutdown(), 0);
        p.shell.reset();
        p.shell = std::make_unique<TremavoShell>();
        QVERIFY(p.shell->StartDataModule());
        QCOMPARE(DM->CDSet_Tremavo->recordCount(), 2);
        DM->CDSet_Tremavo->last();
        QCOMPARE(DM->GetSystemType(), model);
        QCOMPARE(current(), sent);
        DM->CDSet_Tremavo->first();
        QCOMPARE(current(), sent);
    }

    // Without a relay client the connection choice survives opening an installation.
    void openingKeepsASerialChoiceWhenTheRelayWasNeverUsed()
    {
        EditorProgram p(3, EditorProgram::OpenedFromRegistry);
        testsupport::PtyPanel panel;
        if (ComSetForm->ComboBox1->findText(panel.devicePath()) < 0)
            ComSetForm->ComboBox1->addItem(panel.devicePath());
        ComSetForm->ComboBox1->setCurrentIndex(ComSetForm->ComboBox1->findText(panel.devicePath()));
        const int chosen = ComSetForm->ComboBox1->currentIndex();
        QVERIFY(chosen > 0);
        Form_Anagrafica->Button_OkClick();
        QVERIFY(!ComSet->CloudSocket());
        QCOMPARE(ComSetForm->ComboBox1->currentIndex(), chosen);
    }
};

TREMAVO_TEST(TstEndToEnd)
#include "tst_endtoend.moc"
