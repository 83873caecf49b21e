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
    explicit Source(QByteArrayView bytes) { choose(bytes); }

    // A binary file is read in pieces as the rows are built; an XML file is read whole.
    explicit Source(QFile &file)
    {
        const qint64 size = file.size();
        if (size > DataPacket::kMaxFileSize)
            fail(PacketError::Damaged, QStringLiteral("%1 is %2 bytes, larger than a data packet this program reads")
                                           .arg(file.fileName()).arg(size));
        const QByteArray head = file.peek(4);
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

    void readMeta(PacketLevel &meta)
    {
        if (m_bin)
            m_bin->readMeta(meta);
        else
            m_xml->readMeta(meta);
        checkNoChangeLog(meta);
    }

    void readRows(const LevelPlan &plan, Store *dest)
    {
        if (m_bin)
            m_bin->readRows(plan, dest);
        else
            m_xml->readRows(plan, dest);
    }

private:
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

    QByteArray m_owned;
    std::optional<PacketBinaryReader> m_bin;
    std::optional<PacketXmlReader> m_xml;
};

// Runs f on the file's source; a file that cannot be opened fails before f runs.
template <typename F>
PacketResult fromFile(const QString &path, F &&f)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PacketResult::failure(PacketError::FileError,
                                     QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    return guarded([&] {
        Source src(file);
        f(src);
    });
}

QByteArray encode(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketForm form)
{
    return form == PacketForm::Xml ? writeXmlPacket(meta, plan, rows) : writeBinaryPacket(meta, plan, rows);
}

// Reads into dest, whose structure is fixed: a checking pass first, so a refused file
// leaves dest as it was.
void loadChecked(Source &src, const TableDef &def, const std::function<void(const std::function<void(Store &)> &)> &replace)
{
    PacketLevel meta;
    src.readMeta(meta);
    const auto plan = makePlan(meta, def, true);
    src.readRows(*plan, nullptr);
    replace([&](Store &s) { src.readRows(*plan, &s); });
}

void readPacket(Source &src, Packet &out, const QString &tableName)
{
    Packet p;
    src.readMeta(p.meta);
    DefResult made = tableDefFromLevel(p.meta, tableName);
    if (!made)
        throw made.error();
    std::shared_ptr<TableDef> def = std::move(made).value();
    const auto plan = makePlan(p.meta, *def, false);
    p.rows = std::make_unique<Store>(def);
    src.readRows(*plan, p.rows.get());
    p.def = std::move(def);
    out = std::move(p);
}

void loadIntoStore(Source &src, Store &dest)
{
    loadChecked(src, dest.def(), [&](const std::function<void(Store &)> &fill) {
        dest.beginBulk();
        try {
            dest.clear();
            fill(dest);
        } catch (...) {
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
    loadChecked(src, root.def(), [&](const std::function<void(Store &)> &fill) { root.load(fill); });
}

} // namespace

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

PacketResult DataPacket::write(const Packet &packet, PacketForm form, QByteArray &out)
{
    return guarded([&] {
        if (!packet.rows)
            fail(PacketError::Unsupported, QStringLiteral("the packet has no rows to write"));
        const auto plan = makePlan(packet.meta, packet.rows->def(), false);
        out = encode(packet.meta, *plan, *packet.rows, form);
    });
}

PacketResult DataPacket::writeFile(const Packet &packet, const QString &path)
{
    QByteArray bytes;
    if (PacketResult r = write(packet, formForName(path), bytes); !r)
        return r;
    return replaceFile(path, bytes);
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
    QByteArray bytes;
    if (PacketResult r = save(root, formForName(path), bytes); !r)
        return r;
    return replaceFile(path, bytes);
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

PacketResult DataPacket::writeStore(const Store &rows, PacketForm form, QByteArray &out)
{
    return guarded([&] {
        const PacketLevel meta = packetLevelFromDef(rows.def());
        const auto plan = makePlan(meta, rows.def(), false);
        out = encode(meta, *plan, rows, form);
    });
}

PacketResult DataPacket::replaceFile(const QString &path, const QByteArray &bytes)
{
    if (const platform::AtomicFile::FileResult r = platform::AtomicFile::replace(path, bytes); !r)
        return PacketResult::failure(PacketError::FileError, QStringLiteral("cannot write %1: %2").arg(path, r.message()));
    return PacketResult::success();
}

} // namespace ds
