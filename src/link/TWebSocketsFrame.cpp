/*
 * Builds masked client frames and cuts the relay's byte stream back into frames and reply
 * envelopes. Received bytes pass through Feed, which first drops what still belongs to a skipped
 * payload, then buffers and parses the remainder; finished frames queue up until Next takes them.
 * Reassembler works a step later, on payloads already decoded, and holds at most one piece between
 * calls. Both classes keep state from call to call without a lock, so calls on one object must not
 * overlap.
 */
#include "link/TWebSocketsFrame.h"

namespace ws {

std::size_t EncodeClientFrame(TOtp opcode, std::span<const std::uint8_t> payload,
                              const std::array<std::uint8_t, 4> &mask, std::span<std::uint8_t> out)
{
    const std::size_t n = payload.size();
    const std::size_t total = ClientFrameSize(n);
    // ClientFrameSize gives 0 above 65535 bytes. Testing before the first write leaves out
    // unchanged on failure.
    if (total == 0 || out.size() < total)
        return 0;
    out[0] = std::uint8_t(0x80 | (opcode & 0x0F));
    std::size_t at = 0;
    if (n <= 125) {
        out[1] = std::uint8_t(0x80 | n);
        at = 2;
    } else {
        // 0xFE is the mask bit 0x80 plus length code 126, which announces a 16-bit length, high
        // byte first: 300 payload bytes give 0x01 0x2C and a frame of 308 bytes.
        out[1] = 0xFE;
        out[2] = std::uint8_t(n >> 8);
        out[3] = std::uint8_t(n);
        at = 4;
    }
    for (std::size_t k = 0; k < 4; ++k)
        out[at + k] = mask[k];
    at += 4;
    // The mask repeats every four bytes, so payload byte 5 is XORed with mask[1]. The same XOR at
    // the receiver restores the payload.
    for (std::size_t i = 0; i < n; ++i)
        out[at + i] = payload[i] ^ mask[i % 4];
    return total;
}

QByteArray EncodeClientFrame(TOtp opcode, const QByteArray &payload, const std::array<std::uint8_t, 4> &mask)
{
    QByteArray out(qsizetype(ClientFrameSize(std::size_t(payload.size()))), Qt::Uninitialized);
    const std::size_t n = EncodeClientFrame(
        opcode, std::span(reinterpret_cast<const std::uint8_t *>(payload.constData()), std::size_t(payload.size())),
        mask, std::span(reinterpret_cast<std::uint8_t *>(out.data()), std::size_t(out.size())));
    // A payload too long for a frame makes both the buffer and n zero, so the caller gets an empty
    // array.
    out.truncate(qsizetype(n));
    return out;
}

void FrameReader::Feed(std::span<const std::uint8_t> bytes)
{
    // These bytes belong to a payload that Parse has already stepped over; parsed as a frame
    // header they would put the reader out of step with the stream.
    if (m_skip > 0) {
        const std::uint64_t drop = std::min<std::uint64_t>(m_skip, bytes.size());
        m_skip -= drop;
        bytes = bytes.subspan(std::size_t(drop));
    }
    if (bytes.empty())
        return;
    m_buffer.append(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    Parse();
}

void FrameReader::Feed(const QByteArray &bytes)
{
    Feed(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
}

// Takes one frame off the front of m_buffer per pass. An incomplete frame is left in place, so its
// header is read again from the first byte after the next Feed.
void FrameReader::Parse()
{
    for (;;) {
        const auto *b = reinterpret_cast<const std::uint8_t *>(m_buffer.constData());
        const std::size_t have = std::size_t(m_buffer.size());
        if (have < 2)
            return;
        Frame f;
        f.opcode = b[0] & 0x0F;
        f.fin = (b[0] & 0x80) != 0;
        f.reserved = (b[0] & 0x70) != 0;
        f.masked = (b[1] & 0x80) != 0;
        const std::uint8_t len7 = b[1] & 0x7F;
        // A masked frame with length code 126 has 2 + 2 + 4 = 8 header bytes. The extended length
        // is read only once the whole header has arrived.
        std::size_t header = 2 + (len7 == 126 ? 2 : len7 == 127 ? 8 : 0) + (f.masked ? 4 : 0);
        if (have < header)
            return;
        if (len7 == 126) {
            f.length = std::uint64_t(b[2]) << 8 | b[3];
        } else if (len7 == 127) {
            f.longLength = true;
            for (int k = 0; k < 8; ++k)
                f.length = f.length << 8 | b[2 + k];
        } else {
            f.length = len7;
        }
        if (f.masked || f.longLength) {
            // No payload is kept; step over it, now or as it arrives.
            const std::uint64_t inBuffer = std::min<std::uint64_t>(f.length, have - header);
            // With the 64-bit form, a length of 100000 and 1010 bytes buffered, the header takes
            // 10, 1000 are removed now and m_skip becomes 99000. The frame is queued at once,
            // before its payload has passed.
            m_skip = f.length - inBuffer;
            m_buffer.remove(0, qsizetype(header + inBuffer));
            m_ready.push_back(std::move(f));
            if (m_skip > 0)
                return; // the buffer is empty here
            continue;
        }
        // Only the 7- and 16-bit forms get here, so the length is at most 65535 and the sum cannot
        // overflow.
        if (have < header + f.length)
            return;
        f.payload = m_buffer.mid(qsizetype(header), qsizetype(f.length));
        m_buffer.remove(0, qsizetype(header + f.length));
        m_ready.push_back(std::move(f));
    }
}

std::optional<Frame> FrameReader::Next()
{
    if (m_ready.empty())
        return std::nullopt;
    Frame f = std::move(m_ready.front());
    m_ready.pop_front();
    return f;
}

void FrameReader::Reset()
{
    m_buffer.clear();
    // A count left over from the old stream would swallow the first bytes of the new one.
    m_skip = 0;
    m_ready.clear();
}

std::optional<QByteArray> Reassembler::Add(const QByteArray &decoded)
{
    const auto n = std::size_t(decoded.size());
    if (n == kEnvelopeSize) {
        // A whole envelope replaces a pending first piece, which would otherwise be joined to the
        // next short one.
        m_first.clear();
        return decoded;
    }
    if (n > kEnvelopeSize)
        return std::nullopt;
    if (m_first.isEmpty()) {
        m_first = decoded;
        return std::nullopt;
    }
    // Pieces of 100 and 163 bytes make a full 263. A smaller sum is returned too, so the size of
    // the result is not fixed.
    QByteArray whole = m_first + decoded;
    m_first.clear();
    if (std::size_t(whole.size()) > kEnvelopeSize)
        return std::nullopt; // two pieces that add up to more than an envelope are not a reply
    return whole;
}

void Reassembler::Reset()
{
    m_first.clear();
}

bool IsCentralNull(const QByteArray &payload)
{
    return payload == QByteArrayLiteral("central is null");
}

} // namespace ws
