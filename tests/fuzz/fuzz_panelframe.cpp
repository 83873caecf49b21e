// Any bytes as a panel reply and as a relay envelope: every view of them stays inside
// them; a frame that passes its checks is built again to the same bytes, and an
// envelope built around the frame it carries gives that frame back.
#include "FuzzCheck.h"
#include "link/PanelFrame.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

bool inside(std::span<const std::uint8_t> part, std::span<const std::uint8_t> whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace panelframe;
    const std::span<const std::uint8_t> in(data, size);

    const int expected = PanelFrameExpectedLength(in);
    FUZZ_CHECK(expected <= MaxData + 255 + Overhead);
    const std::span<const std::uint8_t> payload = PanelFrameData(in);
    FUZZ_CHECK(inside(payload, in) && payload.size() <= 255);
    FUZZ_CHECK(CalchekByte(in, int(size)) <= 127);
    if (PanelFrameIntact(in)) {
        FUZZ_CHECK(!IsStatusReply(in) || size == StatusReplySize);
        const bool rw = (in[OffsetCommand1] & WriteBit) != 0;
        const auto cmd = std::uint16_t(((in[OffsetCommand1] & ~WriteBit) << 8) | in[OffsetCommand2]);
        if (in[1] == ADDRESS && in[OffsetDataLength] == size - Overhead && size - Overhead <= std::size_t(MaxData)) {
            const std::vector<std::uint8_t> again = BuildPanelFrame(payload, cmd, 0, rw);
            FUZZ_CHECK(std::equal(again.begin(), again.end(), in.begin(), in.end()));
        }
    }

    // A whole frame (its DATALENGTH + 7 bytes) travels in an envelope and comes out the same.
    const std::span<const std::uint8_t> frame = RelayEnvelopeFrame(in);
    FUZZ_CHECK(inside(frame, in));
    (void)RelayEnvelopeIntact(in);
    if (frame.size() >= 3 && frame.size() == std::size_t(frame[OffsetDataLength]) + Overhead && frame.size() <= 255) {
        const auto envelope = BuildRelayEnvelope(frame);
        FUZZ_CHECK(RelayEnvelopeIntact(envelope));
        const std::span<const std::uint8_t> back = RelayEnvelopeFrame(envelope);
        FUZZ_CHECK(std::equal(back.begin(), back.end(), frame.begin(), frame.end()));
    }
    return 0;
}
