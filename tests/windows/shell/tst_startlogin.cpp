// The start picture's fade, the login dialog and the start of the data module with
// the program's windows in their order.
#include "model/ControlNames.h"
#include "windows/support/RecordingDialogs.h"
#include "windows/support/UserRun.h"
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
    // Drives both timers by calling their handlers, so the numbers don't depend on the clock. The
    // fade goes 254, 249, 244 and so on down to 4, and the next tick hides the window, stops
    // Timer1 and calls OnFaded.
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
        // Stands in for the end of the 1500 ms wait: the handler stops Timer2 and starts Timer1,
        // which does the fading.
        about.Timer2Timer();
        QVERIFY(!about.Timer2.isActive());
        QVERIFY(about.Timer1.isActive());
        QCOMPARE(about.Timer1.interval(), 1);
        QList<int> seen;
        int ticks = 0;
        // The limit of 100 ticks turns a fade that never ends into a failed count below instead of
        // an endless loop.
        while (faded == 0 && ticks < 100) {
            about.Timer1Timer();
            ++ticks;
            // The tick that hands over is counted but its value is not kept, so seen ends up one
            // shorter than ticks.
            if (faded == 0)
                seen << about.FadeValue();
        }
        // Fifty steps of five bring 254 to 4; a further step would pass zero, so tick 51 ends the
        // fade.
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

    // Only the opening wait is skipped here; the fade's own ticks come from the running Timer1,
    // which needs the event loop.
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
        QVERIFY(WaitForm());
        QCOMPARE(first.EtichettaAttesa->text(), QString("Espere\nCONFIGURACIÓN EN PROCESO..."));
        QCOMPARE(WaitForm()->size(), QSize(300, 50));
        QVERIFY(!WaitForm()->isEnabled());
        QVERIFY(!second.AvvioAttesa(nullptr, nullptr, QStringLiteral("otra")));
        QVERIFY(first.FineAttesa());
        QVERIFY(!WaitForm());
        QVERIFY(!first.FineAttesa());
    }
};

class TstLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    // Qt Test runs this before each test and each data row, so a password changed or damaged by
    // one of them never reaches the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The folder is set before the settings path is asked for, so that the file is made in the
        // temporary folder.
        SetProgramFolder(m_dir->path());
        TIni make(SettingsFilePath()); // a new settings file: the built-in password
        QVERIFY(make.ok());
    }
    // Runs after a failed test too. The temporary folder itself goes when the next init replaces
    // m_dir or the test object ends.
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

    // The text differs from the accepted password only in its capital letter, so this also shows
    // that case counts. After the message the dialog stays open and the data module is not
    // started.
    void wrongPasswordStays()
    {
        RecordingDialogs boxes;
        TPW pw;
        int started = 0;
        // The comma expression counts the call and still returns true, so a start made by mistake
        // would show in the count.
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
            started += WaitForm() ? 1 : 100; // the wait box stands while the data module starts
            return true;
        };
        pw->show();
        pw->Password->setText(QStringLiteral("qorvu"));
        QTest::keyClick(pw, Qt::Key_Return);
        QCOMPARE(started, 1);
        QVERIFY(!WaitForm());
        QVERIFY(boxes.messages.isEmpty());
        QVERIFY(boxes.ended.isEmpty());
        QVERIFY(!pw->isVisible());
        delete pw;
    }

    // RecordingDialogs keeps the exit code in its list instead of ending the program, which lets
    // the test read it.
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
        QVERIFY(!WaitForm());
        delete pw;
    }

    void changePassword_data()
    {
        // The answers are handed to the password questions in turn. A nullopt is a cancelled
        // question, while an empty string is a confirmed one with nothing typed.
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<QString>("passwordAfter");
        QTest::addColumn<int>("warnings");
        QTest::newRow("twice the same") << QList<std::optional<QString>>{QString("nueva"), QString("nueva")}
                                        << "nueva" << 0;
        QTest::newRow("cancel keeps the old")
            << QList<std::optional<QString>>{std::nullopt} << "qorvu" << 0;
        // The empty answer costs one question and one warning, with no repeat asked for it; the
        // two equal answers after it then set the password.
        QTest::newRow("empty refused, then set")
            << QList<std::optional<QString>>{QString(), QString("otra"), QString("otra")} << "otra" << 1;
        // The pair a1 and a2 differs, which gives one warning, and both questions are then put
        // again from the first.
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
        // The box only adds the change to the login: the present password still has to be typed
        // correctly in the dialog.
        pw->CheckBox1->setChecked(true);
        pw->OKBtnClick();
        QCOMPARE(int(boxes.messages.filter(QStringLiteral("warning: ")).size()), warnings);
        // An empty queue shows that all the prepared answers were asked for, so no row passes by
        // stopping early.
        QVERIFY(boxes.passwords.isEmpty());
        // A new TIni reads the file again, so the password is accepted from what was written to
        // disk and not from the dialog's memory.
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
            // The block ends this TIni before the login reads the settings, so the damaged value
            // is already in place.
            TIni ini(SettingsFilePath());
            QVERIFY(ini.WriteString(QStringLiteral("SECT3"), QStringLiteral("VALUE"), QStringLiteral("garbage")));
        }
        RecordingDialogs boxes;
        TPW pw;
        pw.StartDataModule = [] { return true; };
        pw.Password->setText(QStringLiteral("qorvu"));
        pw.OKBtnClick();
        // The typed password is the right one, so the user must be told about the damaged file and
        // not that the password is wrong.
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
            QVERIFY(shell.DM());
            QVERIFY(QFileInfo(DatabasePath).fileName().startsWith("LunvaroTemp"));
            QCOMPARE(shell.ShownDatabasePath(), DatabasePath);
            QVERIFY(QFile::exists(DatabasePath));
            QVERIFY(shell.DM()->AddDataSet(3).ok());
            const QString path = DatabasePath;
            QCOMPARE(shell.Shutdown(), 0);
            // The database was saved at the end, with the new installation.
            TDM reread;
            QVERIFY(reread.LoadFromFile(path));
            QCOMPARE(reread.CDSet_Tremavo->recordCount(), 1);
        }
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
            QVERIFY(shell.DM()->AddDataSet(1).ok()); // its panel identifier is empty: a good port gets as far as asking for it
            auto *box = shell.Form6()->findChild<QLineEdit *>(ctl::RelayPortEdit.toString());
            QVERIFY(box);
            QCOMPARE(box->text(), QString("443")); // from the settings
            box->setText(port);
            shell.ComSetForm()->show();
            shell.ComSetForm()->ComboBox1->setCurrentText(QStringLiteral("ADMINISTRACIÓN REMOTA"));
            shell.ComSetForm()->ConnectClick();
            QCOMPARE(boxes.messages.size(), 1);
            QCOMPARE(boxes.messages.first().contains(QStringLiteral("65535")), refused);
            QVERIFY(shell.ComSetForm()->Connect->isEnabled());
            QVERIFY(shell.ComSetForm()->isVisible());
            shell.Shutdown();
        }
        SetProgramFolder(QString());
    }

    void anUnreadableSettingIsNamedAtStart_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("named");
        // A hand edit: a value that no longer deciphers.
        QTest::newRow("a value that is not tokens") << false << "SECT8/";
        // A file cut inside a value: the tokens left would decipher to the code's first digit.
        QTest::newRow("the file cut inside a value") << true << "DEFAULTS/InstallerCode";
    }
    void anUnreadableSettingIsNamedAtStart()
    {
        QFETCH(bool, cut);
        QFETCH(QString, named);
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        {
            TIni make(SettingsFilePath());
            QVERIFY(make.ok());
        }
        QFile file(SettingsFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        if (cut) {
            const qsizetype at = text.indexOf("InstallerCode=");
            QVERIFY(at >= 0);
            text.truncate(at + qsizetype(sizeof "InstallerCode=") - 1 + 11);
            QVERIFY(text.endsWith("InstallerCode=$54$00$AA$0"));
        } else {
            const qsizetype at = text.indexOf("[SECT8]");
            QVERIFY(at >= 0);
            const qsizetype eq = text.indexOf('=', at);
            text.insert(eq + 1, "zz");
        }
        QVERIFY(file.resize(0));
        QVERIFY(file.write(text) == text.size());
        file.close();
        RecordingDialogs boxes;
        {
            TremavoShell shell;
            QVERIFY(shell.StartDataModule());
            QCOMPARE(boxes.messages.filter("warning: ").size(), 1);
            QVERIFY2(boxes.messages.first().contains(named), qPrintable(boxes.messages.first()));
            QCOMPARE(TIni(SettingsFilePath()).Defaults().InstallerCode, TIni::BuiltInDefaults().InstallerCode);
            shell.Shutdown();
        }
        SetProgramFolder(QString());
    }
};

