#include "model/TDM.h"

#include "model/DatabaseFile.h"
#include "model/TIni.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <utility>

using model::FieldKind;
using model::FieldSpec;
using model::TableId;
using model::TableSpec;

QString DatabasePath;

const char *const IncompatibleDatabaseMessage =
    "Incompatible base de datos... eliminar or cambiar el nombre del archivo *.cds";

namespace {

using TableMember = ds::DataSet *TDM::*;
using FieldMember = ds::Field *TDM::*;

// In tree order, as the schema lists the tables.
const TableMember kTableMembers[] = {
#define TABLE(id, index) &TDM::CDSet_##id,
#define DATASOURCE(id, name)
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
};

// Every table's fields in file order, tables in tree order.
const FieldMember kFieldMembers[] = {
#define TABLE(id, index)
#define DATASOURCE(id, name)
#define FIELD(object, name, kind, size, ...) &TDM::object,
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
};

// One row per table that has a data source. The member pointer lets the constructor fill the
// members in a loop, and the name is the member's own spelling.
struct DataSourceMember {
    TableId table;
    TDataSource TDM::*member;
    const char *name;
};
const DataSourceMember kDataSourceMembers[] = {
#define TABLE(id, index)
#define DATASOURCE(id, name) {TableId::id, &TDM::name, #name},
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
};

static_assert(std::size(kTableMembers) == model::TableCount);
// This count and the next are written by hand and have to change together with Schema.inc.
static_assert(std::size(kFieldMembers) == 668);
static_assert(std::size(kDataSourceMembers) == 38);

} // namespace

// A nested field takes the complete definition of its child, so the call for the root returns the
// whole tree. The recursion ends only because no table contains itself.
ds::TableDef TDM::TableDefOf(TableId id)
{
    const TableSpec &t = model::schemaTable(id);
    ds::TableDef def(QLatin1String(t.name), QLatin1String(t.indexFieldNames));
    for (const FieldSpec &f : t.fields) {
        const QString name = QLatin1String(f.name);
        // Points to the field just added, for the attribute calls below. A new FieldKind without a
        // case would leave it null there.
        ds::FieldDef *fd = nullptr;
        switch (f.kind) {
        case FieldKind::Integer: fd = &def.integer(name); break;
        case FieldKind::Boolean: fd = &def.boolean(name); break;
        case FieldKind::WideText: fd = &def.wideText(name, f.size); break;
        case FieldKind::Text: fd = &def.text(name, f.size); break;
        case FieldKind::Date: fd = &def.date(name); break;
        case FieldKind::Time: fd = &def.time(name); break;
        case FieldKind::DateTime: fd = &def.dateTime(name); break;
        case FieldKind::Memo: fd = &def.memo(name); break;
        case FieldKind::Nested: fd = &def.nested(name, TableDefOf(f.child)); break;
        }
        if (f.mask)
            fd->mask(QString::fromLatin1(f.mask));
        // Tests whether a default was given, so a default of 0 is applied too.
        if (f.defaultValue)
            fd->defaults(*f.defaultValue);
        // An unset range is 0 to -1, which fails lo <= hi and sets no limit.
        if (f.range.isSet())
            fd->range(f.range.lo, f.range.hi);
        if (f.displayWidth)
            fd->width(f.displayWidth);
        if (f.displayLabel)
            fd->label(QString::fromLatin1(f.displayLabel));
    }
    return def;
}

namespace {

// Posts a pending change; a refused post drops it so the table can be walked again.
bool postPending(ds::DataSet &t)
{
    try {
        t.checkBrowseMode();
        return true;
    } catch (const ds::Error &e) {
        qWarning().noquote() << t.name() << "change not stored:" << e.message();
        // The cancel can throw as well; that is swallowed because the caller gets false either
        // way.
        try {
            t.cancel();
        } catch (const ds::Error &) {
        }
        return false;
    }
}

// The data module's words for what the data-packet layer ran into.
TDMResult fromPacket(const ds::PacketResult &r)
{
    if (r)
        return {};
    return TDMResult::failure(r.code() == ds::PacketError::FileError ? TDMError::FileError : TDMError::BadFile,
                              r.message());
}

// Runs a piece of the data module's work; what the tables throw comes back as a refusal.
template <class Work>
TDMResult refusedOnError(Work &&work)
{
    try {
        work();
        return {};
    } catch (const ds::Error &e) {
        return TDMResult::failure(TDMError::Refused, e.message());
    }
}

// Settles a pending edit first, then removes the first row until none is left. Calling first()
// each time puts the cursor on a row wherever the last removal left it.
void emptyTable(ds::DataSet &t)
{
    postPending(t);
    while (!t.isEmpty()) {
        t.first();
        t.remove();
    }
}

bool folderIsWritable(const QString &folder)
{
    // Creating a real file is the test. Qt replaces the XXXXXX with a unique ending and deletes
    // the file when probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tremavo-probe-XXXXXX")));
    return probe.open();
}

} // namespace

