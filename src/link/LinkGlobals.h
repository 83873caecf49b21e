#pragma once
// Globals of the connection unit: alive for the whole run, shared by the
// exchange, the transfer state machine and the codec.
#include "link/SystemType.h"
#include "platform/serial/BlockSerial.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

inline constexpr int ReplyBufferSize = 128;
inline constexpr int PanelImageSize = 8192;

// Raw reply frame of the last exchange.
extern std::array<std::uint8_t, ReplyBufferSize> ReplyFrame;
// DATA bytes of the last valid reply; every decoder reads here.
extern std::array<std::uint8_t, ReplyBufferSize> ReplyData;
// Assembly area of multi-part reads and the live status image.
extern std::array<std::uint8_t, PanelImageSize> PanelImage;
// Page buffer of the event log.
extern std::vector<std::uint8_t> EventLogBuffer;

// REPLY results still tolerated before a transfer stops, and its reload value
// (set by every exchange: 4 serial, 6 relay; 0 at start).
extern std::int32_t RetryCounter;
extern std::int32_t RetryReload;

// The serial port; none until the first serial connect. Closed at the end of
// every transfer, reopened by the next send.
extern std::unique_ptr<serial::BlockSerial> SerialPort;

// The running transfer.
extern std::vector<std::uint8_t> CommandSequence;
extern std::uint16_t SequenceIndex;
extern bool TransferRW;
extern std::uint8_t PartCounter;

extern SystemType PanelSystem;
