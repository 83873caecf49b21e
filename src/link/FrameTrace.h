#pragma once
// The lines the frame trace lists for one frame, byte by byte.
#include <QStringList>
#include <cstdint>
#include <span>

// colore of a sent and of a received frame; any other value lists no header.
inline constexpr int TraceSent = 0;
inline constexpr int TraceReceived = 255;

// Lines for a frame of frame.size() bytes; a single "No byte receive" line
// when it is empty. With maskData the DATA bytes are shown as stars.
QStringList FrameTraceLines(std::span<const std::uint8_t> frame, int colore, bool maskData = false);

// The blocks that carry a password, code or token, both ways: the login request
// (section 0, the remote-management code), section 28 (user, installer and reset
// codes), section 51 part 0 (network password) and part 6 (cloud token), and
// section 53 part 2 (GPRS password).
bool TraceHidesBlock(int section, int part);

// Whether a frame's DATA bytes are hidden, told by its own COMMAND2 and part. A
// received frame of code 0 is a status reply: its one status byte is shown.
bool FrameTraceMasksData(std::span<const std::uint8_t> frame, int colore);

// "CHKSUM Calcolato: " and the checksum recomputed over the received bytes.
QString ChecksumTraceLine(std::span<const std::uint8_t> received);
