#pragma once
// A table with every nested table in it, as one data packet file: the binary form, or
// the XML form for a name ending in ".xml" (either case). Reading takes either form,
// whatever the name; writing picks the form from the name.
//
// Two ways in:
// - Packet: a file as it is, its structure built from its own metadata. The metadata is
//   kept whole (parameters this program does not use, field attributes), so a packet
//   read and written again in the same form comes out the same.
// - DataSet: load into a table whose structure is fixed; a file of another structure is
//   refused and the table keeps its rows. save writes the table's rows.
//
// A binary file is read in pieces while its rows are built, so its bytes are never all
// held at once; a file is written as the packet is built, a piece at a time, through a
// temporary file beside it that replaces it only once it is whole.
//
// Nothing here throws: every failure comes back as a PacketResult. A refused file
// leaves the destination as it was; a failed save leaves the old file as it was.
#include "DataPacketMeta.h"
#include "Store.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace ds {

class DataSet;

enum class PacketForm { Binary, Xml };

struct Packet {
    PacketLevel meta;                    // the top level's metadata
    std::shared_ptr<const TableDef> def; // parallel to meta: field i of a level is column i
    std::unique_ptr<Store> rows;
};

class DataPacket {
public:
    static PacketForm formForName(const QString &fileName);

    // A packet as the bytes hold it.
    static PacketResult read(QByteArrayView bytes, Packet &out, const QString &tableName = {});
    static PacketResult readFile(const QString &path, Packet &out);
    static PacketResult write(const Packet &packet, PacketForm form, QByteArray &out);
    static PacketResult writeFile(const Packet &packet, const QString &path);

    // The rows of a table of fixed structure (a root cursor: the rows of its store).
    static PacketResult load(DataSet &root, QByteArrayView bytes);
    static PacketResult loadFile(DataSet &root, const QString &path);
    static PacketResult save(const DataSet &root, PacketForm form, QByteArray &out);
    static PacketResult saveFile(const DataSet &root, const QString &path);

    // Store level, for callers that hold rows outside a cursor.
    static PacketResult loadStore(Store &dest, QByteArrayView bytes);
    static PacketResult loadStoreFile(Store &dest, const QString &path);
    static PacketResult writeStore(const Store &rows, PacketForm form, QByteArray &out);
    // To a file, in the form its name picks, replaced only once the packet is whole.
    static PacketResult writeStore(const Store &rows, const QString &path);

    // Writes bytes to path through a temporary file in the same folder, renamed over the
    // target only when every byte is written.
    static PacketResult replaceFile(const QString &path, const QByteArray &bytes);

    // Files above this size are refused before they are read.
    static constexpr qint64 kMaxFileSize = qint64(1) << 30;
};

} // namespace ds
