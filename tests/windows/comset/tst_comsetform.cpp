// The connection window: its port list, the groups each choice shows, and the
// serial and relay connects against the simulated panel and the test relay.
#include "windows/support/RecordingDialogs.h"
#include "sim/Pty.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "link/ComSetHost.h"
#include "link/RelayTransport.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/widgets/DbEdit.h"
#include "transfer/TComSet.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/BoxTransferWindows.h"
#include "support/NewInstallation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Thirty-two hexadecimal digits in mixed case, the identifier with which the relay connect test
// gets through, where the short "ABC" is refused.
const QString kId = QStringLiteral("0123456789ABCDEF0123456789abcdef");

// Keeps blank entries and the order of the box, so a comparison also checks where the empty choice
// stands.
QStringList items(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// The window over a connection core and a data module with one installation.
struct Rig {
    QTemporaryDir dir;
    RecordingDialogs boxes;
    TDM dm;
    BoxTransferWindows windows;
    TComSet core;
    std::unique_ptr<TComSetForm> form;
    explicit Rig(QStringList ports = {})
    {
        SetProgramFolder(dir.path());
        testsupport::newInstallation(dm, 4);
        core.SetDataModule(&dm);
        core.SetWindows(&windows);
        TComSetForm::PortLister = [ports] { return ports; };
        form = std::make_unique<TComSetForm>(core);
    }
    ~Rig()
    {
        form.reset();
        TComSetForm::PortLister = {};
        core.Session().SerialPort.reset();
        SetProgramFolder(QString());
    }
    void choose(const QString &text) { form->ComboBox1->setCurrentText(text); }
};

} // namespace

class TstComSetForm : public QObject {
    Q_OBJECT
private slots:
    void portListAndCaptions()
    {
        Rig r({"/dev/ttyS3", "/dev/ttyUSB0"});
        // The blank choice comes first, the ports keep the lister's order and the relay entry
        // closes the list: two ports give four entries.
        QCOMPARE(items(*r.form->ComboBox1), QStringList({"", "/dev/ttyS3", "/dev/ttyUSB0", "ADMINISTRACIÓN REMOTA"}));
        QCOMPARE(r.form->windowTitle(), QString("Ovr for (VL-SERIES) "));
        QCOMPARE(r.form->size(), QSize(304, 311));
        QCOMPARE(r.form->Label1->text(), QString("Conexion"));
        QCOMPARE(r.form->Label4->text(), QString("CODIGO TECNICO"));
        QCOMPARE(r.form->Label3->text(), QString("CODIGO ADMINISTRADOR"));
        QCOMPARE(r.form->Label6->text(), QString("INTERVAL TIME:  5 sec."));
        QVERIFY(r.form->Slow->isChecked());
        QVERIFY(r.form->DBEdit2->isHiddenInput());
        QVERIFY(r.form->DBEdit3->isHiddenInput());
    }

