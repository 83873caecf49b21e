// The start picture's fade, the login dialog and the start of the data module with
// the program's windows in their order.
#include "windows/RecordingDialogs.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "windows/editor/TForm6.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TPW.h"
#include "windows/shell/TSplash.h"
#include "windows/shell/TremavoShell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TstStartPicture : public QObject {
    Q_OBJECT
private slots:
    void fadesFrom254ByFiveThenHandsOverOnce()
    {
        TAboutBox about;
        int faded = 0;
        about.OnFaded = [&] { ++faded; };
        about.show();
        QCOMPARE(about.FadeValue(), 254);
        QVERIFY(about.Timer2.isActive());
        QCOMPARE(about.Timer2.interval(), 1500);
        QVERIFY(!about.Timer1.isActive());
        about.Timer2Timer();
        QVERIFY(!about.Timer2.isActive());
        QVERIFY(about.Timer1.isActive());
        QCOMPARE(about.Timer1.interval(), 1);
        QList<int> seen;
        int ticks = 0;
        while (faded == 0 && ticks < 100) {
            about.Timer1Timer();
            ++ticks;
            if (faded == 0)
                seen << about.FadeValue();
        }
        QCOMPARE(ticks, 51);
        QCOMPARE(seen.size(), 50);
        QCOMPARE(seen.first(), 249);
        QCOMPARE(seen.last(), 4);
        QCOMPARE(faded, 1);
        QVERIFY(!about.isVisible());
        QVERIFY(!about.Timer1.isActive());
        about.Timer1Timer(); // a late tick hands over nothing more
        QCOMPARE(faded, 1);
    }

    void theFadeRunsOnTheEventLoop()
    {
        TAboutBox about;
        bool faded = false;
        about.OnFaded = [&] { faded = true; };
        about.show();
        about.Timer2Timer();
        // The event loop keeps turning while it fades: the wait below sees it end.
        QTRY_VERIFY_WITH_TIMEOUT(faded, 10000);
    }

    void waitBoxOneAtATime()
    {
        TSplash first, second;
        QVERIFY(first.AvvioAttesa(nullptr, nullptr, QStringLiteral("Espere\rCONFIGURACIÓN EN PROCESO...")));
        QVERIFY(WaitForm);
        QCOMPARE(first.EtichettaAttesa->text(), QString("Espere\nCONFIGURACIÓN EN PROCESO..."));
        QCOMPARE(WaitForm->size(), QSize(300, 50));
        QVERIFY(!WaitForm->isEnabled());
        QVERIFY(!second.AvvioAttesa(nullptr, nullptr, QStringLiteral("otra")));
        QVERIFY(first.FineAttesa());
        QVERIFY(!WaitForm);
        QVERIFY(!first.FineAttesa());
    }
};

class TstLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        SetProgramFolder(m_dir->path());
        TIni make(SettingsFilePath()); // a new settings file: the built-in password
        QVERIFY(make.ok());
    }
    void cleanup() { SetProgramFolder(QString()); }

    void captions()
    {
        RecordingDialogs boxes;
        TPW pw;
        QCOMPARE(pw.windowTitle(), QString("Ovr for (VL-SERIES)"));
        QCOMPARE(pw.Label1->text(), QString("Ingrese contreseña"));
        QCOMPARE(pw.CheckBox1->text(), QString("Cambiar contraseña"));
        QCOMPARE(pw.Password->echoMode(), QLineEdit::Password);
        QCOMPARE(pw.size(), QSize(300, 150));
    }

    void wrongPasswordStays()
    {
        RecordingDialogs boxes;
        TPW pw;
        int started = 0;
        pw.StartDataModule = [&] { return ++started, true; };
        pw.show();
        pw.Password->setText(QStringLiteral("Qorvu"));
        pw.OKBtnClick();
        QCOMPARE(boxes.messages, QStringList{"message: Clave erronea"});
        QCOMPARE(started, 0);
        QVERIFY(pw.isVisible());
    }

    void enterLogsInAsOkDoes()
    {
        RecordingDialogs boxes;
        auto *pw = new TPW;
        int started = 0;
        pw->StartDataModule = [&] {
            started += WaitForm ? 1 : 100; // the wait box stands while the data module starts
            return true;
        };
        pw->show();
        pw->Password->setText(QStringLiteral("qorvu"));
        QTest::keyClick(pw, Qt::Key_Return);
        QCOMPARE(started, 1);
        QVERIFY(!WaitForm);
        QVERIFY(boxes.messages.isEmpty());
        QVERIFY(boxes.ended.isEmpty());
        QVERIFY(!pw->isVisible());
        delete pw;
    }

    void cancelEndsWithZero()
    {
        RecordingDialogs boxes;
        TPW pw;
        pw.CancelBtnClick();
        QCOMPARE(boxes.ended, QList<int>{0});
    }

    void aFailedStartEndsNonZero()
    {
        RecordingDialogs boxes;
        auto *pw = new TPW;
        pw->StartDataModule = [] { return false; };
        pw->Password->setText(QStringLiteral("qorvu"));
        pw->OKBtnClick();
        QCOMPARE(boxes.ended, QList<int>{1});
        QVERIFY(!WaitForm);
        delete pw;
    }

    void changePassword_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<QString>("passwordAfter");
        QTest::addColumn<int>("warnings");
        QTest::newRow("twice the same") << QList<std::optional<QString>>{QString("nueva"), QString("nueva")}
                                        << "nueva" << 0;
        QTest::newRow("cancel keeps the old")
            << QList<std::optional<QString>>{std::nullopt} << "qorvu" << 0;
        QTest::newRow("empty refused, then set")
            << QList<std::optional<QString>>{QString(), QString("otra"), QString("otra")} << "otra" << 1;
        QTest::newRow("mismatch asked again")
            << QList<std::optional<QString>>{QString("a1"), QString("a2"), QString("b"), QString("b")} << "b" << 1;
    }
    void changePassword()
    {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(QString, passwordAfter);
        QFETCH(int, warnings);
        RecordingDialogs boxes;
        for (const auto &a : answers)
            boxes.passwords.enqueue(a);
        auto *pw = new TPW;
        pw->StartDataModule = [] { return true; };
        pw->Password->setText(QStringLiteral("qorvu"));
        pw->CheckBox1->setChecked(true);
        pw->OKBtnClick();
        QCOMPARE(int(boxes.messages.filter(QStringLiteral("warning: ")).size()), warnings);
        QVERIFY(boxes.passwords.isEmpty());
        TIni ini(SettingsFilePath());
        QCOMPARE(ini.checkLogin(passwordAfter), TIni::LoginCheck::Accepted);
        // The file never holds the password itself.
        QFile raw(SettingsFilePath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.readAll().contains(passwordAfter.toLatin1()));
        delete pw;
    }

    void damagedPasswordRecordNamesTheFile()
    {
        {
            TIni ini(SettingsFilePath());
            QVERIFY(ini.WriteString(QStringLiteral("SECT3"), QStringLiteral("VALUE"), QStringLiteral("garbage")));
        }
        RecordingDialogs boxes;
        TPW pw;
        pw.StartDataModule = [] { return true; };
        pw.Password->setText(QStringLiteral("qorvu"));
        pw.OKBtnClick();
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(boxes.messages.first().startsWith("warning: "));
        QVERIFY(boxes.messages.first().contains(SettingsFileName));
        QVERIFY(!boxes.messages.first().contains(QStringLiteral("Clave erronea")));
    }
};

