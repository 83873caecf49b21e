#pragma once
// Section 0 (log in with the remote-management code) and section 1 (the
// panel's identity and live status, a 448-byte image in seven parts). Neither
// runs in the section frame.
#include "link/SystemType.h"
#include "link/TError.h"

#include <QString>

#include <cstdint>
#include <span>

struct LiveStatus;

namespace codec {

class SectionLink;

inline constexpr int StatusParts = 7;
inline constexpr int StatusImageSize = 448;
inline constexpr int LoginCodeLength = 6;

TError LoginSection(SectionLink &link, bool rw);
TError StatusSection(SectionLink &link, std::uint8_t part);

// What the first byte of an accepted login reply means.
TError LoginReplyResult(std::uint8_t reply);
// What the exchange's result of a login becomes when it is not SENDOK.
TError LoginExchangeResult(TError exchange);
// The same for a part of the status read.
TError StatusExchangeResult(TError exchange);

// The request of a login: the code's characters, low 8 bits each, zeros after.
void LoginRequest(const QString &code, std::span<std::uint8_t, LoginCodeLength> out);

// Decodes a whole status image into the live status and the panel identity;
// what the image does not carry is left as it was.
void DecodeStatusImage(std::span<const std::uint8_t, StatusImageSize> image, LiveStatus &live, SystemType &system);
// Status bar panel 2: "Ver. FW: " + firmware + " HW: " + hardware.
QString VersionStatusText(const SystemType &system);

} // namespace codec
