#pragma once
// The built-in lists of section codes, one per tab command; each ends with 63.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr int TabLiveMonitoringOn = 100;
inline constexpr int TabLiveMonitoringOff = 101;
inline constexpr int TabReadEventLog = 102;
inline constexpr int TabReadAll = 103;
inline constexpr int TabWriteAll = 104;
inline constexpr int TabServiceRead = 105;
inline constexpr int TabServiceWrite = 106;

// A test list as it stands before the user types a section into it.
inline constexpr std::array<std::uint8_t, 3> ServiceSequence = {0, 62, 63};
// A section the user may type into a test list.
bool IsServiceSectionCode(int code);

// The list of a tab command, without section 52 for tab commands 1, 2 and 6
// when the message words are in step; nothing for a tab command without a list.
// The two test commands run `service`, the session's test list of their direction.
std::optional<std::vector<std::uint8_t>> CommandListFor(int tabCmd, bool messagesSynced,
                                                        std::span<const std::uint8_t> service = ServiceSequence);
