// Saving and loading a database of nested tables (installations, their zones, the zones'
// events) as a data packet file, binary and XML, at 10, 100, 200 000 and 1 000 000 rows in all
// (200 and 1 000 installations);
// beside it the same rows written to and read back from SQLite, one table per level in
// one transaction, as the peer a user might pick instead.
//
// Counters: bytes_per_second is the file's size over the time taken; peak_MB is the most
// heap the operation held above what was held before it (every allocation is counted,
// Qt's and SQLite's included).
#include "platform/dataset/DataPacket.h"

#include "HeapMeter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using namespace ds;
using bench::PeakMeter;

// The order of the calls fixes the field numbers that makeDatabase, sqliteWrite and sqliteRead use
// as plain integers. In the root table 0 is _ID, 1 the nested zones and 8 _Nota; in a zone 5 is
// the nested events. Inserting or moving a field means renumbering all three functions.
std::shared_ptr<const TableDef> databaseDef()
{
    TableDef events("CDSet_Log");
    events.integer("_ID");
    events.wideText("_Testo", 40);
    events.dateTime("_DataOra");
    TableDef zones("CDSet_Ingressi");
    zones.integer("_ID");
    zones.wideText("_Nome", 16);
    zones.integer("_Tipo");
    zones.boolean("_Abilitato");
    zones.text("_Codice", 6);
    zones.nested("_Eventi", events);
    auto root = std::make_shared<TableDef>("CDSet_Tremavo");
    root->integer("_ID");
    root->nested("_Ingressi", zones);
    root->wideText("_NomeCliente", 30);
    root->text("_Net_Token", 6);
    root->boolean("_ConnectSW");
    root->date("_Alta");
    root->time("_Hora");
    root->dateTime("_Ultima");
    root->memo("_Nota");
    return root;
}

// Zones are counted per root and events per zone, so the rows in all are roots * (1 + zones * (1 +
// events)).
struct Shape {
    int roots, zones, events; // per parent
};

Shape shapeFor(int total)
{
    switch (total) {
    case 10: return {1, 3, 2};          // 1 + 3 + 6
    case 100: return {1, 9, 10};        // 1 + 9 + 90
    // Each installation gives 1 + 37 + 37 * 26 = 1000 rows, so 1 000 000 makes 1000 roots. The
    // division rounds down: a total of 2500 would build 2000 rows, and one under 1000 without its
    // own case would build none.
    default: return {total / 1000, 37, 26}; // 1000 rows per installation
    }
}

const QString &sample(int i)
{
    // The last entry is a null string, so one text in six is empty. The index must not be
    // negative, since i % 6 would then be negative too.
    static const QString texts[] = {
        QStringLiteral("Puerta principal"), QStringLiteral("Ventana cocina"), QStringLiteral("Garaje"),
        QStringLiteral("Sensor volum\xe9trico sal\xf3n"), QStringLiteral("Detector humo"), QString(),
    };
    return texts[i % 6];
}

std::unique_ptr<Store> makeDatabase(int total)
{
    const Shape sh = shapeFor(total);
    auto s = std::make_unique<Store>(databaseDef());
    // Dates are stored as Julian day numbers, times as milliseconds since midnight, and date-times
    // as day * 86400000 plus the milliseconds. Being qint64, day makes the date-time products
    // below 64-bit.
    const qint64 day = QDate(2024, 3, 1).toJulianDay();
    int id = 0;
    for (int r = 0; r < sh.roots; ++r) {
        const RowId row = s->appendRow();
        s->setInt(row, 0, r + 1);
        s->setText(row, 2, QStringLiteral("Cliente %1, instalaci\xf3n").arg(r));
        s->setText(row, 3, u"A1B2C3");
        s->setInt(row, 4, r & 1);
        s->setInt(row, 5, day - r);
        s->setInt(row, 6, (r * 7919) % 86400000);
        // r * 1234567 is plain int arithmetic. The largest r in use, 999, gives 1 233 332 433,
        // which fits; 1740 installations are the most that would.
        s->setInt(row, 7, (day - r) * 86400000 + (r * 1234567) % 86400000);
        s->setText(row, 8, QStringLiteral("Calle Mayor %1\r\n28001 Madrid").arg(r));
        Store &zones = s->nested(row, 1);
        for (int z = 0; z < sh.zones; ++z) {
            const RowId zr = zones.appendRow();
            zones.setInt(zr, 0, z + 1);
            // Zones 5, 11, 17 and so on get no call at all, so their name stays as appendRow left
            // it.
            if (!sample(z).isEmpty())
                zones.setText(zr, 1, sample(z));
            zones.setInt(zr, 2, z % 9);
            zones.setInt(zr, 3, z % 3 != 0);
            zones.setText(zr, 4, u"Z01");
            Store &events = zones.nested(zr, 5);
            for (int e = 0; e < sh.events; ++e) {
                const RowId er = events.appendRow();
                // Runs on through the whole database, whereas the zone numbers above start again
                // at 1 in each installation.
                events.setInt(er, 0, ++id);
                events.setText(er, 1, sample(e + z));
                // Event e lies e days back and e seconds into the day: for e = 2 that is 28
                // February 2024 plus 2000 ms.
                events.setInt(er, 2, (day - e) * 86400000 + e * 1000);
            }
        }
    }
    return s;
}

