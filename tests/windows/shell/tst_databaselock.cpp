// The program and its database file: it holds the file's lock while it has it open
// (the tool is refused, and the lock moves with an import), it respects a lock the
// tool holds (start, import, export, "New Conf."), and a save that fails on the way
// out keeps the program open with every edit and the file as it was.
#include "windows/support/RecordingDialogs.h"
#include "windows/support/StartedProgram.h"
#include "support/HeldDatabase.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"
#include "model/DatabaseLock.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "model/Vocabulary.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"
#include "support/NewInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

const model::Vocabulary &words() { return model::Vocabulary::Get(); }

} // namespace

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

testsupport::ProgramRun tool(const QStringList &args)
{
    return testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), args);
}

int installationsIn(const QString &path)
{
    TDM dm;
    return dm.LoadFromFile(path) ? dm.CDSet_Tremavo->recordCount() : -1;
}

// The first line of a lock file: the holder's process id.
QByteArray holderOf(const QString &database)
{
    QFile f(model::DatabaseLock::lockFileOf(database));
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
}

QByteArray ourPid()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}

QStringList temporariesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*unfinished-save*")}, QDir::AllEntries | QDir::Hidden);
}

// A started program in a folder of its own, `installations` saved in its database.
struct Program : StartedProgram {
    explicit Program(int installations = 0) : StartedProgram(installations)
    {
        if (!shell->DM()->SaveToFile(DatabasePath))
            qFatal("the database was not saved");
    }
};

// Files of this process grow no larger than `bytes`, as on a full disk: a write past
// it fails with EFBIG instead of a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { lift(); }
    void lift()
    {
        if (m_lifted)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
        m_lifted = true;
    }

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_lifted = false;
};

} // namespace

