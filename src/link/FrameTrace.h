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

// Secrets travel in the login request (section 0, the remote-management code)
// and in the code section (28, user, installer and reset codes) both ways.
bool FrameTraceMasksData(std::span<const std::uint8_t> frame, int colore);

// "CHKSUM Calcolato: " and the checksum recomputed over the received bytes.
QString ChecksumTraceLine(std::span<const std::uint8_t> received);