// Builds each size once and keeps it for the rest of the run. The benchmarks call this before
// their timed loops, so neither the time nor the memory of building enters a result; all of them
// read the same store, hence the const.
const Store &database(int total)
{
    static std::map<int, std::unique_ptr<Store>> cache;
    auto &slot = cache[total];
    if (!slot)
        slot = makeDatabase(total);
    return *slot;
}

QString benchDir()
{
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QStringLiteral("/tremavo-bench-datapacket");
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

// Throws on failure, so a step that stopped early cannot pass for a fast one.
void requireOk(const PacketResult &r)
{
    if (!r)
        throw std::runtime_error(r.message().toStdString());
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

void packetSave(benchmark::State &state, PacketForm form)
{
    const int total = int(state.range(0));
    const Store &db = database(total);
    const QString path = benchDir() + (form == PacketForm::Xml ? QStringLiteral("/db.xml") : QStringLiteral("/db.cds"));
    double peak = 0;
    for (auto _ : state) {
        // Made before the buffer, so the peak takes in the whole encoded packet as well as
        // whatever the writer allocates. Both encoding and replacing the file are timed.
        PeakMeter m;
        QByteArray bytes;
        requireOk(DataPacket::writeStore(db, form, bytes));
        requireOk(DataPacket::replaceFile(path, bytes));
        peak = std::max(peak, m.mb());
    }
    // Each pass writes the same database, so the size of the last file stands for all of them.
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["peak_MB"] = peak;
    state.counters["rows"] = total;
}

void packetLoad(benchmark::State &state, PacketForm form)
{
    const int total = int(state.range(0));
    const Store &db = database(total);
    const QString path = benchDir() + (form == PacketForm::Xml ? QStringLiteral("/load.xml") : QStringLiteral("/load.cds"));
    {
        QByteArray bytes;
        requireOk(DataPacket::writeStore(db, form, bytes));
        requireOk(DataPacket::replaceFile(path, bytes));
    }
    double peak = 0;
    for (auto _ : state) {
        PeakMeter m;
        Store loaded(db.defPtr());
        requireOk(DataPacket::loadStoreFile(loaded, path));
        peak = std::max(peak, m.mb());
        benchmark::DoNotOptimize(loaded.rowCount());
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["peak_MB"] = peak;
    state.counters["rows"] = total;
}

// SQLite -------------------------------------------------------------------------

void check(int rc, sqlite3 *db)
{
    // sqlite3_step answers ROW or DONE when it succeeds, so these pass along with OK. The handle
    // can be null if sqlite3_open could not allocate one, which is why the message has a fallback.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(db ? sqlite3_errmsg(db) : "sqlite");
}

void exec(sqlite3 *db, const char *sql)
{
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

// Finalizes the statement at the end of its scope. It must not be copied, or the same statement
// would be finalized twice. If preparing fails, SQLite leaves s null, so nothing is left to
// release when the constructor throws.
struct Statement {
    sqlite3_stmt *s = nullptr;
    Statement(sqlite3 *db, const char *sql) { check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db); }
    ~Statement() { sqlite3_finalize(s); }
};

void bindText(sqlite3_stmt *st, int i, const Store &s, RowId r, int f)
{
    // Bindings outlive sqlite3_reset, so null has to be bound explicitly; otherwise the value of
    // the previous row would be inserted again.
    if (s.isNull(r, f)) {
        sqlite3_bind_null(st, i);
        return;
    }
    const QByteArray u = s.textValue(r, f).toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because u is destroyed on return,
    // before the statement is stepped.
    sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void bindInt(sqlite3_stmt *st, int i, const Store &s, RowId r, int f)
{
    if (s.isNull(r, f))
        sqlite3_bind_null(st, i);
    else
        sqlite3_bind_int64(st, i, s.intValue(r, f));
}

void sqliteWrite(const Store &db, const QString &path)
{
    // CREATE TABLE would fail on a file left by an earlier pass.
    QFile::remove(path);
    sqlite3 *h = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &h), h);
    // Without an explicit transaction each insert would commit on its own, and the run would
    // measure disk flushes instead.
    exec(h, "BEGIN");
    // The id column is separate from _ID because _ID starts again under each parent and cannot
    // identify a zone. The nested field has no column, so parameter and field numbers drift apart:
    // field 0 is parameter 2, but field 2 is parameter 3.
    exec(h, "CREATE TABLE tremavo(id INTEGER PRIMARY KEY, _ID INTEGER, _NomeCliente TEXT, _Net_Token TEXT,"
            " _ConnectSW INTEGER, _Alta INTEGER, _Hora INTEGER, _Ultima INTEGER, _Nota TEXT)");
    exec(h, "CREATE TABLE ingressi(id INTEGER PRIMARY KEY, parent INTEGER, _ID INTEGER, _Nome TEXT, _Tipo INTEGER,"
            " _Abilitato INTEGER, _Codice TEXT)");
    exec(h, "CREATE TABLE eventi(id INTEGER PRIMARY KEY, parent INTEGER, _ID INTEGER, _Testo TEXT, _DataOra INTEGER)");
    {
        // The enclosing block finalizes the three statements before sqlite3_close, which refuses
        // to close a connection that still has any open.
        Statement root(h, "INSERT INTO tremavo VALUES(?,?,?,?,?,?,?,?,?)");
        Statement zone(h, "INSERT INTO ingressi VALUES(?,?,?,?,?,?,?)");
        Statement event(h, "INSERT INTO eventi VALUES(?,?,?,?,?)");
        qint64 zoneId = 0, eventId = 0;
        for (int i = 0; i < db.rowCount(); ++i) {
            const RowId r = db.rowAt(i);
            sqlite3_bind_int64(root.s, 1, i + 1);
            bindInt(root.s, 2, db, r, 0);
            bindText(root.s, 3, db, r, 2);
            bindText(root.s, 4, db, r, 3);
            bindInt(root.s, 5, db, r, 4);
            bindInt(root.s, 6, db, r, 5);
            bindInt(root.s, 7, db, r, 6);
            bindInt(root.s, 8, db, r, 7);
            bindText(root.s, 9, db, r, 8);
            check(sqlite3_step(root.s), h);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(root.s);
            const Store *zones = db.nestedIfAny(r, 1);
            // The nested table may be absent, in which case the null pointer simply ends the loop.
            for (int z = 0; zones && z < zones->rowCount(); ++z) {
                const RowId zr = zones->rowAt(z);
                sqlite3_bind_int64(zone.s, 1, ++zoneId);
                sqlite3_bind_int64(zone.s, 2, i + 1);
                bindInt(zone.s, 3, *zones, zr, 0);
                bindText(zone.s, 4, *zones, zr, 1);
                bindInt(zone.s, 5, *zones, zr, 2);
                bindInt(zone.s, 6, *zones, zr, 3);
                bindText(zone.s, 7, *zones, zr, 4);
                check(sqlite3_step(zone.s), h);
                sqlite3_reset(zone.s);
                const Store *events = zones->nestedIfAny(zr, 5);
                for (int e = 0; events && e < events->rowCount(); ++e) {
                    const RowId er = events->rowAt(e);
                    sqlite3_bind_int64(event.s, 1, ++eventId);
                    // zoneId still holds the id of the zone just inserted, which makes it the
                    // parent of these events.
                    sqlite3_bind_int64(event.s, 2, zoneId);
                    bindInt(event.s, 3, *events, er, 0);
                    bindText(event.s, 4, *events, er, 1);
                    bindInt(event.s, 5, *events, er, 2);
                    check(sqlite3_step(event.s), h);
                    sqlite3_reset(event.s);
                }
            }
        }
    }
    exec(h, "COMMIT");
    sqlite3_close(h);
}

void columnText(sqlite3_stmt *st, int i, Store &s, RowId r, int f, QString &buf)
{
    // Columns count from 0 here, while bound parameters count from 1. A null leaves the field as
    // appendRow left it.
    if (sqlite3_column_type(st, i) == SQLITE_NULL)
        return;
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    // The length is asked for after the text, so that it refers to the UTF-8 form just fetched.
    buf = QString::fromUtf8(p, sqlite3_column_bytes(st, i));
    s.setText(r, f, buf);
}

void columnInt(sqlite3_stmt *st, int i, Store &s, RowId r, int f)
{
    if (sqlite3_column_type(st, i) != SQLITE_NULL)
        s.setInt(r, f, sqlite3_column_int64(st, i));
}

// Into the same in-memory tables the packet loads into, children found through their
// parent's id.
void sqliteRead(const QString &path, Store &out)
{
    sqlite3 *h = nullptr;
    check(sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr), h);
    QString buf;
    // Slot 0 is a filler so that a row's id is its index. This relies on sqliteWrite numbering ids
    // from 1 without gaps and on reading in id order.
    std::vector<RowId> roots(1);
    {
        Statement st(h, "SELECT * FROM tremavo ORDER BY id");
        while (sqlite3_step(st.s) == SQLITE_ROW) {
            const RowId r = out.appendRow();
            roots.push_back(r);
            columnInt(st.s, 1, out, r, 0);
            columnText(st.s, 2, out, r, 2, buf);
            columnText(st.s, 3, out, r, 3, buf);
            columnInt(st.s, 4, out, r, 4);
            columnInt(st.s, 5, out, r, 5);
            columnInt(st.s, 6, out, r, 6);
            columnInt(st.s, 7, out, r, 7);
            columnText(st.s, 8, out, r, 8, buf);
        }
    }
    // Indexed by zone id in the same way. The store pointers are kept while further rows are
    // appended, so nested stores have to stay at their address.
    std::vector<std::pair<Store *, RowId>> zones(1);
    {
        Statement st(h, "SELECT * FROM ingressi ORDER BY id");
        while (sqlite3_step(st.s) == SQLITE_ROW) {
            // Column 1 is the parent id. At the largest size zone 38 is the first of the second
            // installation: its parent is 2, so it goes under roots[2].
            Store &z = out.nested(roots[size_t(sqlite3_column_int64(st.s, 1))], 1);
            const RowId r = z.appendRow();
            zones.emplace_back(&z, r);
            columnInt(st.s, 2, z, r, 0);
            columnText(st.s, 3, z, r, 1, buf);
            columnInt(st.s, 4, z, r, 2);
            columnInt(st.s, 5, z, r, 3);
            columnText(st.s, 6, z, r, 4, buf);
        }
    }
    {
        Statement st(h, "SELECT * FROM eventi ORDER BY id");
        while (sqlite3_step(st.s) == SQLITE_ROW) {
            const auto &[zs, zr] = zones[size_t(sqlite3_column_int64(st.s, 1))];
            Store &e = zs->nested(zr, 5);
            const RowId r = e.appendRow();
            columnInt(st.s, 2, e, r, 0);
            columnText(st.s, 3, e, r, 1, buf);
            columnInt(st.s, 4, e, r, 2);
        }
    }
    sqlite3_close(h);
}

void BM_BinarySave(benchmark::State &state) { packetSave(state, PacketForm::Binary); }
void BM_BinaryLoad(benchmark::State &state) { packetLoad(state, PacketForm::Binary); }
void BM_XmlSave(benchmark::State &state) { packetSave(state, PacketForm::Xml); }
void BM_XmlLoad(benchmark::State &state) { packetLoad(state, PacketForm::Xml); }

void BM_SqliteWrite(benchmark::State &state)
{
    const int total = int(state.range(0));
    const Store &db = database(total);
    const QString path = benchDir() + QStringLiteral("/db.sqlite");
    double peak = 0;
    for (auto _ : state) {
        PeakMeter m;
        sqliteWrite(db, path);
        peak = std::max(peak, m.mb());
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["peak_MB"] = peak;
    state.counters["rows"] = total;
}

void BM_SqliteRead(benchmark::State &state)
{
    const int total = int(state.range(0));
    const Store &db = database(total);
    const QString path = benchDir() + QStringLiteral("/load.sqlite");
    // Written once, before timing starts; the loop only reads.
    sqliteWrite(db, path);
    double peak = 0;
    for (auto _ : state) {
        PeakMeter m;
        // Built from the same definition and inside the loop, as in packetLoad, so both reads pay
        // for filling an equal store.
        Store loaded(db.defPtr());
        sqliteRead(path, loaded);
        peak = std::max(peak, m.mb());
        benchmark::DoNotOptimize(loaded.rowCount());
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["peak_MB"] = peak;
    state.counters["rows"] = total;
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(100)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_BinarySave)->Apply(sizes);
BENCHMARK(BM_BinaryLoad)->Apply(sizes);
BENCHMARK(BM_XmlSave)->Apply(sizes);
BENCHMARK(BM_XmlLoad)->Apply(sizes);
BENCHMARK(BM_SqliteWrite)->Apply(sizes);
BENCHMARK(BM_SqliteRead)->Apply(sizes);

BENCHMARK_MAIN();