class TstShellStart : public QObject {
    Q_OBJECT
private slots:
    void windowsInTheirOrderAndANewDatabase()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        RecordingDialogs boxes;
        {
            TremavoShell shell;
            QVERIFY(shell.StartDataModule());
            QCOMPARE(shell.CreationOrder(),
                     QStringList({"Form_Anagrafica", "ComSet", "Form1", "SendingDlg", "TypeCentral", "Form6"}));
            QVERIFY(DM);
            QVERIFY(QFileInfo(DatabasePath).fileName().startsWith("LunvaroTemp"));
            QCOMPARE(shell.ShownDatabasePath(), DatabasePath);
            QVERIFY(QFile::exists(DatabasePath));
            QVERIFY(DM->AddDataSet(3).ok());
            const QString path = DatabasePath;
            QCOMPARE(shell.Shutdown(), 0);
            // The database was saved at the end, with the new installation.
            TDM reread;
            QVERIFY(reread.LoadFromFile(path));
            QCOMPARE(reread.CDSet_Tremavo->recordCount(), 1);
        }
        QVERIFY(!DM);
        SetProgramFolder(QString());
    }

    void theRelayPortBoxTakesOnlyAPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("refused");
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("above 65535") << "70000" << true;
        QTest::newRow("not a number") << "44x" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("a port") << "443" << false;
    }
    void theRelayPortBoxTakesOnlyAPort()
    {
        QFETCH(QString, port);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        RecordingDialogs boxes;
        {
            TremavoShell shell;
            QVERIFY(shell.StartDataModule());
            QVERIFY(DM->AddDataSet(1).ok()); // its panel identifier is empty: a good port gets as far as asking for it
            auto *box = Form6->findChild<QLineEdit *>(QStringLiteral("Edit3"));
            QVERIFY(box);
            QCOMPARE(box->text(), QString("443")); // from the settings
            box->setText(port);
            ComSetForm->show();
            ComSetForm->ComboBox1->setCurrentText(QStringLiteral("ADMINISTRACIÓN REMOTA"));
            ComSetForm->ConnectClick();
            QCOMPARE(boxes.messages.size(), 1);
            QCOMPARE(boxes.messages.first().contains(QStringLiteral("65535")), refused);
            QVERIFY(ComSetForm->Connect->isEnabled());
            QVERIFY(ComSetForm->isVisible());
            shell.Shutdown();
        }
        SetProgramFolder(QString());
    }

    void anUnreadableSettingIsNamedAtStart()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        {
            TIni make(SettingsFilePath());
            QVERIFY(make.ok());
        }
        // A hand edit: a value that no longer deciphers.
        QFile file(SettingsFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        const qsizetype at = text.indexOf("[SECT8]");
        QVERIFY(at >= 0);
        const qsizetype eq = text.indexOf('=', at);
        text.insert(eq + 1, "zz");
        QVERIFY(file.seek(0));
        QVERIFY(file.write(text) == text.size());
        file.close();
        RecordingDialogs boxes;
        {
            TremavoShell shell;
            QVERIFY(shell.StartDataModule());
            QCOMPARE(boxes.messages.filter("warning: ").size(), 1);
            QVERIFY(boxes.messages.first().contains("SECT8/"));
            shell.Shutdown();
        }
        SetProgramFolder(QString());
    }
};

TREMAVO_TEST(TstStartPicture)
TREMAVO_TEST(TstLogin)
TREMAVO_TEST(TstShellStart)
#include "tst_startlogin.moc"
