#pragma once
// The data module: owns every table of the installation database, one field object
// per field and one data source per bound table. The program's one instance is made
// after the login and destroyed at exit by the shell, which hands it to every window
// that shows or changes the database.
//
// Tables, field objects and data sources carry the names the rest of the program uses:
//   dm->CDSet_Ingressi          the zones table (a cursor; nested in the root record)
//   dm->CDSet_Ingressi_Nome     its field _Nome
//   dm->DataSource_Ingressi     the data source a control binds to
// The structure is the one of Schema*.inc.
#include "model/DatabaseLock.h"
#include "model/Schema.h"
#include "model/SystemLimits.h"
#include "model/TransferFlags.h"
#include "platform/dataset/DataPacket.h"
#include "platform/dataset/DataSet.h"
#include "platform/Result.h"

#include <QString>
#include <memory>

// What a control binds to: a name and the table it shows. The editor makes its own
// binding objects from these; the data module knows nothing of widgets.
struct TDataSource {
    const char *Name = nullptr;
    ds::DataSet *DataSet = nullptr;
};

// The windows and message boxes the data module reaches. The shell sets one before
// DataModuleCreate; tests set a recorder.
class TDMWindows {
public:
    virtual ~TDMWindows() = default;
    // A plain message box with one OK button.
    virtual void ShowMessage(const QString &text) = 0;
    // A warning box with one OK button.
    virtual void ShowWarning(const QString &text) { ShowMessage(text); }
    // The program's other windows, created in this order.
    virtual void CreateForm_Anagrafica() = 0;
    virtual void CreateComSet() = 0;
    virtual void CreateForm1() = 0;
    virtual void CreateSendingDlg() = 0;
    virtual void CreateTypeCentral() = 0;
    virtual void CreateForm6() = 0;
    virtual void SetForm6Visible(bool visible) = 0;
    virtual void ShowForm_Anagrafica() = 0;
    // Panel 7 of the editor's status bar.
    virtual void ShowDatabasePath(const QString &path) = 0;
};

// What an operation of the data module ran into. No exception leaves the data module:
// each failure comes back as a TDMResult with one of these and the program's words.
enum class TDMError {
    None,
    FileError, // a file or folder it cannot open, read, write, replace or lock; no free file name
    BadFile,   // a file the data packets refuse: not one, damaged, of another structure or version
    Refused,   // a change a table rule or the tables refused; what the tables held stays
};

using TDMResult = platform::Result<void, TDMError>;

class TDM {
public:
    // Builds every table empty, in browse state, and hangs the table and field rules
    // on them. Saves nothing: DataModuleDestroy does.
    TDM();
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // Tables.
#ifndef Q_MOC_RUN
#define TABLE(id, index) ds::DataSet *CDSet_##id = nullptr;
#define DATASOURCE(id, name)
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
#endif

    // Field objects.
#ifndef Q_MOC_RUN
#define TABLE(id, index)
#define DATASOURCE(id, name)
#define FIELD(object, name, kind, size, ...) ds::Field *object = nullptr;
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
#endif

    // Data sources (none for CDSet_Timer and CDSet_TimerProg).
#ifndef Q_MOC_RUN
#define TABLE(id, index)
#define DATASOURCE(id, name) TDataSource name;
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
#endif

    // The structure of a table with every table nested in it, as the file holds it.
    static ds::TableDef TableDefOf(model::TableId id);

    ds::DataSet *table(model::TableId id) const { return m_tables[size_t(id)]; }
    ds::DataSet *tableByName(QStringView name) const; // "CDSet_Ingressi"; null when unknown
    // Null for the two tables without one.
    const TDataSource *dataSource(model::TableId id) const;

    // Panel model 0..7 of the current installation, from _TipoCentrale.
    qint32 GetSystemType() const;
    // Loads SystemLimits for model 1..7; any other value changes nothing.
    void SelectSystem(qint32 system);
    // The limits of the model last selected; InitialSystemLimits before any.
    TSystemLimits SystemLimits = InitialSystemLimits;

