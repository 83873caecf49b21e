/*
 * Takes a TDM through creation, saving, loading and destruction in a temporary folder, and checks
 * the files, the stored setting and the window calls that result. init() points the program folder
 * at a new directory and clears DatabasePath; both are global, so each test relies on that reset.
 * A typical test stores a path through TIni, attaches a Recorder to dm.Windows, calls
 * DataModuleCreate and compares DatabasePath, the setting and the recorded calls. What was saved
 * is read back with a second TDM, so the values come from the file and not from memory.
 */
#include "support/TestRegistry.h"
#include "model/DatabaseFile.h"
#include "model/TCryptingIni.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the place of the windows and adds one line of text per call, in order, so a test can
// compare the whole sequence and not just whether a call was made.
struct Recorder : TDMWindows {
    QStringList calls;
    void ShowMessage(const QString &text) override { calls << "message: " + text; }
    void CreateForm_Anagrafica() override { calls << "create Form_Anagrafica"; }
    void CreateComSet() override { calls << "create ComSet"; }
    void CreateForm1() override { calls << "create Form1"; }
    void CreateSendingDlg() override { calls << "create SendingDlg"; }
    void CreateTypeCentral() override { calls << "create TypeCentral"; }
    void CreateForm6() override { calls << "create Form6"; }
    void SetForm6Visible(bool visible) override { calls << (visible ? "show Form6" : "hide Form6"); }
    void ShowForm_Anagrafica() override { calls << "show Form_Anagrafica"; }
    void ShowDatabasePath(const QString &path) override { calls << "status: " + path; }

    QStringList messages() const { return calls.filter(QRegularExpression("^message: ")); }
};

// The exact sequence a start must produce. Form6 is expected to be shown for the saved database
// with two installations and hidden for a newly made, empty one; that call comes seventh, after
// the six creations.
QStringList windowCalls(bool editorShown, const QString &path)
{
    return {"create Form_Anagrafica", "create ComSet", "create Form1", "create SendingDlg", "create TypeCentral",
            "create Form6", editorShown ? "show Form6" : "hide Form6", "show Form_Anagrafica", "status: " + path};
}

// A file that can't be opened gives a marker instead of an empty array, so a missing file is not
// mistaken for the "empty file" case, whose content really is empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed QVERIFY or QCOMPARE marks the test as failed but returns only from this function; the
// calling test goes on. WriteOnly also discards what the file held before.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Opens the settings anew on each call, so the tests compare what was stored and not the global
// DatabasePath.
QString settingsPath()
{
    TIni ini(SettingsFilePath());
    return ini.PathDatabase();
}

// The installation is posted before the zone is appended, because the zone belongs to the current
// root row. Customer "Uno" gets a zone named "Uno zona", which lets a test check after loading
// that master and detail still belong together.
void addInstallation(TDM &dm, int id, const QString &customer)
{
    dm.CDSet_Tremavo->append();
    dm.CDSet_Tremavo_ID->setAsInteger(id);
    dm.CDSet_Tremavo_NomeCliente->setAsString(customer);
    dm.CDSet_Tremavo->post();
    dm.CDSet_Ingressi->append();
    dm.CDSet_Ingressi_ID->setAsInteger(1);
    dm.CDSet_Ingressi_Nome->setAsString(customer + " zona");
    dm.CDSet_Ingressi->post();
}

// The structure of the database with one change, to make a file of another structure.
enum class Change { DropNestedTable, RenameNestedField, ResizeField, RetypeField, DropRootField };

