#pragma once
// The built-in lists of section codes, one per tab command; each ends with 63.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int TabLiveMonitoringOn = 100;
inline constexpr int TabLiveMonitoringOff = 101;
inline constexpr int TabReadEventLog = 102;
inline constexpr int TabReadAll = 103;
inline constexpr int TabWriteAll = 104;
inline constexpr int TabServiceRead = 105;
inline constexpr int TabServiceWrite = 106;

// The two test lists: the editor writes the section typed by the user into
// their second entry before it starts them.
extern std::array<std::uint8_t, 3> ServiceReadSequence;
extern std::array<std::uint8_t, 3> ServiceWriteSequence;
// A section the user may type into a test list.
bool IsServiceSectionCode(int code);

// The list of a tab command, without section 52 for tab commands 1, 2 and 6
// when the message words are in step; nothing for a tab command without a list.
std::optional<std::vector<std::uint8_t>> CommandListFor(int tabCmd, bool messagesSynced);
