/*
 * Builds and checks the two nested layers a panel message travels in, keeping no state between
 * calls. BuildPanelFrame packs a request and BuildRelayEnvelope places it in a fixed-size
 * envelope; on the way back RelayEnvelopeFrame cuts the frame out and PanelFrameData its data.
 * Each layer has its own checksum, computed by one routine for both building and checking. The
 * cutting functions bound the lengths they read but test no checksum, so the Intact functions have
 * to be called separately.
 */
#include "link/PanelFrame.h"

#include <algorithm>

using namespace panelframe;

// A rotating sum, so the order of the bytes counts and not just their total. For 02 00 00 00 00
// the running value goes 4, 8, 16, 32, 64, which gives CHKSUM 0x40.
std::uint8_t CalchekByte(std::span<const std::uint8_t> buffer, int len)
{
    // Leaves out CHKSUM and ENDTX; a len under 3 gives an empty loop and the result 0.
    const int end = std::min<long long>(len - 2, static_cast<long long>(buffer.size()));
    unsigned w = 0;
    for (int i = 0; i < end; ++i) {
        w += buffer[i];
        w <<= 1;
        // The carry out of the addition lands in bit 9 after the shift and
        // re-enters at bit 0; bit 8 is dropped with the rest.
        if (w & 0x200)
            w |= 1;
        w &= 0xFF;
    }
    return static_cast<std::uint8_t>(w & 0x7F);
}

std::uint16_t CalchekWord(std::span<const std::uint8_t> buffer, int len)
{
    const int end = std::min<long long>(len - 3, static_cast<long long>(buffer.size()));
    std::uint16_t sum = 0;
    for (int i = 0; i < end; ++i)
        sum = static_cast<std::uint16_t>(sum + buffer[i]);
    return sum;
}

std::vector<std::uint8_t> BuildPanelFrame(std::span<const std::uint8_t> data, std::uint16_t cmd,
                                          std::uint8_t part, bool rw)
{
    if (data.size() > static_cast<std::size_t>(MaxData))
        return {};
    const int len = static_cast<int>(data.size());
    std::vector<std::uint8_t> frame(len + Overhead, 0);
    frame[0] = STX;
    frame[1] = ADDRESS;
    frame[OffsetDataLength] = static_cast<std::uint8_t>(len);
    // The high byte of cmd, part and the write bit share this byte, so their bits must not
    // overlap: cmd 0x0123, part 0x10 and rw give 0x91 here and 0x23 in COMMAND2.
    frame[OffsetCommand1] = static_cast<std::uint8_t>((cmd >> 8) | part | (rw ? WriteBit : 0));
    frame[OffsetCommand2] = static_cast<std::uint8_t>(cmd & 0xFF);
    std::copy(data.begin(), data.end(), frame.begin() + OffsetData);
    // Has to follow the header and data writes, since it sums them.
    frame[len + 5] = CalchekByte(frame, len + Overhead);
    frame[len + 6] = ETX;
    return frame;
}

bool PanelFrameIntact(std::span<const std::uint8_t> frame)
{
    const int n = static_cast<int>(frame.size());
    // Shorter than a frame with no data cannot be a frame, whatever its checksum says.
    if (n < Overhead)
        return false;
    return frame[0] == STX && frame[n - 1] == ETX && CalchekByte(frame, n) == frame[n - 2];
}

bool IsStatusReply(std::span<const std::uint8_t> frame)
{
    return frame.size() == static_cast<std::size_t>(StatusReplySize) && frame[OffsetCommand2] == 0;
}

std::span<const std::uint8_t> PanelFrameData(std::span<const std::uint8_t> frame)
{
    if (frame.size() < static_cast<std::size_t>(Overhead))
        return {};
    const std::size_t held = frame.size() - Overhead;
    // A 20-byte frame holds 13 data bytes, so DATALENGTH 4 yields 4 and DATALENGTH 50 yields 13.
    return frame.subspan(OffsetData, std::min<std::size_t>(frame[OffsetDataLength], held));
}

int PanelFrameExpectedLength(std::span<const std::uint8_t> received)
{
    // Tested before the count, so a wrong first byte is refused at once instead of waiting for a
    // length.
    if (!received.empty() && received[0] != STX)
        return 0;
    if (received.size() <= static_cast<std::size_t>(OffsetDataLength))
        return -1;
    return received[OffsetDataLength] + Overhead;
}

std::array<std::uint8_t, EnvelopeSize> BuildRelayEnvelope(std::span<const std::uint8_t> frame)
{
    std::array<std::uint8_t, EnvelopeSize> env{};
    env[0] = 0x02;
    env[1] = 0x00;
    env[2] = 0xFF;
    env[3] = 0x00;
    env[4] = 0x63;
    const std::size_t room = EnvelopeSumOffset - EnvelopeFrameOffset;
    const std::size_t n = std::min(frame.size(), room);
    std::copy_n(frame.begin(), n, env.begin() + EnvelopeFrameOffset);
    // Covers the zero fill but not its own two bytes: with the frame 02 00 00 00 00 40 03 inside,
    // the sum is 0x01A9, stored as 01 A9.
    const std::uint16_t sum = CalchekWord(env, EnvelopeSize);
    env[EnvelopeSumOffset] = static_cast<std::uint8_t>(sum >> 8);
    env[EnvelopeSumOffset + 1] = static_cast<std::uint8_t>(sum & 0xFF);
    env[EnvelopeSize - 1] = 0x03;
    return env;
}

bool RelayEnvelopeIntact(std::span<const std::uint8_t> envelope)
{
    if (envelope.size() != static_cast<std::size_t>(EnvelopeSize))
        return false;
    const std::uint16_t sum = CalchekWord(envelope, EnvelopeSize);
    return envelope[0] == 0x02 && envelope[1] == 0x00 && envelope[2] == 0xFF && envelope[3] == 0x00
        && envelope[4] == 0x63 && envelope[EnvelopeSumOffset] == (sum >> 8)
        && envelope[EnvelopeSumOffset + 1] == (sum & 0xFF) && envelope[EnvelopeSize - 1] == 0x03;
}

std::span<const std::uint8_t> RelayEnvelopeFrame(std::span<const std::uint8_t> envelope)
{
    const std::size_t lengthAt = EnvelopeFrameOffset + OffsetDataLength;
    if (envelope.size() <= lengthAt)
        return {};
    const std::size_t want = envelope[lengthAt] + static_cast<std::size_t>(Overhead);
    return envelope.subspan(EnvelopeFrameOffset, std::min(want, envelope.size() - EnvelopeFrameOffset));
}