// Returns a changed copy of the root definition. Copying a TableDef leaves its `child` pointers
// shared with the source, so every level on the way to a change gets its own copy first, and the
// definition that TDM uses stays as it is.
std::shared_ptr<ds::TableDef> changedStructure(Change change)
{
    auto root = std::make_shared<ds::TableDef>(TDM::TableDefOf(model::TableId::Tremavo));
    // Copies one nested definition and hangs the copy into `root`. The returned reference stays
    // valid because `f.child` now holds the copy.
    auto nestedDef = [&](const char *field) -> ds::TableDef & {
        ds::FieldDef &f = root->fields[size_t(root->indexOf(QString::fromLatin1(field)))];
        auto copy = std::make_shared<ds::TableDef>(*f.child);
        f.child = copy;
        return *copy;
    };
    switch (change) {
    case Change::DropNestedTable:
        root->fields.erase(root->fields.begin() + root->indexOf(u"_FPT"));
        break;
    case Change::RenameNestedField: {
        // two levels down: a field of the timers' output copies
        ds::TableDef &days = nestedDef("_TimeDay");
        // The path is _TimeDay, _TTimers, _TUscite. Each level is copied before the next one is
        // opened, as nestedDef does for the first.
        ds::FieldDef &timers = days.fields[size_t(days.indexOf(u"_TTimers"))];
        auto timersDef = std::make_shared<ds::TableDef>(*timers.child);
        timers.child = timersDef;
        ds::FieldDef &outputs = timersDef->fields[size_t(timersDef->indexOf(u"_TUscite"))];
        auto outputsDef = std::make_shared<ds::TableDef>(*outputs.child);
        outputs.child = outputsDef;
        outputsDef->fields[size_t(outputsDef->indexOf(u"_OnOff"))].name = "_OnOf";
        break;
    }
    case Change::ResizeField: {
        ds::TableDef &zones = nestedDef("_Ingressi");
        // The case tests something only while 31 differs from the size in the current structure;
        // choose another number if the field ever gets that size.
        zones.fields[size_t(zones.indexOf(u"_Nome"))].size = 31;
        break;
    }
    case Change::RetypeField:
        root->fields[size_t(root->indexOf(u"_Net_Token"))].type = ds::FieldType::WideString;
        break;
    case Change::DropRootField:
        root->fields.erase(root->fields.begin() + root->indexOf(u"_Nota"));
        break;
    }
    return root;
}

// Writes a one-row database with the changed structure, takes its bytes and removes the file, so
// other.cds does not stay behind in the test's folder. The file is well formed, which leaves the
// structure as the reason to refuse it. An empty array means the write failed, and the caller has
// to check for it.
QByteArray fileOfStructure(const QString &dir, Change change)
{
    ds::DataSet other(changedStructure(change));
    other.append();
    other.field(0).setAsInteger(1);
    other.post();
    const QString path = QDir(dir).filePath("other.cds");
    if (!model::WriteDatabaseFile(path, other))
        return QByteArray();
    const QByteArray bytes = fileBytes(path);
    QFile::remove(path);
    return bytes;
}

} // namespace

