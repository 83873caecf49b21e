// Any bytes: refused, or read; what is read is written, and what is written reads back to
// the same bytes. Its XML form reads back to the same rows: written as binary again, it
// gives the same bytes (binary -> XML -> binary).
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
    FUZZ_CHECK(DataPacket::write(p, PacketForm::Binary, once));
    Packet q;
    FUZZ_CHECK(DataPacket::read(once, q));
    QByteArray twice;
    FUZZ_CHECK(DataPacket::write(q, PacketForm::Binary, twice));
    FUZZ_CHECK(twice == once);
    QByteArray xml;
    if (!DataPacket::write(q, PacketForm::Xml, xml))
        return 0; // a value XML cannot hold (a date before year 1, say)
    Packet x;
    FUZZ_CHECK(DataPacket::read(xml, x));
    QByteArray back;
    FUZZ_CHECK(DataPacket::write(x, PacketForm::Binary, back));
    FUZZ_CHECK(back == once);
    return 0;
}
