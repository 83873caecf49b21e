#pragma once
// The panel frame and the relay envelope: pure functions on byte spans.
//
// Panel frame, Len data bytes, Len + 7 bytes in all:
//   STX ADDRESS DATALENGTH COMMAND1 COMMAND2 DATA[Len] CHKSUM ENDTX
// The relay envelope is always 263 bytes: 02 00 FF 00 63, the frame, zero fill,
// a 16-bit sum (big-endian) at 260..261 and 03 at 262.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr std::uint8_t STX = 0x02;
inline constexpr std::uint8_t ETX = 0x03;
inline constexpr std::uint8_t ADDRESS = 0x00;

namespace panelframe {

inline constexpr int Overhead = 7;          // header (5) + CHKSUM + ENDTX
inline constexpr int OffsetDataLength = 2;
inline constexpr int OffsetCommand1 = 3;
inline constexpr int OffsetCommand2 = 4;
inline constexpr int OffsetData = 5;
inline constexpr std::uint8_t WriteBit = 0x80;  // in COMMAND1
// Longest data block that still fits the envelope (5 + 255 bytes) and the
// one-byte length of the checksum loop.
inline constexpr int MaxData = 248;
inline constexpr int StatusReplySize = 8;

inline constexpr int EnvelopeSize = 263;
inline constexpr int EnvelopeFrameOffset = 5;
inline constexpr int EnvelopeSumOffset = 260;

} // namespace panelframe

// Frame checksum over bytes 0 .. len-3 (len is the whole frame's length). The
// same call builds the CHKSUM byte and checks a received one. Bytes beyond the
// buffer are not read. Always 0..127.
std::uint8_t CalchekByte(std::span<const std::uint8_t> buffer, int len);

// 16-bit sum, modulo 65536, of bytes 0 .. len-4 (with len 263: bytes 0..259).
std::uint16_t CalchekWord(std::span<const std::uint8_t> buffer, int len);

// The frame of a request: COMMAND1 = (cmd >> 8) | part, with the write bit when rw.
// Empty when the data block is longer than panelframe::MaxData.
std::vector<std::uint8_t> BuildPanelFrame(std::span<const std::uint8_t> data, std::uint16_t cmd,
                                          std::uint8_t part, bool rw);

// At least 7 bytes, STX first, ETX last and the checksum at n-2 right.
bool PanelFrameIntact(std::span<const std::uint8_t> frame);

// An 8-byte frame whose COMMAND2 is 0: its one data byte is a status code.
bool IsStatusReply(std::span<const std::uint8_t> frame);

// The DATA bytes of a frame: DATALENGTH bytes from offset 5, but never more
// than the frame actually holds between its header and its CHKSUM.
std::span<const std::uint8_t> PanelFrameData(std::span<const std::uint8_t> frame);

// Length the frame being received will have, from its DATALENGTH; -1 while
// fewer than 3 bytes have come, 0 when they do not start with STX.
int PanelFrameExpectedLength(std::span<const std::uint8_t> received);

// The envelope that carries one frame over the relay; the frame must be at most
// 255 bytes (a frame from BuildPanelFrame always is), longer ones are cut.
std::array<std::uint8_t, panelframe::EnvelopeSize> BuildRelayEnvelope(std::span<const std::uint8_t> frame);

// Header, length, sum and end byte of a received envelope are right.
bool RelayEnvelopeIntact(std::span<const std::uint8_t> envelope);

// The panel frame inside an envelope: from offset 5, its DATALENGTH (offset 7)
// + 7 bytes, bounded by the envelope's size; empty when there is no length byte.
std::span<const std::uint8_t> RelayEnvelopeFrame(std::span<const std::uint8_t> envelope);
