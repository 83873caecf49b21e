// Any bytes: refused, or read; what is read is written, and what is written reads back to
// the same bytes. An XML form written from it reads back too.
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
    if (!DataPacket::write(p, PacketForm::Binary, once))
        std::abort();
    Packet q;
    if (!DataPacket::read(once, q))
        std::abort();
    QByteArray twice;
    if (!DataPacket::write(q, PacketForm::Binary, twice) || twice != once)
        std::abort();
    QByteArray xml;
    if (DataPacket::write(q, PacketForm::Xml, xml)) {
        Packet x;
        if (!DataPacket::read(xml, x))
            std::abort();
    }
    return 0;
}