TDM::TDM()
{
    // The structure is the same for every data module; it is built once.
    static const auto structure = std::make_shared<const ds::TableDef>(TableDefOf(TableId::Tremavo));
    m_root = std::make_unique<ds::DataSet>(structure);
    const auto tables = model::schemaTables();
    for (const TableSpec &t : tables) {
        ds::DataSet *set = m_root.get();
        if (t.parent != TableId::Count)
            set = m_tables[size_t(t.parent)]->field(t.parentField).nestedDataSet();
        m_tables[size_t(t.id)] = set;
        this->*kTableMembers[size_t(t.id)] = set;
    }
    size_t k = 0;
    for (const TableSpec &t : tables)
        for (int i = 0; i < int(t.fields.size()); ++i)
            this->*kFieldMembers[k++] = &m_tables[size_t(t.id)]->field(i);
    for (const DataSourceMember &d : kDataSourceMembers)
        this->*d.member = TDataSource{d.name, m_tables[size_t(d.table)]};
    InstallRules();
}

TDM::~TDM() = default;

ds::DataSet *TDM::tableByName(QStringView name) const
{
    for (const TableSpec &t : model::schemaTables())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return m_tables[size_t(t.id)];
    return nullptr;
}

const TDataSource *TDM::dataSource(TableId id) const
{
    for (const DataSourceMember &d : kDataSourceMembers)
        if (d.table == id)
            return &(this->*d.member);
    return nullptr;
}

qint32 TDM::GetSystemType() const
{
    const QString text = CDSet_Tremavo_TipoCentrale->asString();
    // Whole strings are compared, so "MODEL Vorden" gives 2 and not 3. An empty type matches entry
    // 0, and an unknown name ends at 0 as well.
    for (qint32 i = 0; i < qint32(std::size(PanelModelNames)); ++i)
        if (text == PanelModelNames[i])
            return i;
    return 0;
}

void TDM::SelectSystem(qint32 system)
{
    // Any other number, 0 included, keeps the limits already loaded. Model 1 uses index 0.
    if (model::IsPanelModel(system))
        SystemLimits = ModelSystemLimits[system - 1];
}

void TDM::ShowMessage(const QString &text) const
{
    if (Windows)
        Windows->ShowMessage(text);
    else
        qWarning().noquote() << text;
}

void TDM::RegDatabase_load()
{
    TIni ini(SettingsFilePath());
    DatabasePath = ini.PathDatabase();
}

bool TDM::RegDatabase_save()
{
    TIni ini(SettingsFilePath());
    return ini.setPathDatabase(DatabasePath);
}

TDMResult TDM::LoadFromFile(const QString &path)
{
    TDMResult loaded = fromPacket(model::ReadDatabaseFile(path, *m_root));
    if (loaded)
        FileName = path;
    return loaded;
}

TDM::FileStamp TDM::stampOf(const QString &path)
{
    FileStamp st;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return st;
    st.path = path;
    st.size = qint64(info.st_size);
    st.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    st.inode = quint64(info.st_ino);
    st.device = quint64(info.st_dev);
    return st;
}

TDMResult TDM::LoadAhead(const QString &path)
{
    m_loadedAhead = {};
    const FileStamp before = stampOf(path);
    const TDMResult loaded = LoadFromFile(path);
    // A file that changed while it was read is read again at the start.
    if (loaded && before.size >= 0 && stampOf(path) == before)
        m_loadedAhead = before;
    return loaded;
}

bool TDM::takeLoadedAhead(const QString &path)
{
    const FileStamp ahead = std::exchange(m_loadedAhead, FileStamp{});
    return ahead.size >= 0 && ahead.path == path && FileName == path && stampOf(path) == ahead;
}

TDMResult TDM::SaveToFile(const QString &path) const
{
    return fromPacket(model::WriteDatabaseFile(path, *m_root));
}

