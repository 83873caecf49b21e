#pragma once
// Websocket frame coding for the relay client, as pure functions on bytes:
// the client's masked frames, a reader of the relay's frames that works on the
// byte stream (frames split over reads, several frames in one read), and the
// reassembly of a reply envelope that arrives in one or two pieces.
#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>

// Websocket opcodes.
enum TOtp : std::uint8_t {
    CONT_OP = 0,
    TEXT_OP = 1,
    BINARY_OP = 2,
    RES1_OP,
    RES2_OP,
    RES3_OP,
    RES4_OP,
    RES5_OP,
    CLOSE_OP = 8,
    PING_OP = 9,
    PONG_OP = 10,
    RES6_OP,
    RES7_OP,
    RES8_OP,
    RES9_OP,
    RES10_OP,
};

namespace ws {

// Prepared control frames: final bit and opcode, mask bit with length 0, four zero mask bytes.
inline constexpr std::array<std::uint8_t, 6> WBCLOSE{0x88, 0x80, 0x00, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> WBPING{0x89, 0x80, 0x00, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> WBPONG{0x8A, 0x80, 0x00, 0x00, 0x00, 0x00};

// The size of the payload one client frame may carry.
inline constexpr std::size_t kMaxClientPayload = 1025;
// The relay envelope of one panel frame.
inline constexpr std::size_t kEnvelopeSize = 263;

// Bytes of the client frame that carries n payload bytes (0 when n is too long for a frame).
constexpr std::size_t ClientFrameSize(std::size_t n)
{
    return n <= 125 ? n + 6 : n <= 65535 ? n + 8 : 0;
}

// A final, masked client frame of the opcode; the 7-bit length up to 125 bytes,
// the 16-bit form up to 65535. Returns the bytes written, 0 when the payload is
// too long or out is too small.
std::size_t EncodeClientFrame(TOtp opcode, std::span<const std::uint8_t> payload,
                              const std::array<std::uint8_t, 4> &mask, std::span<std::uint8_t> out);
QByteArray EncodeClientFrame(TOtp opcode, const QByteArray &payload, const std::array<std::uint8_t, 4> &mask);

// One frame from the relay.
struct Frame {
    std::uint8_t opcode = 0; // low four bits of the first byte
    bool fin = false;
    bool reserved = false;   // a reserved bit was set
    bool masked = false;     // servers must not mask; such a frame carries no usable payload
    bool longLength = false; // the 64-bit length form; its payload is skipped, not kept
    std::uint64_t length = 0;
    QByteArray payload;      // empty when masked or longLength
};

// Splits the relay's byte stream into frames. Memory is bounded: a frame's payload
// is kept only in the 7- and 16-bit length forms (at most 65535 bytes); anything
// longer is skipped as it arrives.
class FrameReader {
public:
    void Feed(std::span<const std::uint8_t> bytes);
    void Feed(const QByteArray &bytes);
    // The next complete frame, in order of arrival.
    std::optional<Frame> Next();
    // Bytes held for a frame that is not complete yet.
    std::size_t Buffered() const { return m_buffer.size(); }
    void Reset();

private:
    void Parse();
    QByteArray m_buffer;
    std::uint64_t m_skip = 0;
    std::deque<Frame> m_ready;
};

// Rebuilds a reply envelope from decoded data pieces: a 263-byte piece is a whole
// envelope; a shorter one is kept as a first piece and completed by the next.
class Reassembler {
public:
    // Returns the completed message, if this piece completes one.
    std::optional<QByteArray> Add(const QByteArray &decoded);
    void Reset();
    bool HasFirstPiece() const { return !m_first.isEmpty(); }

private:
    QByteArray m_first;
};

// The relay's notice that the panel is not connected to it.
bool IsCentralNull(const QByteArray &payload);

} // namespace ws
