/*
 * Moves tables between rows in memory and packet bytes or files by joining a form-specific reader
 * or writer to a plan that ties packet fields to store columns. A reading call wraps its input in
 * a Source, takes the metadata, makes the plan from it and then decodes the rows; that order is
 * required, since the binary reader finds the row count and position while reading the metadata.
 * Writing makes the plan from metadata and a table definition, then encodes into a sink that is
 * either a buffer or a temporary file. Helpers report trouble by throwing, and guarded turns that
 * into a PacketResult.
 */
#include "DataPacket.h"

#include "DataPacketBinary.h"
#include "DataSet.h"
#include "PacketXml.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <functional>
#include <optional>

namespace ds {

using namespace packet;

namespace {

// Three exception types are translated: a Failure keeps its own code, while an Error or exhausted
// memory is reported as Damaged. Anything else passes through, so code run under it should report
// by fail or Error.
template <typename F>
PacketResult guarded(F &&f)
{
    try {
        f();
        return PacketResult::success();
    } catch (const Failure &e) {
        return PacketResult::failure(e.code, e.message);
    } catch (const Error &e) {
        return PacketResult::failure(PacketError::Damaged, e.message());
    } catch (const std::bad_alloc &) {
        return PacketResult::failure(PacketError::Damaged, QStringLiteral("not enough memory for the file's rows"));
    }
}

// Either form, told apart by the first bytes.
class Source {
public:
    // The binary reader keeps a view and no copy, so the bytes must outlive the Source.
    explicit Source(QByteArrayView bytes) { choose(bytes); }

    // A binary file is read in pieces as the rows are built; an XML file is read whole.
    explicit Source(QFile &file)
    {
        // A sequential file may not give its true size here, which is why the limit is tested
        // again after readAll.
        const qint64 size = file.size();
        if (size > DataPacket::kMaxFileSize)
            fail(PacketError::Damaged, QStringLiteral("%1 is %2 bytes, larger than a data packet this program reads")
                                           .arg(file.fileName()).arg(size));
        // peek leaves the read position alone, so readAll below still delivers these four bytes.
        const QByteArray head = file.peek(4);
        // The binary reader seeks at the start of each walk, which a sequential file cannot do;
        // such a file is read whole and goes through choose.
        if (looksBinary(head) && !file.isSequential()) {
            m_bin.emplace(file, qsizetype(size));
            return;
        }
        m_owned = file.readAll();
        if (file.error() != QFileDevice::NoError)
            fail(PacketError::FileError, QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        if (m_owned.size() > DataPacket::kMaxFileSize)
            fail(PacketError::Damaged, QStringLiteral("%1 is larger than a data packet this program reads").arg(file.fileName()));
        choose(m_owned);
    }

    // Must run before readRows. The change-log check sits here so that both forms pass through it
    // before a plan is made.
    void readMeta(PacketLevel &meta)
    {
        if (m_bin)
            m_bin->readMeta(meta);
        else
            m_xml->readMeta(meta);
        checkNoChangeLog(meta);
    }

    // A null dest decodes the rows without storing them. One Source may be asked twice:
    // loadChecked does so when the destination holds rows.
    void readRows(const LevelPlan &plan, Store *dest)
    {
        if (m_bin)
            m_bin->readRows(plan, dest);
        else
            m_xml->readRows(plan, dest);
    }

private:
    // Leaves exactly one of the two readers set or throws, so readMeta and readRows can take a
    // missing m_bin to mean that m_xml is there.
    void choose(QByteArrayView bytes)
    {
        if (looksBinary(bytes))
            m_bin.emplace(bytes);
        else if (looksXml(bytes))
            m_xml.emplace(bytes);
        else
            fail(PacketError::NotAPacket, bytes.isEmpty() ? QStringLiteral("not a data packet: the file is empty")
                                                           : QStringLiteral("not a data packet: neither the binary nor the XML form"));
    }

    // Filled only when a file is read whole. The readers work on a view of it, so it is declared
    // before them and destroyed after them.
    QByteArray m_owned;
    std::optional<PacketBinaryReader> m_bin;
    std::optional<PacketXmlReader> m_xml;
};

// Runs f on the file's source; a file that cannot be opened fails before f runs.
template <typename F>
PacketResult fromFile(const QString &path, F &&f)
{
    // Declared outside the guarded call because the binary reader inside Source keeps a pointer to
    // it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PacketResult::failure(PacketError::FileError,
                                     QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    return guarded([&] {
        Source src(file);
        f(src);
    });
}

void encode(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketForm form, PacketSink &sink)
{
    if (form == PacketForm::Xml)
        writeXmlPacket(meta, plan, rows, sink);
    else
        writeBinaryPacket(meta, plan, rows, sink);
}

// The bytes into a buffer, handed over only when the packet is whole.
QByteArray encodeToBytes(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketForm form)
{
    QByteArray bytes;
    BufferSink sink(bytes);
    encode(meta, plan, rows, form, sink);
    return bytes;
}

QString cannotWrite(const QString &path, const QString &why)
{
    return QStringLiteral("cannot write %1: %2").arg(path, why);
}

// The packet goes to a temporary file beside the target as it is built and replaces the
// target only once it is whole (platform::AtomicFile). The temporary is made with the
// first piece, so a packet that cannot be encoded from its start touches no file.
class FileSink : public PacketSink {
public:
    explicit FileSink(const QString &path) : m_path(path), m_file(path) {}