QString DatabaseLockRefusal(const QString &path, const model::DatabaseLock &lock, model::DatabaseLock::Refusal why)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (why != model::DatabaseLock::Refusal::Held)
        return QStringLiteral("No se puede bloquear la base de datos %1: no se puede crear %2.")
            .arg(shown, QDir::toNativeSeparators(lock.lockFile()));
    const model::DatabaseLock::Holder &h = lock.holder();
    if (h.pid == 0)
        return QStringLiteral("La base de datos %1 está bloqueada por %2, que no nombra ningún proceso: bórrelo si ningún "
                              "programa usa la base de datos.")
            .arg(shown, QDir::toNativeSeparators(lock.lockFile()));
    const QString process = h.onOtherHost() ? QStringLiteral("proceso %1 en el equipo %2").arg(h.pid).arg(h.host)
                                            : QStringLiteral("proceso %1").arg(h.pid);
    if (h.isTool())
        return QStringLiteral("La base de datos %1 está en uso por %2 (%3).").arg(shown, QLatin1String(model::ToolProgramName), process);
    return QStringLiteral("La base de datos %1 está abierta en otra copia del programa (%2).").arg(shown, process);
}

TDMResult TDM::LockFile(model::DatabaseLock &lock, const QString &path)
{
    if (const model::DatabaseLock::LockResult r = lock.lock(path); !r)
        return TDMResult::failure(TDMError::FileError, DatabaseLockRefusal(path, lock, r.code()));
    return {};
}

TDMResult TDM::LockDatabase(const QString &path)
{
    if (m_lock.isLocked() && m_lock.lockFile() == model::DatabaseLock::lockFileOf(path))
        return {};
    model::DatabaseLock lock;
    if (const TDMResult r = LockFile(lock, path); !r)
        return r;
    AdoptDatabaseLock(std::move(lock));
    return {};
}

void TDM::AdoptDatabaseLock(model::DatabaseLock lock)
{
    m_lock = std::move(lock);
}

TDMResult TDM::CreateNewDatabase()
{
    const QDir folder(ProgramFolder());
    QList<int> free;
    for (int n = 0; n < 100; ++n)
        if (!QFileInfo::exists(folder.filePath(QStringLiteral("LunvaroTemp%1.cds").arg(n))))
            free << n;
    if (free.isEmpty())
        return TDMResult::failure(TDMError::FileError,
            QStringLiteral("No se puede crear una base de datos nueva: ya existen LunvaroTemp0.cds a LunvaroTemp99.cds en %1.")
                .arg(QDir::toNativeSeparators(folder.path())));
    const int n = free[int(QRandomGenerator::global()->bounded(qsizetype(free.size())))];
    const QString path = folder.filePath(QStringLiteral("LunvaroTemp%1.cds").arg(n));
    model::DatabaseLock lock;
    const model::DatabaseLock::LockResult locked = lock.lock(path);
    if (!locked && locked.code() == model::DatabaseLock::Refusal::Held)
        return TDMResult::failure(TDMError::FileError, DatabaseLockRefusal(path, lock, locked.code()));
    DatabasePath = path;
    FileName = path;
    m_root->emptyDataSet();
    m_root->open();
    // A lock file that cannot be made means the database cannot be either: the save says why.
    if (const TDMResult saved = SaveToFile(path); !saved)
        return TDMResult::failure(saved.code(), QStringLiteral("No se puede crear la base de datos %1: %2")
                                                     .arg(QDir::toNativeSeparators(path), saved.message()));
    if (!locked)
        return TDMResult::failure(TDMError::FileError, DatabaseLockRefusal(path, lock, locked.code()));
    AdoptDatabaseLock(std::move(lock));
    return {};
}

