// Any bytes given to the XML reader: refused, or read; what is read is written as XML,
// which reads back and writes out to the same bytes. Its binary form reads back to the
// same rows: written as XML again, it gives the same text (XML -> binary -> XML).
#include "FuzzCheck.h"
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
    FUZZ_CHECK(DataPacket::read(once, q));
    QByteArray twice;
    FUZZ_CHECK(DataPacket::write(q, PacketForm::Xml, twice));
    FUZZ_CHECK(twice == once);
    QByteArray binary;
    FUZZ_CHECK(DataPacket::write(q, PacketForm::Binary, binary));
    Packet b;
    FUZZ_CHECK(DataPacket::read(binary, b));
    QByteArray back;
    FUZZ_CHECK(DataPacket::write(b, PacketForm::Xml, back));
    FUZZ_CHECK(back == once);
    return 0;
}
