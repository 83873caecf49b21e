// The program and its database file: it holds the file's lock while it has it open
// (the tool is refused, and the lock moves with an import), and it respects a lock the
// tool holds (start, import, export, "New Conf.").
#include "windows/RecordingDialogs.h"
#include "support/HeldDatabase.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"
#include "model/DatabaseLock.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

// A started program in a folder of its own, `installations` saved in its database.
struct Program {
    QTemporaryDir dir;
    RecordingDialogs boxes;
    std::unique_ptr<TremavoShell> shell;
    explicit Program(int installations = 0)
    {
        SetProgramFolder(dir.path());
        shell = std::make_unique<TremavoShell>();
        if (!shell->StartDataModule())
            qFatal("the data module did not start");
        for (int i = 0; i < installations; ++i)
            DM->AddDataSet(i % 7 + 1);
        if (!DM->SaveToFile(DatabasePath))
            qFatal("the database was not saved");
    }
    ~Program()
    {
        shell.reset();
        SetProgramFolder(QString());
    }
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

        DM->AddDataSet(3);
        QCOMPARE(p.shell->Shutdown(), 0);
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
                QVERIFY(!DM);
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
                Form_Anagrafica->Action2ExecuteImport();
            else if (action == u"export")
                Form_Anagrafica->Action4ExecuteExport();
            else
                Form_Anagrafica->Action3ExecuteNewConfig();
            QCOMPARE(p.boxes.messages, QStringList{QStringLiteral("warning: ") + refusal});
            QCOMPARE(DatabasePath, inUse);
            QCOMPARE(DM->CDSet_Tremavo->recordCount(), 3);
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
        Form_Anagrafica->Action2ExecuteImport();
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

TREMAVO_TEST(TstProgramLock)
#include "tst_databaselock.moc"
