#pragma once
// What the codec sees of the panel link: one exchange and its reply, the
// assembly area of multi-part reads, the editor it reports to, the live status
// it fills and the data module whose installation is transferred. The transfer
// core implements it; the codec never reaches the link's globals or its window.
#include "link/TError.h"

#include <cstdint>
#include <span>

class LiveStatusModel;
class TDM;
class TransferWindows;

namespace codec {

class SectionLink {
public:
    virtual ~SectionLink() = default;

    // Sends one request for section `command`, part `part`, direction `rw`
    // with this block; `recvLen` is the reply length the exchange expects.
    virtual TError Exchange(int command, std::uint8_t part, std::span<const std::uint8_t> block, bool rw,
                            int recvLen) = 0;
    // The data bytes of the last valid reply (empty when it carried none).
    virtual std::span<const std::uint8_t> Reply() const = 0;
    // Where multi-part reads and the live status image are assembled.
    virtual std::span<std::uint8_t> Image() = 0;

    virtual TransferWindows &Windows() = 0;
    virtual LiveStatusModel &LiveStatus() = 0;
    // Null when no data module exists.
    virtual TDM *DataModule() const = 0;
};

} // namespace codec
