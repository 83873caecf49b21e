/*
 * Defines the state shared across the link, starting with zeroed buffers, no serial port, an empty
 * command sequence and no retries until an exchange loads them.
 */
#include "link/LinkGlobals.h"

std::array<std::uint8_t, ReplyBufferSize> ReplyFrame{};
std::array<std::uint8_t, ReplyBufferSize> ReplyData{};
std::array<std::uint8_t, PanelImageSize> PanelImage{};
std::vector<std::uint8_t> EventLogBuffer;

std::int32_t RetryCounter = 0;
std::int32_t RetryReload = 0;

std::unique_ptr<serial::BlockSerial> SerialPort;

std::vector<std::uint8_t> CommandSequence;
std::uint16_t SequenceIndex = 0;
bool TransferRW = false;
std::uint8_t PartCounter = 0;

SystemType PanelSystem;
