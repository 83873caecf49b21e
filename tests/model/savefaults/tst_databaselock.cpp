// One writer per database: the tool's writing commands refuse a database another
// process holds and name the holder, a lock left by a process that has ended is taken
// over, and writers run at once lose nothing.
#include "model/DatabaseLock.h"
#include "model/TDM.h"
#include "support/HeldDatabase.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

testsupport::ProgramRun tool(const QStringList &args)
{
    return testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), args);
}

// A file that cannot be opened reads as empty bytes, the same as an empty file. Where that matters
// the tests check more than equality: the lock file, for one, must start with the holder's process
// id.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a lock file or temporary left beside the database
// shows up. Sorting by name makes the list comparable with a fixed one.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A database of `installations` installations, made by the tool.
bool makeDatabase(const QString &path, int installations)
{
    if (tool({QStringLiteral("new-db"), path}).exitCode != 0)
        return false;
    // The model number runs through 1 to 7 and starts again: i = 0 gives 1, i = 6 gives 7, i = 7
    // gives 1. With 0 installations the loop is skipped and the database stays empty.
    for (int i = 0; i < installations; ++i)
        if (tool({QStringLiteral("add-installation"), path, QString::number(1 + i % 7)}).exitCode != 0)
            return false;
    return true;
}

// Gives -1 for a file that does not load, so a damaged database cannot pass for an empty one,
// which gives 0.
int installationsIn(const QString &path)
{
    TDM dm;
    return dm.LoadFromFile(path) ? dm.CDSet_Tremavo->recordCount() : -1;
}

} // namespace

class TstDatabaseLock : public QObject {
    Q_OBJECT
private slots:
    // A failure in initTestCase makes Qt Test skip the other test functions, so an unbuilt tool
    // gives one clear message instead of a failure in each test that starts it.
    void initTestCase()
    {
        const QString program = testsupport::builtProgram(QStringLiteral("tremavo-tool"));
        if (!QFile::exists(program))
            QFAIL(qPrintable(QStringLiteral("%1 is not built").arg(program)));
    }

    void writersAreRefusedWhileAToolHoldsTheDatabase_data()
    {
        // The rows hold placeholders because the temporary folder, and so the paths, exist only
        // once the test function runs.
        QTest::addColumn<QStringList>("args"); // %1: the database held, %2: another database
        QTest::newRow("add-installation") << QStringList{"add-installation", "%1", "4"};
        QTest::newRow("add-installation --create") << QStringList{"add-installation", "--create", "%1", "4"};
        QTest::newRow("new-db") << QStringList{"new-db", "%1"};
        QTest::newRow("convert onto it") << QStringList{"convert", "--force", "%2", "%1"};
        QTest::newRow("a transfer that reads") << QStringList{"transfer", "--db", "%1", "--installation", "1", "--port",
                                                              "/dev/null", "103"};
    }
    void writersAreRefusedWhileAToolHoldsTheDatabase()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString held = dir.filePath(QStringLiteral("db.cds"));
        const QString other = dir.filePath(QStringLiteral("otra.cds"));
        QVERIFY(makeDatabase(held, 1));
        QVERIFY(makeDatabase(other, 2));
        // Read before the holder starts, so the later comparison also covers anything the holder
        // itself might write.
        const QByteArray before = contents(held);
        const QString lockFile = model::DatabaseLock::lockFileOf(held);
        QCOMPARE(lockFile, held + QStringLiteral(".lock"));

