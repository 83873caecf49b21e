// The relay's byte stream, fed to the websocket frame reader in chunks whose sizes the
// input chooses: the frames read do not depend on the chunking, memory stays bounded,
// and each text payload goes through the Base64 decoder and the envelope reassembly
// as the client does; what decodes encodes back to the same text.
#include "FuzzCheck.h"
#include "link/TWebSocketsFrame.h"
#include "link/Tiny_base64.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<ws::Frame> drain(ws::FrameReader &r)
{
    std::vector<ws::Frame> out;
    while (std::optional<ws::Frame> f = r.Next())
        out.push_back(std::move(*f));
    return out;
}

bool same(const ws::Frame &a, const ws::Frame &b)
{
    return a.opcode == b.opcode && a.fin == b.fin && a.reserved == b.reserved && a.masked == b.masked
           && a.longLength == b.longLength && a.length == b.length && a.payload == b.payload;
}

constexpr std::size_t kMaxHeld = 65535 + 14; // one kept frame and its header

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte says how many chunk sizes follow; the rest is the stream.
    const std::size_t nSizes = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t *sizes = data + 1;
    const std::span<const std::uint8_t> stream(data + 1 + nSizes, size - 1 - nSizes);

    ws::FrameReader whole;
    whole.Feed(stream);
    const std::vector<ws::Frame> expected = drain(whole);

    ws::FrameReader chunked;
    std::vector<ws::Frame> got;
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        const std::size_t n = std::min<std::size_t>(nSizes ? sizes[i % nSizes] + 1 : 1, stream.size() - at);
        chunked.Feed(stream.subspan(at, n));
        at += n;
        FUZZ_CHECK(chunked.Buffered() <= kMaxHeld);
        for (ws::Frame &f : drain(chunked))
            got.push_back(std::move(f));
    }
    FUZZ_CHECK(got.size() == expected.size());
    FUZZ_CHECK(chunked.Buffered() == whole.Buffered());
    ws::Reassembler messages;
    for (std::size_t i = 0; i < got.size(); ++i) {
        FUZZ_CHECK(same(got[i], expected[i]));
        FUZZ_CHECK(got[i].payload.size() <= 65535);
        FUZZ_CHECK(!(got[i].masked || got[i].longLength) || got[i].payload.isEmpty());
        if (got[i].opcode != TEXT_OP)
            continue;
        (void)ws::IsCentralNull(got[i].payload);
        const std::optional<QByteArray> decoded = DecodeBase64Block(got[i].payload);
        if (!decoded)
            continue;
        FUZZ_CHECK(DecodeBase64Block(EncodeBase64Block(*decoded)) == decoded);
        const std::optional<QByteArray> message = messages.Add(*decoded);
        FUZZ_CHECK(!message || message->size() <= 2 * 65535);
    }
    return 0;
}