class TstProgramLock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString program = testsupport::builtProgram(QStringLiteral("tremavo-tool"));
        if (!QFile::exists(program))
            QFAIL(qPrintable(QStringLiteral("%1 is not built").arg(program)));
    }

    // The tool's change is refused while the program has the file open, instead of
    // being written over by the program's save on exit.
    void theProgramsLockRefusesTheTool()
    {
        Program p(1);
        const QString db = DatabasePath;
        const QByteArray before = bytesOf(db);
        QCOMPARE(holderOf(db), ourPid());
        const QString lockFile = model::DatabaseLock::lockFileOf(db);
        QCOMPARE(QFile::permissions(lockFile) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const testsupport::ProgramRun refused = tool({QStringLiteral("add-installation"), db, QStringLiteral("5")});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.err, QStringLiteral("tremavo-tool: %1: open in the program (process %2); nothing written\n")
                                  .arg(db)
                                  .arg(QCoreApplication::applicationPid())
                                  .toUtf8());
        QCOMPARE(bytesOf(db), before);

        QVERIFY(p.shell->DM()->AddDataSet(3).ok());
        QCOMPARE(p.shell->Shutdown(), std::optional<int>(0));
        QCOMPARE(installationsIn(db), 2);
        QVERIFY(!QFile::exists(model::DatabaseLock::lockFileOf(db)));
        // The program gone, the tool goes through.
        QCOMPARE(tool({QStringLiteral("add-installation"), db, QStringLiteral("5")}).exitCode, 0);
        QCOMPARE(installationsIn(db), 3);
    }

    void aSecondProgramOnTheSameDatabaseIsRefused()
    {
        Program p(1);
        const QString db = DatabasePath;
        TDM second;
        const TDMResult r = second.DataModuleCreate();
        QVERIFY(!r.ok());
        QCOMPARE(r.message(), QStringLiteral("La base de datos %1 está abierta en otra copia del programa (proceso %2).")
                                  .arg(db)
                                  .arg(QCoreApplication::applicationPid()));
        QCOMPARE(DatabasePath, db);
        QCOMPARE(holderOf(db), ourPid());
    }

    void theProgramRespectsAToolsLock_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("start") << "start";
        QTest::newRow("Import DB") << "import";
        QTest::newRow("Export DB") << "export";
        QTest::newRow("New Conf.") << "new conf";
    }
    void theProgramRespectsAToolsLock()
    {
        QFETCH(QString, action);
        QTemporaryDir elsewhere;
        const QString held = elsewhere.filePath(QStringLiteral("tienda.cds"));
        QCOMPARE(tool({QStringLiteral("add-installation"), QStringLiteral("--create"), held, QStringLiteral("2")}).exitCode, 0);
        const QByteArray before = bytesOf(held);
        testsupport::HeldDatabase holder;
        QVERIFY(holder.start(held, 1, model::DatabaseLock::lockFileOf(held)));
        const QString refusal =
            QStringLiteral("La base de datos %1 está en uso por tremavo-tool (proceso %2).").arg(held).arg(holder.pid());

        if (action == u"start") {
            QTemporaryDir dir;
            SetProgramFolder(dir.path());
            TIni(SettingsFilePath()).setPathDatabase(held);
            RecordingDialogs boxes;
            {
                TremavoShell shell;
                QVERIFY(!shell.StartDataModule());
                QVERIFY(!shell.DM());
            }
            QCOMPARE(boxes.messages, QStringList{QStringLiteral("message: ") + refusal});
            // Refused, not replaced by a new database.
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.cds")}), QStringList());
            SetProgramFolder(QString());
        } else {
            Program p(3);
            const QString inUse = DatabasePath;
            p.boxes.files.enqueue(held);
            if (action == u"import")
                p.shell->Form_Anagrafica()->Action2ExecuteImport();
            else if (action == u"export")
                p.shell->Form_Anagrafica()->Action4ExecuteExport();
            else
                p.shell->Form_Anagrafica()->Action3ExecuteNewConfig();
            QCOMPARE(p.boxes.messages, QStringList{QStringLiteral("warning: ") + refusal});
            QCOMPARE(DatabasePath, inUse);
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 3);
            QCOMPARE(holderOf(inUse), ourPid());
        }
        QCOMPARE(bytesOf(held), before);
        QCOMPARE(holderOf(held), QByteArray::number(holder.pid()));
    }

    // Import makes another file the database in use: the lock goes with it.
    void theLockMovesWithAnImport()
    {
        Program p(1);
        const QString first = DatabasePath;
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath(QStringLiteral("otra.cds"));
        QCOMPARE(tool({QStringLiteral("add-installation"), QStringLiteral("--create"), chosen, QStringLiteral("4")}).exitCode, 0);
        p.boxes.files.enqueue(chosen);
        p.shell->Form_Anagrafica()->Action2ExecuteImport();
        QCOMPARE(p.boxes.messages, QStringList());
        const QString copied = QDir(p.dir.path()).filePath(QStringLiteral("otra.cds"));
        QCOMPARE(DatabasePath, copied);
        QCOMPARE(holderOf(copied), ourPid());
        QVERIFY(!QFile::exists(model::DatabaseLock::lockFileOf(first)));
        QVERIFY(!QFile::exists(model::DatabaseLock::lockFileOf(chosen)));
        QCOMPARE(tool({QStringLiteral("add-installation"), first, QStringLiteral("1")}).exitCode, 0);
        QCOMPARE(tool({QStringLiteral("add-installation"), chosen, QStringLiteral("1")}).exitCode, 0);
        QCOMPARE(tool({QStringLiteral("add-installation"), copied, QStringLiteral("1")}).exitCode, 1);
    }
};