TDMResult TDM::DataModuleCreate()
{
    RegDatabase_load();
    bool opened = false;
    if (!DatabasePath.isEmpty() && QFileInfo(DatabasePath).isFile()) {
        // Locked before it is read, so nothing another process writes is read stale and
        // then saved over; rows read ahead count only if the file has not changed since.
        model::DatabaseLock lock;
        const model::DatabaseLock::LockResult locked = lock.lock(DatabasePath);
        if (!locked && locked.code() == model::DatabaseLock::Refusal::Held) {
            const TDMResult r = TDMResult::failure(TDMError::FileError,
                                                   DatabaseLockRefusal(DatabasePath, lock, locked.code()));
            ShowMessage(r.message());
            return r;
        }
        const TDMResult loaded = takeLoadedAhead(DatabasePath) ? TDMResult{} : LoadFromFile(DatabasePath);
        if (loaded) {
            opened = true;
            const QString folder = QFileInfo(DatabasePath).absolutePath();
            if (!folderIsWritable(folder)) {
                const TDMResult r = TDMResult::failure(TDMError::FileError,
                    QStringLiteral("No se puede escribir en la carpeta de la base de datos %1: los cambios se perderían.")
                        .arg(QDir::toNativeSeparators(folder)));
                ShowMessage(r.message());
                return r;
            }
            if (!locked) {
                const TDMResult r = TDMResult::failure(TDMError::FileError,
                                                       DatabaseLockRefusal(DatabasePath, lock, locked.code()));
                ShowMessage(r.message());
                return r;
            }
            AdoptDatabaseLock(std::move(lock));
        } else {
            qWarning().noquote() << DatabasePath << loaded.message();
            ShowMessage(QString::fromUtf8(IncompatibleDatabaseMessage));
        }
    }
    if (!opened) {
        const TDMResult created = CreateNewDatabase();
        if (!created) {
            ShowMessage(created.message());
            return created;
        }
    }
    if (!RegDatabase_save())
        qWarning().noquote() << "database path not written to the settings file";

    // Tables keep no change log: the file holds current data only.
    if (Windows) {
        Windows->CreateForm_Anagrafica();
        Windows->CreateComSet();
        Windows->CreateForm1();
        Windows->CreateSendingDlg();
        Windows->CreateTypeCentral();
        Windows->CreateForm6();
        Windows->SetForm6Visible(!CDSet_Tremavo->isEmpty());
        Windows->ShowForm_Anagrafica();
        Windows->ShowDatabasePath(DatabasePath);
    }
    return {};
}

TDMResult TDM::DataModuleDestroy()
{
    // Deepest tables first, so a child's row is stored before its parent's.
    for (int i = model::TableCount - 1; i >= 0; --i)
        postPending(*m_tables[i]);
    const TDMResult saved = SaveToFile(DatabasePath);
    if (!saved) {
        const TDMResult r = TDMResult::failure(saved.code(), QStringLiteral("No se pudo guardar la base de datos %1: %2")
                                                                 .arg(QDir::toNativeSeparators(DatabasePath), saved.message()));
        ShowMessage(r.message());
        return r;
    }
    m_root->close();
    m_lock.unlock();
    return {};
}

TDMResult TDM::AddDataSet(qint32 TipoCentrale)
{
    return refusedOnError([&] { addInstallation(TipoCentrale); });
}

TDMResult TDM::DeleteMasterRecord()
{
    return refusedOnError([this] { deleteInstallation(); });
}

TDMResult TDM::DeleteAllInstallations()
{
    return refusedOnError([this] {
        while (CDSet_Tremavo->recordCount() > 0) {
            CDSet_Tremavo->first();
            deleteInstallation();
        }
    });
}

TDMResult TDM::Post(ds::DataSet &table)
{
    return refusedOnError([&table] {
        if (table.state() == ds::State::Edit || table.state() == ds::State::Insert)
            table.post();
    });
}

TDMResult TDM::CheckBrowseMode(ds::DataSet &table)
{
    return refusedOnError([&table] { table.checkBrowseMode(); });
}

void TDM::deleteInstallation()
{
    postPending(*CDSet_Tremavo);
    if (CDSet_Tremavo->isEmpty())
        return;
    for (ds::DataSet *t : {CDSet_Parziali, CDSet_Group, CDSet_Ingressi, CDSet_Adattamento, CDSet_Uscite, CDSet_Utenti,
                           CDSet_Programmi, CDSet_ExpRadio, CDSet_Timer, CDSet_TimerProg, CDSet_ParVari, CDSet_Phone,
                           CDSet_ExpIngressi, CDSet_ExpUscite, CDSet_ExpGSM, CDSet_Tastiere, CDSet_Prese, CDSet_Log,
                           CDSet_DeviceRadio})
        emptyTable(*t);
    postPending(*CDSet_DeviceRadioZirel);
    while (!CDSet_DeviceRadioZirel->isEmpty()) {
        CDSet_DeviceRadioZirel->first();
        emptyTable(*CDSet_Scenary);
        CDSet_DeviceRadioZirel->remove();
    }
    for (ds::DataSet *t : {CDSet_ZoneRadio, CDSet_ContactID, CDSet_ContactID_Eventi, CDSet_Eventi_Sistema, CDSet_Time_Day,
                           CDSet_Time_Esclusione_Data, CDSet_FPT, CDSet_ExpIP, CDSet_Messaggi})
        emptyTable(*t);
    postPending(*CDSet_Tremavo);
    CDSet_Tremavo->remove();
}