    void groupsPerChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("relay");
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("a serial port") << "/dev/ttyS3" << true << false;
        // This path is not among the rig's ports, so the serial group has to follow from the text
        // and not from a match in the list.
        QTest::newRow("a typed device path") << "/dev/pts/9" << true << false;
        QTest::newRow("the relay") << "ADMINISTRACIÓN REMOTA" << false << true;
    }
    void groupsPerChoice()
    {
        QFETCH(QString, choice);
        QFETCH(bool, serial);
        QFETCH(bool, relay);
        Rig r({"/dev/ttyS3"});
        // isVisible() is true for a child only when its window is shown as well; without this the
        // rows that expect a visible group would fail.
        r.form->show();
        // Starts each row with the relay groups showing, so the empty and serial rows prove that a
        // change of choice hides them again.
        r.choose(QStringLiteral("ADMINISTRACIÓN REMOTA"));
        r.choose(choice);
        QCOMPARE(r.form->GroupBox3->isVisible(), serial);
        QCOMPARE(r.form->GroupBox4->isVisible(), relay);
        QCOMPARE(r.form->GroupBox2->isVisible(), relay);
        QVERIFY(r.form->Connect->isEnabled());
        // The core uses the choice as it is now, before any OK.
        QCOMPARE(r.core.LinkChoice(), choice);
    }

    void timeoutFromTheSettingsAndBack()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        {
            TIni ini(SettingsFilePath());
            QVERIFY(ini.setTimeout(320));
        }
        {
            Rig r;
            // Rig changed folders: give it the same settings.
            TIni ini(SettingsFilePath());
            QVERIFY(ini.setTimeout(320));
            // The rig built its form before 320 was in the file, so a second one is needed to read
            // it. The new form is complete before the assignment destroys the old one, so nothing
            // the old one does on its way out can alter what was read.
            r.form = std::make_unique<TComSetForm>(r.core);
            QCOMPARE(r.form->ScrollBar1->value(), 320);
            QCOMPARE(r.form->Label2->text(), QString("TIME OUT:  320 ms"));
            QCOMPARE(r.core.TimeoutBar(), 320);
            r.core.SetTimeoutBar(210); // the automatic time-out moves the bar
            QCOMPARE(r.form->ScrollBar1->value(), 210);
            // The value is read back from the file through a new TIni once the window is gone, so
            // 210 must have been saved by then and not just held in the bar.
            r.form.reset();
            QCOMPARE(TIni(SettingsFilePath()).Timeout(), 210);
        }
    }

    void serialConnectOpensThePort()
    {
        sim::PtyPanel panel;
        QVERIFY2(panel.ok(), qPrintable(panel.error()));
        Rig r;
        r.form->show();
        r.choose(panel.devicePath());
        r.form->Fast->setChecked(true);
        r.form->ConnectClick();
        QVERIFY(r.core.Session().SerialPort);
        QVERIFY(r.core.Session().SerialPort->IsOpen());
        QVERIFY(!r.form->isVisible());
        QVERIFY(r.boxes.messages.isEmpty());
    }

    void serialConnectToNoPortShowsItsError()
    {
        Rig r;
        r.form->show();
        r.choose(QStringLiteral("/dev/no-such-port-here"));
        r.form->ConnectClick();
        QVERIFY(!r.core.Session().SerialPort);
        QCOMPARE(r.boxes.messages.size(), 1);
        QVERIFY(!r.form->isVisible()); // the window closes anyway
    }

    void relayWithAShortIdentifierSaysOnlyThat()
    {
        testsupport::TestRelay relay;
        Rig r;
        r.form->show();
        // The identifier is a field of the installation's record, so it is changed as a user's
        // edit would be: edit, set, post.
        r.dm.CDSet_Tremavo->edit();
        r.dm.CDSet_Tremavo_Net_IDCode->setAsString(QStringLiteral("ABC"));
        r.dm.CDSet_Tremavo->post();
        r.choose(QStringLiteral("ADMINISTRACIÓN REMOTA"));
        r.form->ConnectClick();
        QCOMPARE(r.boxes.messages, QStringList{"message: Ingrese el dato del panel"});
        // Unlike a failed serial open, a refused identifier keeps the window open with its button
        // enabled, so the entry can be corrected.
        QVERIFY(r.form->isVisible());
        QVERIFY(r.form->Connect->isEnabled());
        QCOMPARE(relay.sessions(), 0);
    }

    void relayConnectThenSerialDropsIt()
    {
        testsupport::TestRelay relay;
        sim::PtyPanel panel;
        Rig r;
        {
            TIni ini(SettingsFilePath());
            QVERIFY(ini.WriteString(QStringLiteral("RELAY"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1")));
            QVERIFY(ini.WriteInteger(QStringLiteral("RELAY"), QStringLiteral("PORT"), relay.port()));
            QVERIFY(ini.WriteString(QStringLiteral("RELAY"), QStringLiteral("CAFILE"), relay.caFile()));
        }
        r.form->show();
        r.dm.CDSet_Tremavo->edit();
        r.dm.CDSet_Tremavo_Net_IDCode->setAsString(kId);
        r.dm.CDSet_Tremavo->post();
        r.choose(QStringLiteral("ADMINISTRACIÓN REMOTA"));
        r.form->ConnectClick();
        QVERIFY2(r.core.CloudSocket(), qPrintable(r.boxes.messages.join('|')));
        QVERIFY(r.core.CloudSocket()->IsConnected());
        QVERIFY(!r.form->isVisible());
        QVERIFY(relay.waitForSessions(1));

        r.form->show();
        r.choose(panel.devicePath());
        r.form->ConnectClick();
        QVERIFY(r.core.CloudSocket());                 // the client object stays
        QVERIFY(!r.core.CloudSocket()->IsConnected()); // its session does not
        QVERIFY(r.core.Session().SerialPort && r.core.Session().SerialPort->IsOpen());
    }
};

TREMAVO_TEST(TstComSetForm)
#include "tst_comsetform.moc"
