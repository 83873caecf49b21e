#pragma once
// The state of one connection: the buffers of the last exchange, the running
// transfer and its test lists, the serial port, the panel's identity and the
// flags the data module and the windows read. The connection core owns one and
// hands it, or the parts they need, to the exchange and the codec; nothing
// else keeps link state.
#include "link/SystemType.h"
#include "model/TransferFlags.h"
#include "platform/serial/BlockSerial.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

inline constexpr int ReplyBufferSize = 128;
inline constexpr int PanelImageSize = 8192;

struct LinkSession : TransferFlags {
    // Raw reply frame of the last exchange.
    std::array<std::uint8_t, ReplyBufferSize> ReplyFrame{};
    // DATA bytes of the last valid reply; every decoder reads here.
    std::array<std::uint8_t, ReplyBufferSize> ReplyData{};
    // Assembly area of multi-part reads and the live status image.
    std::array<std::uint8_t, PanelImageSize> PanelImage{};
    // The pages of one event log read; the bytes of an earlier read never
    // outlive its first page.
    std::vector<std::uint8_t> EventLogBuffer;

    // REPLY results still tolerated before a transfer stops, and its reload value
    // (set by every exchange: 4 serial, 6 relay; 0 at start).
    std::int32_t RetryCounter = 0;
    std::int32_t RetryReload = 0;

    // The serial port; none until the first serial connect. Closed at the end of
    // every transfer, reopened by the next send.
    std::unique_ptr<serial::BlockSerial> SerialPort;

    // The running transfer.
    std::vector<std::uint8_t> CommandSequence;
    std::uint16_t SequenceIndex = 0;
    bool TransferRW = false;
    std::uint8_t PartCounter = 0;
    // The two test lists: the editor writes the section typed by the user into
    // their second entry before it starts them.
    std::array<std::uint8_t, 3> ServiceReadSequence = {0, 62, 63};
    std::array<std::uint8_t, 3> ServiceWriteSequence = {0, 62, 63};

    // The panel's identity from the last complete status read.
    SystemType PanelSystem;
};
