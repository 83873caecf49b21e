#pragma once
// What the codec sees of the panel link: one exchange and its reply, the
// assembly area of multi-part reads, the panel's identity and the link's flags
// it sets, the editor it reports to, the live status it fills and the data
// module whose installation is transferred. The transfer core implements it
// over its session; the codec keeps no link state of its own.
#include "link/SystemType.h"
#include "link/TError.h"
#include "model/TransferFlags.h"

#include <cstdint>
#include <span>
#include <vector>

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
    // Where the pages of an event log read are gathered (larger than the image).
    virtual std::vector<std::uint8_t> &EventLogBuffer() = 0;
    // The panel's identity, which the status read fills.
    virtual SystemType &PanelSystem() = 0;
    // The login and the status read set PanelConnected; the message words, MessagesSynced.
    virtual TransferFlags &Flags() = 0;

    virtual TransferWindows &Windows() = 0;
    virtual LiveStatusModel &LiveStatus() = 0;
    // Null when no data module exists.
    virtual TDM *DataModule() const = 0;
};

} // namespace codec