        testsupport::HeldDatabase holder;
        // The holder must have the database before the tool is run below; otherwise the command
        // would go through and the exit code would be 0.
        QVERIFY(holder.start(held, 1, lockFile));
        for (QString &a : args)
            a.replace(QStringLiteral("%1"), held).replace(QStringLiteral("%2"), other);
        const testsupport::ProgramRun refused = tool(args);
        QCOMPARE(refused.exitCode, 1);
        // The whole message is compared, so it must name the path as given and the process id of
        // the very holder started above.
        QCOMPARE(refused.err, QStringLiteral("tremavo-tool: %1: in use by tremavo-tool (process %2); nothing written\n")
                                  .arg(held)
                                  .arg(holder.pid())
                                  .toUtf8());
        QVERIFY(refused.out.isEmpty());
        QCOMPARE(contents(held), before);
        // Reading is never refused.
        QCOMPARE(tool({QStringLiteral("dump"), held}).exitCode, 0);
    }

    void aHolderThatEndsLetsTheNextWriterIn()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("db.cds"));
        QVERIFY(makeDatabase(db, 1));
        const QString lockFile = model::DatabaseLock::lockFileOf(db);
        testsupport::HeldDatabase holder;
        QVERIFY(holder.start(db, 1, lockFile));
        QCOMPARE(tool({QStringLiteral("add-installation"), db, QStringLiteral("4")}).exitCode, 1);
        // It gives up on the panel, saves nothing and lets the lock go.
        QCOMPARE(holder.resume(), 1);
        // The whole folder is compared: this shows that the lock file is gone and also that the
        // holder left no temporary.
        QCOMPARE(entries(dir.path()), QStringList{"db.cds"});
        QCOMPARE(tool({QStringLiteral("add-installation"), db, QStringLiteral("4")}).exitCode, 0);
        // One installation from makeDatabase and one from the accepted command. The refused
        // command and the holder have added none, or the count would be above 2.
        QCOMPARE(installationsIn(db), 2);
    }

    void aStaleLockIsTakenOver_data()
    {
        QTest::addColumn<bool>("pidReused");
        QTest::newRow("its process ended") << false;
        QTest::newRow("its process id now another program's") << true;
    }
    void aStaleLockIsTakenOver()
    {
        QFETCH(bool, pidReused);
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("db.cds"));
        QVERIFY(makeDatabase(db, 1));
        const QString lockFile = model::DatabaseLock::lockFileOf(db);
        // Kept outside the block because the holder object is gone by the time the lock file is
        // examined.
        qint64 killed = 0;
        {
            testsupport::HeldDatabase holder;
            QVERIFY(holder.start(db, 1, lockFile));
            killed = holder.pid();
            holder.kill();
        }
        // A killed holder leaves its lock file.
        QByteArray left = contents(lockFile);
        // The lock file's first line is the process id in decimal, ended by a newline. This also
        // fails if the file is missing, since contents() then gives nothing.
        QVERIFY(left.startsWith(QByteArray::number(killed) + '\n'));
        // Only the first line is swapped: mid() starts at the newline, so "4711\nrest" becomes
        // this test's id followed by "\nrest". The id then belongs to a live process, and a check
        // for mere existence would wrongly keep the lock.
        if (pidReused) {
            // The same lock file, naming a process that runs but is this test, not the tool.
            left = QByteArray::number(QCoreApplication::applicationPid()) + left.mid(left.indexOf('\n'));
            QFile f(lockFile);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file object closes at the end of this block, which flushes the new content
            // before the tool runs.
            QCOMPARE(f.write(left), left.size());
        }

        const testsupport::ProgramRun taken = tool({QStringLiteral("add-installation"), db, QStringLiteral("2")});
        QVERIFY2(taken.exitCode == 0, taken.err.constData());
        // The database had one installation, so the added one is number 2 and the total is 2 as
        // well.
        QCOMPARE(taken.out, QStringLiteral("%1: installation 2, MODEL Vorden, 2 installations\n").arg(db).toUtf8());
        QCOMPARE(installationsIn(db), 2);
        QCOMPARE(entries(dir.path()), QStringList{"db.cds"});
    }

    // Writers started at once: every one either adds its installation or is refused
    // and says so; none is lost in silence.
    void writersAtOnceLoseNothing()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("db.cds"));
        QVERIFY(makeDatabase(db, 0));
        constexpr int kWriters = 8;
        std::vector<std::unique_ptr<QProcess>> runs;
        QList<qint64> pids;
        for (int i = 0; i < kWriters; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(testsupport::builtProgram(QStringLiteral("tremavo-tool")),
                     {QStringLiteral("add-installation"), db, QString::number(1 + i % 7)});
            // Besides catching a failed start, this makes processId() valid; it is 0 until the
            // process runs.
            QVERIFY(p->waitForStarted(10000));
            pids << p->processId();
            // QProcess can be neither copied nor moved, so the vector holds pointers.
            runs.push_back(std::move(p));
        }
        // The path is escaped because characters such as the dot in "db.cds" have a meaning of
        // their own in a pattern.
        const QRegularExpression added(QStringLiteral("^%1: installation (\\d+), MODEL \\w+, (\\d+) installations\n$")
                                           .arg(QRegularExpression::escape(db)));
        const QRegularExpression refusal(QStringLiteral("^tremavo-tool: %1: in use by tremavo-tool \\(process (\\d+)\\); "
                                                        "nothing written\n$")
                                             .arg(QRegularExpression::escape(db)));
        QList<int> numbers;
        int refused = 0;
        // Waiting in starting order loses nothing from a writer that ends earlier: QProcess keeps
        // its output and exit code until they are read.
        for (int i = 0; i < kWriters; ++i) {
            QProcess &p = *runs[size_t(i)];
            QVERIFY(p.waitForFinished(60000));
            // Checked before the exit code, which means something only after a normal exit.
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            const QString err = QString::fromUtf8(p.readAllStandardError());
            if (p.exitCode() == 0) {
                const QRegularExpressionMatch m = added.match(out);
                QVERIFY2(m.hasMatch(), qPrintable(out));
                // A writer reports its installation's number and the total after adding it, and
                // these must agree: number 3 goes with "3 installations".
                QCOMPARE(m.captured(1), m.captured(2));
                numbers << m.captured(1).toInt();
                QVERIFY2(err.isEmpty(), qPrintable(err));
            } else {
                QCOMPARE(p.exitCode(), 1);
                const QRegularExpressionMatch m = refusal.match(err);
                QVERIFY2(m.hasMatch(), qPrintable(err));
                const qint64 holder = m.captured(1).toLongLong();
                // The holder named must be one of the writers started here and not the refused one
                // itself.
                QVERIFY(pids.contains(holder) && holder != pids[i]);
                QVERIFY(out.isEmpty());
                ++refused;
            }
        }
        qInfo("%d of %d writers added their installation, %d were refused", int(numbers.size()), kWriters, refused);
        // Refusals alone would also lose nothing, so at least one writer has to get in.
        QVERIFY(!numbers.isEmpty());
        std::sort(numbers.begin(), numbers.end());
        // Sorted, the numbers must be 1, 2, 3 and so on without gap or repeat. Two writers that
        // both read a database of 2 rows would both report 3, and the list 1, 2, 3, 3 fails at its
        // fourth entry.
        for (int n = 0; n < numbers.size(); ++n)
            QCOMPARE(numbers[n], n + 1);
        // The reports are checked against the file itself: it must hold exactly as many
        // installations as writers that claimed success.
        QCOMPARE(installationsIn(db), int(numbers.size()));
        QCOMPARE(entries(dir.path()), QStringList{"db.cds"});
    }
};

TREMAVO_TEST(TstDatabaseLock)
#include "tst_databaselock.moc"
