#pragma once
// The binary form of a data packet. Private to DataPacket; throws packet::Failure.
#include "DataPacketPlan.h"

class QIODevice;

namespace ds::packet {

constexpr unsigned char kSignature[4] = {0x96, 0x19, 0xE0, 0xBD};
constexpr int kHeaderSize = 24;

bool looksBinary(QByteArrayView bytes);

// Every read is checked against the end of the bytes; counts are checked against what
// the remaining bytes can hold before anything is allocated for them.
class PacketBinaryReader {
public:
    explicit PacketBinaryReader(QByteArrayView bytes);
    // A file of size bytes, read in pieces: its bytes are never all held at once.
    PacketBinaryReader(QIODevice &file, qsizetype size);

    void readMeta(PacketLevel &top);
    // May run more than once (a checking pass without a store, then the filling pass).
    void readRows(const LevelPlan &plan, Store *dest);

private:
    QByteArrayView m_bytes;
    QIODevice *m_file = nullptr;
    qsizetype m_size = 0;
    qsizetype m_rowsAt = 0;
    quint32 m_topRows = 0;
};

// The packet to the sink as it is built.
void writeBinaryPacket(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketSink &sink);

} // namespace ds::packet
