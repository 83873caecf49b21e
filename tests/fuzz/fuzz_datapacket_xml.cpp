// Any bytes given to the XML reader: refused, or read; what is read is written as XML,
// which reads back and writes out to the same bytes.
#include "platform/dataset/DataPacket.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ds;
    Packet p;
    if (!DataPacket::read(QByteArrayView(data, qsizetype(size)), p))
        return 0;
    QByteArray once;
    if (!DataPacket::write(p, PacketForm::Xml, once))
        return 0; // a value XML cannot hold (a date before year 1, say)
    Packet q;
    if (!DataPacket::read(once, q))
        std::abort();
    QByteArray twice;
    if (!DataPacket::write(q, PacketForm::Xml, twice) || twice != once)
        std::abort();
    QByteArray binary;
    if (!DataPacket::write(q, PacketForm::Binary, binary))
        std::abort();
    return 0;
}