// What the start does while the picture and the login are on screen: the settings and
// the database read, the windows made hidden over them; nothing shown, asked or written
// before the password is right, and after it the same as a start that did it all then.
class TstStartAhead : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    QString databaseOf(int installations, const QString &name)
    {
        const QString path = m_dir->filePath(name);
        TDM dm;
        for (int i = 0; i < installations; ++i)
            if (!dm.AddDataSet(i % 7 + 1))
                return {};
        const QString building = path + QStringLiteral(".new");
        if (!dm.SaveToFile(building))
            return {};
        QFile::remove(path);
        return QFile::rename(building, path) ? path : QString();
    }

    // A settings file naming the database.
    void useDatabase(const QString &path)
    {
        TIni ini(SettingsFilePath());
        QVERIFY(ini.setPathDatabase(path));
    }

    static bool waitForLogin(const TremavoShell &shell)
    {
        return QTest::qWaitFor([&] { return shell.PW() && shell.PW()->isVisible(); }, UserRun::LoginCapMs);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        SetProgramFolder(m_dir->path());
    }
    void cleanup()
    {
        SetProgramFolder(QString());
        m_dir.reset();
    }

    void windowsAreMadeHiddenWhileThePictureStands()
    {
        { TIni make(SettingsFilePath()); }
        useDatabase(databaseOf(2, QStringLiteral("two.cds")));
        RecordingDialogs boxes;
        UserRun run;
        run.shell = std::make_unique<TremavoShell>();
        run.about = std::make_unique<TAboutBox>();
        run.shell->Start(*run.about);
        QVERIFY(QTest::qWaitFor([&] { return run.shell->Form6() != nullptr; }, 10000));
        QVERIFY(run.about->isVisible());
        QVERIFY(run.about->Timer2.isActive()); // still standing
        QVERIFY(!run.shell->PW());
        for (QWidget *w : std::initializer_list<QWidget *>{run.shell->Form_Anagrafica(), run.shell->ComSetForm(), run.shell->Form6()})
            QVERIFY(w && !w->isVisible());
        QVERIFY(!run.shell->DM() || run.shell->DM()->CDSet_Tremavo->recordCount() == 2);
        QVERIFY(boxes.messages.isEmpty());
        QVERIFY(waitForLogin(*run.shell));
        QVERIFY(run.typePassword(QStringLiteral("qorvu"), true));
        QVERIFY(run.loggedIn());
        QCOMPARE(run.shell->CreationOrder(),
                 QStringList({"Form_Anagrafica", "ComSet", "Form1", "SendingDlg", "TypeCentral", "Form6"}));
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 2);
        QVERIFY(run.shell->Form6()->isVisible());
        QCOMPARE(run.shell->ShownDatabasePath(), m_dir->filePath(QStringLiteral("two.cds")));
        QVERIFY(boxes.messages.isEmpty());
    }

    // The rows read ahead are not kept when the file is no longer what was read, or the
    // settings name another one by the time the password is typed.
    void whatChangedBeforeTheLoginIsReadAgain_data()
    {
        QTest::addColumn<bool>("otherFile");
        QTest::newRow("the file replaced") << false;
        QTest::newRow("another file named") << true;
    }
    void whatChangedBeforeTheLoginIsReadAgain()
    {
        QFETCH(bool, otherFile);
        { TIni make(SettingsFilePath()); }
        const QString first = databaseOf(1, QStringLiteral("db.cds"));
        useDatabase(first);
        RecordingDialogs boxes;
        UserRun run;
        run.shell = std::make_unique<TremavoShell>();
        run.about = std::make_unique<TAboutBox>();
        run.shell->Start(*run.about);
        QVERIFY(QTest::qWaitFor([&] { return run.shell->Form6() != nullptr; }, 10000));
        QVERIFY(waitForLogin(*run.shell));
        if (otherFile)
            useDatabase(databaseOf(3, QStringLiteral("other.cds")));
        else
            QVERIFY(!databaseOf(3, QStringLiteral("db.cds")).isEmpty());
        QVERIFY(run.typePassword(QStringLiteral("qorvu"), false));
        QVERIFY(run.loggedIn());
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 3);
        QCOMPARE(run.shell->Form_Anagrafica()->findChild<QPushButton *>(QStringLiteral("Button_Elimina"))->isEnabled(), true);
        QCOMPARE(DatabasePath, otherFile ? m_dir->filePath(QStringLiteral("other.cds")) : first);
        QVERIFY(boxes.messages.isEmpty());
    }

    // A database that is refused is told of after the login, as ever, and a new one made.
    void aRefusedDatabaseIsToldOfOnlyAfterTheLogin()
    {
        { TIni make(SettingsFilePath()); }
        const QString bad = m_dir->filePath(QStringLiteral("bad.cds"));
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a database");
        }
        useDatabase(bad);
        RecordingDialogs boxes;
        UserRun run;
        run.shell = std::make_unique<TremavoShell>();
        run.about = std::make_unique<TAboutBox>();
        run.shell->Start(*run.about);
        QVERIFY(waitForLogin(*run.shell));
        QCoreApplication::processEvents();
        QVERIFY(boxes.messages.isEmpty());
        QVERIFY(!run.shell->Form6() || !run.shell->Form6()->isVisible());
        QVERIFY(run.typePassword(QStringLiteral("qorvu"), true));
        QVERIFY(run.loggedIn());
        QCOMPARE(boxes.messages, QStringList{QStringLiteral("message: ") + QString::fromUtf8(IncompatibleDatabaseMessage)});
        QVERIFY(QFileInfo(DatabasePath).fileName().startsWith(QStringLiteral("LunvaroTemp")));
        QCOMPARE(run.shell->DM()->CDSet_Tremavo->recordCount(), 0);
        QCOMPARE(run.shell->CreationOrder().size(), 6);
    }

    // The first start: no settings file is written before the login, whatever the user
    // does; the file the login makes holds a full-strength record.
    void theFirstStartWritesNothingBeforeTheLogin()
    {
        RecordingDialogs boxes;
        UserRun run;
        run.shell = std::make_unique<TremavoShell>();
        run.about = std::make_unique<TAboutBox>();
        run.shell->Start(*run.about);
        QVERIFY(waitForLogin(*run.shell));
        QTest::qWait(100);
        QVERIFY(!QFile::exists(SettingsFilePath()));
        QVERIFY(!run.shell->Form6());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        run.shell->PW()->Password->setText(QStringLiteral("qorvu2"));
        run.shell->PW()->OKBtnClick();
        QCOMPARE(boxes.messages, QStringList{"message: Clave erronea"});
        QVERIFY(run.typePassword(QStringLiteral("qorvu"), true));
        QVERIFY(run.loggedIn());
        TIni ini(SettingsFilePath());
        QVERIFY(ini.DBIni.Login.startsWith(QStringLiteral("pbkdf2-sha256$310000$")));
        QCOMPARE(ini.checkLogin(QStringLiteral("qorvu")), TIni::LoginCheck::Accepted);
        QCOMPARE(run.shell->CreationOrder().size(), 6);
    }
};

TREMAVO_TEST(TstStartPicture)
TREMAVO_TEST(TstLogin)
TREMAVO_TEST(TstShellStart)
TREMAVO_TEST(TstStartAhead)
#include "tst_startlogin.moc"