class TstExitSave : public QObject {
    Q_OBJECT
private slots:
    // Leaving through the editor's close box or the empty registry's, with the database
    // on a full disk: the program says why and stays, with the session's edits, the
    // file as it was and its lock; once there is room, leaving again saves and ends.
    void aFailedSaveOnExitKeepsTheProgramOpen_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<int>("installations");
        QTest::newRow("the editor's close box") << true << 2;
        QTest::newRow("the registry's close box, no installation") << false << 0;
    }
    void aFailedSaveOnExitKeepsTheProgramOpen()
    {
        QFETCH(bool, editor);
        QFETCH(int, installations);
        Program p(installations);
        const QString db = DatabasePath;
        const QByteArray before = bytesOf(db);
        QWidget *window = editor ? static_cast<QWidget *>(p.shell->Form6()) : static_cast<QWidget *>(p.shell->Form_Anagrafica());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (editor)
            QVERIFY(p.shell->DM()->AddDataSet(3).ok()); // this session's work, not in the file yet
        const int inMemory = p.shell->DM()->CDSet_Tremavo->recordCount();
        auto leave = [&] {
            if (!editor)
                p.boxes.answers.enqueue(true); // "Desea salir?"
            window->close();
        };

        FileSizeLimit full(rlim_t(before.size()) - 1);
        leave();
        const QStringList saveFailed = p.boxes.messages.filter(QStringLiteral("No se pudo guardar la base de datos"));
        QCOMPARE(saveFailed.size(), 1);
        QVERIFY2(saveFailed.first().startsWith(QStringLiteral("message: No se pudo guardar la base de datos %1: ").arg(db)),
                 qPrintable(saveFailed.first()));
        QVERIFY2(saveFailed.first().endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(saveFailed.first()));
        QCOMPARE(p.boxes.ended, QList<int>());
        QVERIFY(window->isVisible());
        QVERIFY(p.shell->DM() && p.shell->DM()->CDSet_Tremavo->isActive());
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), inMemory);
        QCOMPARE(bytesOf(db), before);
        QCOMPARE(temporariesIn(p.dir.path()), QStringList());
        QCOMPARE(holderOf(db), ourPid());
        if (editor)
            QVERIFY(!words().InputFunctionList.IsEmpty()); // the editor's lists stay with it
        // Leaving again on the full disk fails the same way.
        leave();
        QCOMPARE(p.boxes.ended, QList<int>());
        QVERIFY(window->isVisible());
        QCOMPARE(bytesOf(db), before);

        full.lift();
        leave();
        QCOMPARE(p.boxes.ended, QList<int>{0});
        QCOMPARE(installationsIn(db), inMemory);
        QVERIFY(!QFile::exists(model::DatabaseLock::lockFileOf(db)));
    }

    // The registry saves the database before an import replaces what it holds: a save
    // that fails stops the import, and nothing of the session is lost.
    void aFailedSaveBeforeAnImportKeepsTheDatabase()
    {
        Program p(2);
        const QString db = DatabasePath;
        const QByteArray before = bytesOf(db);
        QVERIFY(p.shell->DM()->AddDataSet(4).ok());
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath(QStringLiteral("otra.cds"));
        QCOMPARE(tool({QStringLiteral("add-installation"), QStringLiteral("--create"), chosen, QStringLiteral("1")}).exitCode, 0);
        {
            FileSizeLimit full(rlim_t(before.size()) - 1);
            p.boxes.files.enqueue(chosen);
            p.shell->Form_Anagrafica()->Action2ExecuteImport();
        }
        QCOMPARE(p.boxes.messages.size(), 1);
        QVERIFY2(p.boxes.messages.first().startsWith(QStringLiteral("warning: ")), qPrintable(p.boxes.messages.first()));
        QVERIFY(p.boxes.messages.first().endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(DatabasePath, db);
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 3);
        QCOMPARE(bytesOf(db), before);
        QCOMPARE(holderOf(db), ourPid());
        QVERIFY(!QFile::exists(model::DatabaseLock::lockFileOf(chosen)));
        QCOMPARE(p.shell->Shutdown(), std::optional<int>(0));
        QCOMPARE(installationsIn(db), 3);
    }

    // With the database's own folder gone, the program stays open after the failed
    // exit save, and "Export DB" still writes every edit elsewhere.
    void anExportKeepsWhatTheDatabaseCouldNot()
    {
        Program p(1);
        const QString db = DatabasePath;
        const QByteArray before = bytesOf(db);
        QVERIFY(p.shell->DM()->AddDataSet(6).ok());
        p.shell->Form6()->show();
        const QString moved = p.dir.path() + QStringLiteral("-moved");
        QVERIFY(QDir().rename(p.dir.path(), moved));
        QVERIFY(!p.shell->Form6()->close());
        QCOMPARE(p.boxes.ended, QList<int>());
        QVERIFY(p.shell->Form6()->isVisible());

        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath(QStringLiteral("copia.cds"));
        p.boxes.messages.clear();
        p.boxes.files.enqueue(copy);
        p.shell->Form_Anagrafica()->Action4ExecuteExport();
        QCOMPARE(installationsIn(copy), 2);
        QVERIFY(!QFile::exists(model::DatabaseLock::lockFileOf(copy)));
        QCOMPARE(bytesOf(QDir(moved).filePath(QFileInfo(db).fileName())), before);

        QVERIFY(QDir().rename(moved, p.dir.path()));
        QVERIFY(p.shell->Form6()->close());
        QCOMPARE(p.boxes.ended, QList<int>{0});
        QCOMPARE(installationsIn(db), 2);
    }
};

TREMAVO_TEST(TstProgramLock)
TREMAVO_TEST(TstExitSave)
#include "tst_databaselock.moc"