    void put(QByteArrayView bytes) override
    {
        if (!m_open) {
            check(m_file.open());
            m_open = true;
        }
        check(m_file.write(bytes));
    }
    void commit()
    {
        // Opens the file when no piece was ever put, so that the commit below has an open file to
        // act on.
        if (!m_open) {
            check(m_file.open());
            m_open = true;
        }
        check(m_file.commit());
    }

private:
    void check(const platform::AtomicFile::FileResult &r)
    {
        if (!r)
            fail(PacketError::FileError, cannotWrite(m_path, r.message()));
    }

    QString m_path;
    platform::AtomicFile m_file; // an unfinished write is cancelled when it goes
    bool m_open = false;
};

// The commit comes last: when encode throws, the sink goes out of scope uncommitted and the target
// is not replaced.
void encodeToFile(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, const QString &path)
{
    FileSink sink(path);
    encode(meta, plan, rows, DataPacket::formForName(path), sink);
    sink.commit();
}

// Reads into dest, whose structure is fixed. When dest holds rows, a checking pass comes
// first, so a refused file leaves them as they were; an empty dest is filled in one pass
// and emptied again when the file is refused.
void loadChecked(Source &src, const TableDef &def, bool destEmpty,
                 const std::function<void(const std::function<void(Store &)> &)> &replace)
{
    PacketLevel meta;
    src.readMeta(meta);
    // Made before replace is called, so a failure here leaves the destination untouched.
    const auto plan = makePlan(meta, def, true);
    if (!destEmpty)
        src.readRows(*plan, nullptr);
    // The callback decides how the old rows go and when filling starts. This call decodes from the
    // first row again, whether or not a checking pass came before.
    replace([&](Store &s) { src.readRows(*plan, &s); });
}

// Everything is built in a local Packet and moved to out at the end, so a failed read leaves the
// caller's packet unchanged.
void readPacket(Source &src, Packet &out, const QString &tableName)
{
    Packet p;
    src.readMeta(p.meta);
    DefResult made = tableDefFromLevel(p.meta, tableName);
    if (!made)
        throw made.error();
    std::shared_ptr<TableDef> def = std::move(made).value();
    const auto plan = makePlan(p.meta, *def, false);
    // The store and p.def share one definition object, and the plan's columns refer to that same
    // definition.
    p.rows = std::make_unique<Store>(def);
    src.readRows(*plan, p.rows.get());
    p.def = std::move(def);
    out = std::move(p);
}

// beginBulk is matched by one endBulk on either way out. On failure the clear comes before
// endBulk, so a half-filled table is already gone when bulk mode ends.
void loadIntoStore(Source &src, Store &dest)
{
    loadChecked(src, dest.def(), dest.rowCount() == 0, [&](const std::function<void(Store &)> &fill) {
        dest.beginBulk();
        try {
            dest.clear();
            fill(dest);
        } catch (...) {
            dest.clear(); // rows of a refused file are not kept
            dest.endBulk();
            throw;
        }
        dest.endBulk();
    });
}

void loadIntoRoot(Source &src, DataSet &root)
{
    if (root.parent())
        fail(PacketError::Unsupported, QStringLiteral("only a top table is loaded from a file"));
    // A pending edit or insertion is dropped by the load: it counts as rows.
    const bool empty = root.store() && root.store()->rowCount() == 0
        && (root.state() == State::Inactive || root.state() == State::Browse);
    // How the rows are swapped is left to the cursor's load; this function supplies the fill step.
    // A root without a store counts as not empty and so gets the checking pass.
    loadChecked(src, root.def(), empty, [&](const std::function<void(Store &)> &fill) { root.load(fill); });
}

} // namespace

// Looks at the end of the name alone: "zones.XML" gives Xml, while "zones.xml.bak" and "zones"
// give Binary.
PacketForm DataPacket::formForName(const QString &fileName)
{
    return fileName.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive) ? PacketForm::Xml : PacketForm::Binary;
}

PacketResult DataPacket::read(QByteArrayView bytes, Packet &out, const QString &tableName)
{
    return guarded([&] {
        Source src(bytes);
        readPacket(src, out, tableName);
    });
}

PacketResult DataPacket::readFile(const QString &path, Packet &out)
{
    return fromFile(path, [&](Source &src) { readPacket(src, out, {}); });
}

// The plan is made against the rows' own definition, not packet.def, so meta has to describe that
// same structure. out is assigned after the whole packet is encoded.
PacketResult DataPacket::write(const Packet &packet, PacketForm form, QByteArray &out)
{
    return guarded([&] {
        if (!packet.rows)
            fail(PacketError::Unsupported, QStringLiteral("the packet has no rows to write"));
        const auto plan = makePlan(packet.meta, packet.rows->def(), false);
        out = encodeToBytes(packet.meta, *plan, *packet.rows, form);
    });
}

PacketResult DataPacket::writeFile(const Packet &packet, const QString &path)
{
    return guarded([&] {
        // Tested before a FileSink exists, so a packet without rows touches no file.
        if (!packet.rows)
            fail(PacketError::Unsupported, QStringLiteral("the packet has no rows to write"));
        const auto plan = makePlan(packet.meta, packet.rows->def(), false);
        encodeToFile(packet.meta, *plan, *packet.rows, path);
    });
}

PacketResult DataPacket::load(DataSet &root, QByteArrayView bytes)
{
    return guarded([&] {
        Source src(bytes);
        loadIntoRoot(src, root);
    });
}

PacketResult DataPacket::loadFile(DataSet &root, const QString &path)
{
    return fromFile(path, [&](Source &src) { loadIntoRoot(src, root); });
}

PacketResult DataPacket::save(const DataSet &root, PacketForm form, QByteArray &out)
{
    if (root.parent() || !root.store())
        return PacketResult::failure(PacketError::Unsupported, QStringLiteral("only a top table is saved to a file"));
    return writeStore(*root.store(), form, out);
}

PacketResult DataPacket::saveFile(const DataSet &root, const QString &path)
{
    if (root.parent() || !root.store())
        return PacketResult::failure(PacketError::Unsupported, QStringLiteral("only a top table is saved to a file"));
    return writeStore(*root.store(), path);
}

PacketResult DataPacket::loadStore(Store &dest, QByteArrayView bytes)
{
    return guarded([&] {
        Source src(bytes);
        loadIntoStore(src, dest);
    });
}

PacketResult DataPacket::loadStoreFile(Store &dest, const QString &path)
{
    return fromFile(path, [&](Source &src) { loadIntoStore(src, dest); });
}

// The metadata is derived from the store's definition. A table loaded and saved this way therefore
// gets newly made metadata, unlike a Packet, which is written with the metadata it was read with.
PacketResult DataPacket::writeStore(const Store &rows, PacketForm form, QByteArray &out)
{
    return guarded([&] {
        const PacketLevel meta = packetLevelFromDef(rows.def());
        const auto plan = makePlan(meta, rows.def(), false);
        out = encodeToBytes(meta, *plan, rows, form);
    });
}

PacketResult DataPacket::writeStore(const Store &rows, const QString &path)
{
    return guarded([&] {
        const PacketLevel meta = packetLevelFromDef(rows.def());
        const auto plan = makePlan(meta, rows.def(), false);
        encodeToFile(meta, *plan, rows, path);
    });
}

// Takes the bytes as they are, without checking that they form a packet.
PacketResult DataPacket::replaceFile(const QString &path, const QByteArray &bytes)
{
    if (const platform::AtomicFile::FileResult r = platform::AtomicFile::replace(path, bytes); !r)
        return PacketResult::failure(PacketError::FileError, cannotWrite(path, r.message()));
    return PacketResult::success();
}

} // namespace ds