class TstLifecycle : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    QString folder() const { return m_dir->path(); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // files of the one before.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        SetProgramFolder(m_dir->path());
        DatabasePath.clear();
    }
    void cleanup()
    {
        // The global is reset first, so it doesn't name a directory that the next line deletes.
        SetProgramFolder(QString());
        m_dir.reset();
    }

    void newDatabaseWhenThereIsNone_data()
    {
        QTest::addColumn<QString>("setting"); // "<no file>": no settings file at all
        QTest::newRow("no settings file") << "<no file>";
        QTest::newRow("no path") << "";
        // Data functions run before init(), when there is no folder for the coming row yet.
        // "<dir>" is therefore only a mark, which the test replaces with the real path.
        QTest::newRow("missing file") << "<dir>/gone.cds";
        QTest::newRow("path is a folder") << "<dir>";
    }
    void newDatabaseWhenThereIsNone()
    {
        QFETCH(QString, setting);
        if (setting != "<no file>") {
            TIni ini(SettingsFilePath());
            ini.setPathDatabase(QString(setting).replace("<dir>", folder()));
        }
        TDM dm;
        Recorder ui;
        dm.Windows = &ui;
        const TDMResult r = dm.DataModuleCreate();
        QVERIFY2(r.ok(), qPrintable(r.message()));
        // The number runs from 0 to 99 without leading zeros: LunvaroTemp7.cds and
        // LunvaroTemp42.cds match, LunvaroTemp07.cds and LunvaroTemp100.cds don't.
        const QRegularExpression form("^LunvaroTemp([0-9]|[1-9][0-9])\\.cds$");
        QCOMPARE(QFileInfo(DatabasePath).absolutePath(), QFileInfo(folder()).absoluteFilePath());
        QVERIFY2(form.match(QFileInfo(DatabasePath).fileName()).hasMatch(), qPrintable(DatabasePath));
        QVERIFY(QFileInfo(DatabasePath).isFile());
        QCOMPARE(dm.FileName, DatabasePath);
        QCOMPARE(settingsPath(), DatabasePath);
        QCOMPARE(ui.calls, windowCalls(false, DatabasePath));
        QVERIFY(dm.CDSet_Tremavo->isEmpty());

        // The first TDM has not been destroyed yet, so the file must already be a complete,
        // loadable database when DataModuleCreate returns.
        TDM again;
        QVERIFY(again.LoadFromFile(DatabasePath).ok());
        QVERIFY(again.CDSet_Tremavo->isEmpty());
    }

    void existingDatabaseOpens()
    {
        // The space and the accented letters must survive both the settings file and the file
        // system; "Peña" checks the same for row data.
        const QString path = QDir(folder()).filePath(QString::fromUtf8("Instalación ñ.cds"));
        {
            TDM dm;
            addInstallation(dm, 1, "Uno");
            addInstallation(dm, 2, QString::fromUtf8("Peña"));
            QVERIFY(dm.SaveToFile(path).ok());
        }
        TIni(SettingsFilePath()).setPathDatabase(path);
        TDM dm;
        Recorder ui;
        dm.Windows = &ui;
        QVERIFY(dm.DataModuleCreate().ok());
        QCOMPARE(DatabasePath, path);
        QCOMPARE(settingsPath(), path);
        QCOMPARE(ui.calls, windowCalls(true, path));
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 2);
        // Moving the root to its last row must bring that installation's zone along, so "Peña
        // zona" is read without touching the cursor of CDSet_Ingressi.
        dm.CDSet_Tremavo->last();
        QCOMPARE(dm.CDSet_Tremavo_NomeCliente->asString(), QString::fromUtf8("Peña"));
        QCOMPARE(dm.CDSet_Ingressi_Nome->asString(), QString::fromUtf8("Peña zona"));
        // Opening an existing database must not create a new one beside it.
        QCOMPARE(QDir(folder()).entryList({"LunvaroTemp*"}, QDir::Files), QStringList());
    }

    void incompatibleFileIsLeftAlone_data()
    {
        QTest::addColumn<int>("change"); // -1: the bytes below
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nested table missing") << int(Change::DropNestedTable) << QByteArray();
        QTest::newRow("field renamed two levels down") << int(Change::RenameNestedField) << QByteArray();
        QTest::newRow("field of another size") << int(Change::ResizeField) << QByteArray();
        QTest::newRow("field of another type") << int(Change::RetypeField) << QByteArray();
        QTest::newRow("root field missing") << int(Change::DropRootField) << QByteArray();
        QTest::newRow("not a data packet") << -1 << QByteArray("hello, this is not a database\r\n");
        QTest::newRow("empty file") << -1 << QByteArray();
        QTest::newRow("cut short") << -2 << QByteArray();
    }
    void incompatibleFileIsLeftAlone()
    {
        QFETCH(int, change);
        QFETCH(QByteArray, bytes);
        // Zero and above is a Change value, -2 is a good file with its last 7 bytes cut off, and
        // -1 takes the bytes column as it stands, which is empty for "empty file".
        if (change >= 0) {
            bytes = fileOfStructure(folder(), Change(change));
            QVERIFY(!bytes.isEmpty());
        } else if (change == -2) {
            TDM good;
            addInstallation(good, 1, "Uno");
            const QString tmp = QDir(folder()).filePath("good.cds");
            QVERIFY(good.SaveToFile(tmp).ok());
            bytes = fileBytes(tmp).left(fileBytes(tmp).size() - 7);
            QFile::remove(tmp);
        }
        // The old file bears a name that a new database could also be given, so the test covers
        // the case where LunvaroTemp5.cds must be passed over and not overwritten.
        const QString old = QDir(folder()).filePath("LunvaroTemp5.cds");
        writeBytes(old, bytes);
        TIni(SettingsFilePath()).setPathDatabase(old);

        TDM dm;
        Recorder ui;
        dm.Windows = &ui;
        QVERIFY(dm.DataModuleCreate().ok());
        QCOMPARE(ui.messages(), QStringList("message: Incompatible base de datos... eliminar or cambiar el nombre del archivo *.cds"));
        QCOMPARE(ui.calls.first(), ui.messages().first()); // before any window
        QCOMPARE(fileBytes(old), bytes);
        QVERIFY(DatabasePath != old);
        QVERIFY(QFileInfo(DatabasePath).fileName().startsWith("LunvaroTemp"));
        QVERIFY(QFileInfo(DatabasePath).isFile());
        QCOMPARE(settingsPath(), DatabasePath);
        QVERIFY(dm.CDSet_Tremavo->isEmpty());
        // After the message the start goes on as it does for a new database, so the remaining
        // calls are the usual ones with Form6 hidden.
        QCOMPARE(ui.calls.mid(1), windowCalls(false, DatabasePath));
        QVERIFY(dm.DataModuleDestroy().ok());

        // the next start opens the new file without a word
        TDM next;
        Recorder ui2;
        next.Windows = &ui2;
        QVERIFY(next.DataModuleCreate().ok());
        QCOMPARE(ui2.messages(), QStringList());
        // Compared once more because the save in DataModuleDestroy and the second start have both
        // run since the first check.
        QCOMPARE(fileBytes(old), bytes);
    }

    void temporaryNameIsNeverTaken()
    {
        QDir dir(folder());
        // 99 of the 100 names are taken, so 42 is the only number that can be picked. Each file
        // holds its own number, so one that was overwritten shows up in the comparison.
        for (int n = 0; n < 100; ++n)
            if (n != 42)
                writeBytes(dir.filePath(QString("LunvaroTemp%1.cds").arg(n)), QByteArray::number(n));
        TDM dm;
        Recorder ui;
        dm.Windows = &ui;
        QVERIFY(dm.DataModuleCreate().ok());
        QCOMPARE(DatabasePath, dir.filePath("LunvaroTemp42.cds"));
        for (int n = 0; n < 100; ++n)
            if (n != 42)
                QCOMPARE(fileBytes(dir.filePath(QString("LunvaroTemp%1.cds").arg(n))), QByteArray::number(n));

        // every name taken: a clear refusal, nothing overwritten, no window
        TIni(SettingsFilePath()).setPathDatabase(QString());
        // The first TDM used up the last free name with LunvaroTemp42.cds. The cleared setting
        // keeps this one from simply opening that file.
        TDM full;
        Recorder ui2;
        full.Windows = &ui2;
        const TDMResult r = full.DataModuleCreate();
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), TDMError::FileError);
        // The one recorded call is the message, so no window may be created once the start has
        // failed.
        QCOMPARE(ui2.calls.size(), 1);
        QVERIFY(ui2.calls.first().contains("LunvaroTemp99.cds"));
        for (int n = 0; n < 100; ++n)
            if (n != 42)
                QCOMPARE(fileBytes(dir.filePath(QString("LunvaroTemp%1.cds").arg(n))), QByteArray::number(n));
    }

    void unwritableFolderIsAnError()
    {
        // A folder that doesn't exist makes file creation fail whatever rights the user running
        // the tests has.
        SetProgramFolder(QDir(folder()).filePath("no/such/folder"));
        TDM dm;
        Recorder ui;
        dm.Windows = &ui;
        const TDMResult r = dm.DataModuleCreate();
        QVERIFY(!r.ok());
        QVERIFY(!r.message().isEmpty());
        QCOMPARE(ui.calls.size(), 1);
        QVERIFY(ui.calls.first().startsWith("message: No se puede crear la base de datos"));
    }

    void destroyStoresEveryPendingChange()
    {
        TDM dm;
        // No Windows object is attached here, and both creation and destruction must work without
        // one.
        QVERIFY(dm.DataModuleCreate().ok());
        addInstallation(dm, 1, "Uno");
        // The day and the timer are posted so that the pending output row below has a stored
        // parent at each level.
        dm.CDSet_Time_Day->append();
        dm.CDSet_Time_Day_ID->setAsInteger(1);
        dm.CDSet_Time_Day->post();
        dm.CDSet_Time_Timers->append();
        dm.CDSet_Time_Timers_ID->setAsInteger(1);
        dm.CDSet_Time_Timers->post();
        // left pending at three levels
        dm.CDSet_Time_Uscite->append();
        dm.CDSet_Time_Uscite_ID->setAsInteger(3);
        dm.CDSet_Time_Uscite_OnOff->setAsString("ON");
        dm.CDSet_Ingressi->edit();
        dm.CDSet_Ingressi_Nome->setAsString("cambiada");
        // The installation goes into Edit while its zone and output row are still pending, so
        // storing one of them must not lose the others.
        dm.CDSet_Tremavo->edit();
        dm.CDSet_Tremavo_Nota->setAsString(QString::fromUtf8("línea 1\r\nlínea 2"));
        // a table whose post is refused does not stop the save
        dm.CDSet_Phone->beforePost = [](ds::DataSet &) { throw ds::Error(QStringLiteral("refused")); };
        dm.CDSet_Phone->append();
        dm.CDSet_Phone_ID->setAsInteger(1);

        // Kept in a local, so reading the file back doesn't depend on the global after the
        // destruction.
        const QString path = DatabasePath;
        QVERIFY(dm.DataModuleDestroy().ok());

        TDM back;
        QVERIFY(back.LoadFromFile(path).ok());
        QCOMPARE(back.CDSet_Tremavo->recordCount(), 1);
        QCOMPARE(back.CDSet_Tremavo_Nota->asString(), QString::fromUtf8("línea 1\r\nlínea 2"));
        QCOMPARE(back.CDSet_Ingressi_Nome->asString(), QString("cambiada"));
        QCOMPARE(back.CDSet_Time_Uscite->recordCount(), 1);
        QCOMPARE(back.CDSet_Time_Uscite_OnOff->asString(), QString("ON"));
        // The refused phone row is missing from the file, although DataModuleDestroy reported
        // success above.
        QVERIFY(back.CDSet_Phone->isEmpty());
    }

    void failedSaveIsReported()
    {
        TDM dm;
        Recorder ui;
        dm.Windows = &ui;
        QVERIFY(dm.DataModuleCreate().ok());
        addInstallation(dm, 1, "Uno");
        const QString kept = DatabasePath;
        const QByteArray before = fileBytes(kept);
        // DataModuleDestroy saves to DatabasePath, so a path in a missing folder makes the save
        // fail while the file made at the start stays available for comparison.
        DatabasePath = QDir(folder()).filePath("gone/base.cds");
        // Drops the calls made during creation, so the size of 1 below counts only what the
        // destruction did.
        ui.calls.clear();
        const TDMResult r = dm.DataModuleDestroy();
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), TDMError::FileError);
        QCOMPARE(ui.calls.size(), 1);
        QVERIFY(ui.calls.first().startsWith("message: No se pudo guardar la base de datos"));
        QCOMPARE(fileBytes(kept), before);
    }

    void fileForms_data()
    {
        QTest::addColumn<QString>("name");
        // The extension chooses the form, whatever its case: .xml and .XML give text that begins
        // with "<?xml", the other names the binary form. A QByteArray made from a literal ends at
        // the first zero byte, so an expected start must not contain one.
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("binary") << "base.cds" << QByteArray("\x96\x19\xE0\xBD");
        QTest::newRow("other name, binary") << "base.dat" << QByteArray("\x96\x19\xE0\xBD");
        QTest::newRow("xml") << "base.xml" << QByteArray("<?xml");
        QTest::newRow("XML") << "BASE.XML" << QByteArray("<?xml");
    }
    void fileForms()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString path = QDir(folder()).filePath(name);
        TDM dm;
        addInstallation(dm, 7, QString::fromUtf8("Compañía"));
        dm.CDSet_Tremavo->edit();
        dm.CDSet_Tremavo_Net_Token->setAsString("Ab12Cd");
        dm.CDSet_Tremavo_IndirizzoCliente->setAsString("Calle 1\r\nMadrid");
        dm.CDSet_Tremavo->post();
        dm.CDSet_ParVari->append();
        dm.CDSet_ParVari_ID->setAsInteger(1);
        dm.CDSet_ParVari_Data->setAsDate(QDate(1999, 12, 31));
        dm.CDSet_ParVari_Ora->setAsTime(QTime(23, 59, 58));
        dm.CDSet_ParVari->post();
        dm.CDSet_Log->append();
        dm.CDSet_Log_ID->setAsInteger(1);
        dm.CDSet_Log_DataOra1->setAsDateTime(QDateTime(QDate(1995, 2, 2), QTime(1, 5, 3)));
        dm.CDSet_Log_Reading->setAsBoolean(true);
        dm.CDSet_Log->post();
        QVERIFY(dm.SaveToFile(path).ok());
        QVERIFY(fileBytes(path).startsWith(start));

        TDM back;
        const TDMResult r = back.LoadFromFile(path);
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QCOMPARE(back.CDSet_Tremavo_ID->asInteger(), 7);
        QCOMPARE(back.CDSet_Tremavo_NomeCliente->asString(), QString::fromUtf8("Compañía"));
        QCOMPARE(back.CDSet_Tremavo_Net_Token->asString(), QString("Ab12Cd"));
        QCOMPARE(back.CDSet_Tremavo_IndirizzoCliente->asString(), QString("Calle 1\r\nMadrid"));
        QCOMPARE(back.CDSet_ParVari_Data->asDate(), QDate(1999, 12, 31));
        QCOMPARE(back.CDSet_ParVari_Ora->asTime(), QTime(23, 59, 58));
        // PausaSirena is not set anywhere in this test, so 45 is a default value and not one
        // written above.
        QCOMPARE(back.CDSet_ParVari_PausaSirena->asInteger(), 45);
        QCOMPARE(back.CDSet_Log_DataOra1->asDateTime(), QDateTime(QDate(1995, 2, 2), QTime(1, 5, 3)));
        QVERIFY(back.CDSet_Log_Reading->asBoolean());
        QCOMPARE(back.CDSet_Ingressi_Nome->asString(), QString::fromUtf8("Compañía zona"));
        // A field that was left unset must come back as null, not as zero.
        QVERIFY(back.CDSet_Tremavo_TipoCentrale->isNull());
    }

    void refusedLoadKeepsTheTables()
    {
        TDM dm;
        addInstallation(dm, 1, "Uno");
        const QString path = QDir(folder()).filePath("bad.cds");
        writeBytes(path, "garbage");
        const TDMResult r = dm.LoadFromFile(path);
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), TDMError::BadFile);
        QVERIFY(!r.message().isEmpty());
        // LoadFromFile may replace the rows only once the file has proved readable, so the
        // installation and its zone are both still there after the refusal.
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 1);
        QCOMPARE(dm.CDSet_Ingressi->recordCount(), 1);
    }
};

TREMAVO_TEST(TstLifecycle)
#include "tst_lifecycle.moc"
