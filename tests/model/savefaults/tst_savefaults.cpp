// Saves under faults: a file that does not fit, temporaries left by a crash, the
// permission bits of files holding secrets, file names that are not valid UTF-8.
#include "ChildRun.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using savefaults::ChildRun;
using savefaults::runTool;

namespace {

// A missing file and an empty one both read as empty bytes, so the test of saves that do not fit
// also compares whether the target exists.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The mask keeps the permission, set-id and sticky bits and drops the file type. A failed stat
// gives 0, which matches none of the modes expected below.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// The umask belongs to the whole process, so it has to be put back for later tests. The destructor
// does so even when a failing QVERIFY returns early from the test function.
class UmaskScope {
public:
    // umask() sets the new mask and returns the previous one, so one call does both.
    explicit UmaskScope(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_old); }

private:
    mode_t m_old;
};

QByteArray arg(const QString &text)
{
    return QFile::encodeName(text);
}

} // namespace

class TstSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString tool = testsupport::builtProgram(QStringLiteral("tremavo-tool"));
        if (!QFile::exists(tool))
            QFAIL(qPrintable(QStringLiteral("%1 is not built").arg(tool)));
    }

    // What a save writes grows the file, and the limit is the old file's size: the new
    // bytes cannot fit, while the old file stays readable.
    void saveThatDoesNotFitKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("installations"); // database: rows before; settings: KB of the big value
        QTest::newRow("new database") << "new-db" << -1;
        QTest::newRow("small database") << "database" << 0;
        QTest::newRow("large database") << "database" << 40;
        QTest::newRow("new settings") << "new-settings" << -1;
        QTest::newRow("small settings") << "settings" << 0;
        QTest::newRow("large settings") << "settings" << 64;
    }
    void saveThatDoesNotFitKeepsTheOldFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, installations);
        QTemporaryDir dir;
        // Matches "settings" and "new-settings" alike, whereas the comparisons below are exact:
        // the two "new" kinds skip the preparation and start without a file.
        const bool settings = kind.contains(QLatin1String("settings"));
        const QString target = dir.filePath(settings ? QStringLiteral("s.ini") : QStringLiteral("db.cds"));
        if (kind == QLatin1String("database")) {
            QCOMPARE(runTool({"new-db", arg(target)}).exitCode, 0);
            for (int i = 0; i < installations; ++i)
                QCOMPARE(runTool({"add-installation", arg(target), QByteArray::number(1 + i % 7)}).exitCode, 0);
        } else if (kind == QLatin1String("settings")) {
            // For the large row the old value is 64 * 1024 = 65536 bytes; for the small one it is
            // empty.
            QCOMPARE(runTool({"write-setting", arg(target), "BIG", "A", QByteArray(installations * 1024, 'a')}).exitCode, 0);
        }
        // These records are taken after the preparation and before the limited save, so that they
        // describe exactly the state the failed save must leave.
        const bool existed = QFile::exists(target);
        const QByteArray before = contents(target);
        const QStringList filesBefore = entries(dir.path());
        // The system applies the limit to each file the child writes, so a temporary is held to it
        // as well. An old file of 5000 bytes gives a limit of 5000: rewriting it unchanged would
        // just fit, but one more row or value does not.
        const rlim_t limit = existed ? rlim_t(before.size()) : 200;

        // The command is kept in a variable because it runs twice, first under the limit and then
        // without it.
        QByteArrayList save;
        if (kind == QLatin1String("new-db"))
            save = {"new-db", arg(target)};
        else if (kind == QLatin1String("database"))
            save = {"add-installation", arg(target), "3"};
        else
            save = {"write-setting", arg(target), "BIG", "B", QByteArray(installations * 1024 + 600, 'b')};
        const ChildRun r = runTool(save, limit);

        // The tool must end by itself with an error; -1 would mean that a signal killed it.
        QVERIFY2(r.exitCode != 0 && r.exitCode != -1, r.output.constData());
        // The message has to carry the system's reason for EFBIG, which shows that the size limit
        // stopped the save and not some other error.
        QVERIFY2(r.output.contains(std::strerror(EFBIG)), r.output.constData());
        QCOMPARE(QFile::exists(target), existed);
        QCOMPARE(contents(target), before);
        // A temporary that the failed save had left behind would appear here as an additional
        // entry.
        QCOMPARE(entries(dir.path()), filesBefore);
        // Without the limit the same save goes through.
        QCOMPARE(runTool(save).exitCode, 0);
        // Shows that the command does change the file, so the unchanged content after the limited
        // run was due to the failure.
        QVERIFY(contents(target) != before);
    }

    // Only a save's own temporaries go, and only once their writer has ended: a user's
    // files beside the database, whatever their names, stay.
    void nextSaveRemovesOnlyItsOwnStaleTemporaries()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("db.cds"));
        const QByteArray junk(20000, 'x');
        // Names a save would give its temporaries: the target's name, ".unfinished-save-" and six
        // letters or digits.
        const QStringList stale{QStringLiteral("db.cds.unfinished-save-Ab3dEf"), QStringLiteral("db.cds.unfinished-save-000123"),
                                QStringLiteral("db.cds.unfinished-save-abcdef")};
        const QString running = QStringLiteral("db.cds.unfinished-save-Wr1tng");
        // Several of these miss the pattern by one detail: seven characters at the end, five, a
        // dot among the six, another database's name, or an "x" where the first dot belongs.
        const QStringList users{QStringLiteral("db.cds.BACKUP"), QStringLiteral("db.cds.backup"), QStringLiteral("db.cds.copy01"),
                                QStringLiteral("db.cds.Ab3dEf"), QStringLiteral("db.cds.bak"),
                                QStringLiteral("db.cds.unfinished-save-Ab3dEfG"), QStringLiteral("db.cds.unfinished-save-Ab3dE"),
                                QStringLiteral("db.cds.unfinished-save-Ab3d.f"), QStringLiteral("other.cds.unfinished-save-Ab3dEf"),
                                QStringLiteral("db.cdsxunfinished-save-Ab3dEf")};
        for (const QString &name : stale + users + QStringList{running}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        }
        // Not files: a folder and a link of a temporary's name.
        const QString folder = QStringLiteral("db.cds.unfinished-save-Folder");
        // "Folder" and "LinkTo" have six letters, so both names fit the pattern and only the kind
        // of entry sets them apart. The link leads to a user's file whose content is checked
        // later.
        const QString link = QStringLiteral("db.cds.unfinished-save-LinkTo");
        QVERIFY(QDir(dir.path()).mkdir(folder));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("db.cds.BACKUP")), dir.filePath(link)));
        // A save still being written holds the lock on its temporary.
        const int writer = ::open(QFile::encodeName(dir.filePath(running)).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(writer >= 0);
        // A flock lock belongs to the open file description, so a second open conflicts with it
        // even inside one process. That lets this test play the other writer without starting one.
        QCOMPARE(::flock(writer, LOCK_EX | LOCK_NB), 0);

        TDM dm;
        QVERIFY(dm.SaveToFile(target).ok());
        ::close(writer);
        QStringList expected = users + QStringList{running, folder, link, QStringLiteral("db.cds")};
        // Both this sort and QDir::Name tell upper case from lower, so "db.cds.BACKUP" and
        // "db.cds.backup" get the same places in the two lists.
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
        for (const QString &name : users + QStringList{running})
            QCOMPARE(contents(dir.filePath(name)), junk);

        // Once its writer has ended, a temporary is a leftover too.
        QVERIFY(dm.SaveToFile(target).ok());
        // Closing the descriptor released the lock, so the second save removes this file too. The
        // folder and the link still stay.
        expected.removeOne(running);
        QCOMPARE(entries(dir.path()), expected);
    }

    void filesWithSecretsArePrivate_data()
    {
        QTest::addColumn<bool>("database");
        QTest::newRow("settings") << false;
        QTest::newRow("database") << true;
    }
    void filesWithSecretsArePrivate()
    {
        QFETCH(bool, database);
        // Under this mask a file created with the usual 0666 would end up as 0644, readable by
        // everyone. Getting 0600 therefore shows that the save sets the mode itself.
        const UmaskScope mask(022);
        QTemporaryDir dir;
        const QString path = dir.filePath(database ? QStringLiteral("db.cds") : QStringLiteral("s.ini"));
        // Builds a new object on each call, so the second and third saves meet the file as a fresh
        // program run would.
        auto save = [&] {
            if (database) {
                TDM dm;
                return dm.SaveToFile(path).ok();
            }
            TIni ini(path);
            return ini.ok() && ini.setTimeout(200);
        };
        QVERIFY(save());
        QCOMPARE(modeOf(path), mode_t(0600));
        // A mode the user chose stays across a rewrite.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(save());
        QCOMPARE(modeOf(path), mode_t(0640));
        // With 0400 not even the owner may open the file for writing, unless running as root, so
        // writing in place would fail. The save must succeed all the same and leave the file
        // read-only.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0400) == 0);
        QVERIFY(save());
        QCOMPARE(modeOf(path), mode_t(0400));
    }

    void fileNamesAreTakenAsGiven_data()
    {
        QTest::addColumn<QByteArrayList>("args"); // %1 stands for the file name
        QTest::newRow("new-db") << QByteArrayList{"new-db", "%1"};
        QTest::newRow("add-installation") << QByteArrayList{"add-installation", "--create", "%1", "2"};
        QTest::newRow("write-setting") << QByteArrayList{"write-setting", "%1", "A", "B", "C"};
        QTest::newRow("convert") << QByteArrayList{"convert", "%1", "%1.xml"};
        QTest::newRow("dump") << QByteArrayList{"dump", "%1"};
    }
    void fileNamesAreTakenAsGiven()
    {
        QFETCH(QByteArrayList, args);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // Latin-1 "café": not UTF-8, so no text names it.
        const QByteArray latin1 = folder + "/caf\xe9.cds";
        // A copy is filled in, since args with its placeholders is needed again for the UTF-8
        // name. Replacing inside the text turns "%1.xml" into the full path with ".xml" added.
        QByteArrayList given = args;
        for (QByteArray &a : given)
            a.replace("%1", latin1);
        const ChildRun refused = runTool(given);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.output.contains("not valid UTF-8"), refused.output.constData());
        // No file may appear, neither under the raw bytes nor under a name with replaced
        // characters.
        QCOMPARE(entries(dir.path()), QStringList());

        // A UTF-8 name is that very file.
        const QString utf8 = dir.filePath(QStringLiteral("caf\u00e9.cds"));
        // convert and dump read a database, so one is made for them first. The other three
        // commands create the file themselves, and making it beforehand would hide a failure to do
        // so.
        if (args.first() != "new-db" && args.first() != "add-installation" && args.first() != "write-setting")
            QCOMPARE(runTool({"new-db", arg(utf8)}).exitCode, 0);
        given = args;
        for (QByteArray &a : given)
            a.replace("%1", arg(utf8));
        const ChildRun taken = runTool(given);
        QVERIFY2(taken.exitCode == 0, taken.output.constData());
        QVERIFY(QFile::exists(utf8));
    }
};

TREMAVO_TEST(TstSaveFaults)
#include "tst_savefaults.moc"
