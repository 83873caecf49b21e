#pragma once
// The XML form of a data packet. Private to DataPacket; throws packet::Failure.
//
// Read: Windows-1252 when no encoding is declared, UTF-8 when declared (or with a byte
// order mark), UTF-16 with its byte order mark. Written: Windows-1252, no declaration
// of it, wide-text characters above 127 as decimal references.
#include "DataPacketPlan.h"

namespace ds::packet {

bool looksXml(QByteArrayView bytes);

class PacketXmlReader {
public:
    explicit PacketXmlReader(QByteArrayView bytes);

    void readMeta(PacketLevel &top);
    // May run more than once (a checking pass without a store, then the filling pass).
    void readRows(const LevelPlan &plan, Store *dest);

    enum class Encoding { Cp1252, Latin1, Utf8 };

private:
    QByteArray m_converted; // UTF-16 input, as UTF-8
    QByteArrayView m_doc;
    Encoding m_encoding = Encoding::Cp1252;
    qsizetype m_rowsAt = -1;  // after <ROWDATA>; -1 when there are no rows to read
    qsizetype m_afterRows = 0; // where the document goes on when there are none
};

// The packet to the sink as it is built.
void writeXmlPacket(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketSink &sink);

} // namespace ds::packet
