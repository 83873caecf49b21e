/*
 * SendCmd does the whole exchange at once: it runs the panel on the frame inside the envelope and
 * queues the answer with its summed pauses, which ReceiveData later weighs against its wait.
 */
#include "SimPanelRelayLink.h"

#include "link/PanelFrame.h"

#include <algorithm>

namespace testsupport {

SimPanelRelayLink::SimPanelRelayLink(sim::SimPanel &panel)
    : panel_(panel)
{
}

int SimPanelRelayLink::SendCmd(std::span<const std::uint8_t> cmd, bool b64)
{
    if (!connected)
        return 0;
    sent.emplace_back(cmd.begin(), cmd.end());
    sentBase64.push_back(b64);
    if (!RelayEnvelopeIntact(cmd))
        return 1; // the relay drops it; nothing comes back
    const sim::SimReply reply = panel_.answer(RelayEnvelopeFrame(cmd));
    if (reply.empty())
        return 1;
    int delay = 0;
    for (const auto &c : reply)
        delay += c.delayMs;
    const sim::Bytes frame = sim::flatten(reply);
    const auto env = BuildRelayEnvelope(frame);
    replies_.push_back({delay, sim::Bytes(env.begin(), env.end())});
    return 1;
}

int SimPanelRelayLink::ReceiveData(std::span<std::uint8_t> data, int seconds)
{
    if (replies_.empty())
        return 0;
    const Pending p = replies_.front();
    replies_.pop_front();
    // A reply exactly on time still arrives: 3000 ms of pauses meets a wait of 3 seconds, 3001
    // does not. The late one has already left the queue.
    if (p.delayMs > seconds * 1000)
        return 0;
    const auto frame = RelayEnvelopeFrame(p.envelope);
    const std::size_t n = std::min(frame.size(), data.size());
    std::copy_n(frame.begin(), n, data.begin());
    return int(n);
}

} // namespace testsupport
