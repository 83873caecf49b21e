#pragma once
// What one section body sees of the call it serves.
#include "codec/SectionLink.h"
#include "link/TError.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TDM;
struct TSystemLimits;

namespace codec {

inline constexpr int ReplyBytesMax = 128;

struct SectionCall {
    SectionLink &link;
    TDM &dm;
    // The limits of the installation's model (the data module's).
    const TSystemLimits &limits;
    int command = 0;
    std::uint8_t part = 0;
    bool rw = false;
    int model = 0;                  // TDM.GetSystemType at the time of the call

    // Read: this reply's data bytes and zeros after them; never bytes left over
    // from an earlier reply.
    std::array<std::uint8_t, ReplyBytesMax> reply{};
    int replyCount = 0;
    // Read of an image section, at its last part: every part, as stored.
    std::span<const std::uint8_t> image;

    // Read: the request block (one byte 0) and the part number sent.
    std::vector<std::uint8_t> request{0};
    std::uint8_t wirePart = 0;

    // Write: the block to send.
    std::vector<std::uint8_t> block;

    // The body may change it; LOGINADMIN unless it does.
    TError result = LOGINADMIN;
    // Set by a read body whose data ends before the section's last part: the
    // transfer counts the section as complete after this part.
    bool endsSection = false;
};

} // namespace codec
