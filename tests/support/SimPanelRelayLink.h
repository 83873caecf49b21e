#pragma once
// A relay link that hands each envelope straight to a simulated panel and the
// panel's reply back in an envelope, in-process. The timing plan counts only
// against the wait: a reply whose pauses add up to more than the wait never
// arrives. Nothing actually sleeps.
#include "sim/SimPanel.h"
#include "link/RelayTransport.h"

#include <deque>

namespace testsupport {

class SimPanelRelayLink : public IRelayTransport {
public:
    explicit SimPanelRelayLink(sim::SimPanel &panel);

    int SendCmd(std::span<const std::uint8_t> cmd, bool b64) override;
    int ReceiveData(std::span<std::uint8_t> data, int seconds) override;

    bool connected = true;
    std::vector<sim::Bytes> sent; // every envelope handed over
    std::vector<bool> sentBase64;

private:
    struct Pending {
        int delayMs;
        sim::Bytes envelope;
    };
    sim::SimPanel &panel_;
    std::deque<Pending> replies_;
};

} // namespace testsupport