    // Start: finds, opens or creates the database file and creates the other windows.
    // A failure has been shown to the user; the caller ends the program with a
    // non-zero exit code. A database another process holds is a failure.
    TDMResult DataModuleCreate();
    // End: posts what every table still holds pending and saves the file, then lets
    // its lock go. A failed save has been shown to the user and changes nothing else:
    // the tables, the lock and the file stay as they were.
    TDMResult DataModuleDestroy();
    void RegDatabase_load();
    bool RegDatabase_save();
    // Deletes the current installation with everything nested in it.
    TDMResult DeleteMasterRecord();
    // Deletes every installation, first to last; a refusal stops it there.
    TDMResult DeleteAllInstallations();

    // Stores the pending change of a table, as post() does (a row in Edit or Insert state;
    // nothing otherwise) or as checkBrowseMode() does (a changed row is stored, an unchanged
    // one dropped). A change that is refused stays pending, and the result says why.
    TDMResult Post(ds::DataSet &table);
    TDMResult CheckBrowseMode(ds::DataSet &table);

    // The root table's file: replaces every installation with the file's, or writes
    // them all (atomically). A ".xml" name selects the XML form. A file of another
    // structure, or a damaged one, is refused and the tables keep their rows.
    TDMResult LoadFromFile(const QString &path);
    TDMResult SaveToFile(const QString &path) const;
    // The file the root table is bound to.
    QString FileName;

    // The lock on the database in use, taken before the file is read and held until
    // DataModuleDestroy has saved it, so no other process writes the file meanwhile.
    // Moves to `path` once that file's lock is held (the one before is let go; the file
    // already held is kept as it is). A refusal names the holder in the program's words.
    TDMResult LockDatabase(const QString &path);
    // Makes a lock taken elsewhere the database's (the one before is let go).
    void AdoptDatabaseLock(model::DatabaseLock lock);
    const model::DatabaseLock &DatabaseLockInUse() const { return m_lock; }
    // Takes `lock` on `path`, for a file the program writes once (an export, an archive).
    static TDMResult LockFile(model::DatabaseLock &lock, const QString &path);
    // Reads the database file before DataModuleCreate (on another thread too, before the
    // data module is shared), showing nothing and writing nothing. DataModuleCreate then
    // takes these rows instead of reading the file again, when the settings still name
    // that file and it has not changed since; otherwise it reads it as it always does.
    TDMResult LoadAhead(const QString &path);

    // A new empty database in the program's folder, "LunvaroTemp" + 0..99 + ".cds",
    // never over an existing file; sets DatabasePath.
    TDMResult CreateNewDatabase();

    // A new installation of panel model TipoCentrale with its defaults, made the current
    // one. When a rule refuses a value, nothing of it stays behind.
    TDMResult AddDataSet(qint32 TipoCentrale);
    void DefaultOpzioniRadioZirel();

    // Set by the shell before DataModuleCreate; may stay null (tools, tests).
    TDMWindows *Windows = nullptr;
    // The flags of the connection core that transfers this data module's
    // installation (set by the core); null: no transfer runs, every flag false.
    TransferFlags *Transfer = nullptr;

private:
    void InstallRules();
    // The work of AddDataSet and DeleteMasterRecord; they throw what the tables throw.
    void addInstallation(qint32 TipoCentrale);
    void deleteInstallation();
    void ShowMessage(const QString &text) const;
    bool takeLoadedAhead(const QString &path);

    // What identifies the file read ahead: its name, and the size, time and inode it had.
    struct FileStamp {
        QString path;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const FileStamp &) const = default;
    };
    static FileStamp stampOf(const QString &path);
    FileStamp m_loadedAhead;

    std::unique_ptr<ds::DataSet> m_root;
    ds::DataSet *m_tables[model::TableCount] = {};
    model::DatabaseLock m_lock;
};

// The full path of the database file in use.
extern QString DatabasePath;

extern const char *const IncompatibleDatabaseMessage;

// The program's words for a lock of the database at `path` that `lock` was refused.
QString DatabaseLockRefusal(const QString &path, const model::DatabaseLock &lock, model::DatabaseLock::Refusal why);
