#pragma once
// What the exchange needs of the relay client: send one envelope, wait for the
// panel frame of the next reply. The websocket client implements it; tests plug
// in a loopback to the simulated panel.
#include <cstdint>
#include <span>

class IRelayTransport {
public:
    virtual ~IRelayTransport() = default;

    // Sends the bytes as one text message, Base64-encoded first when b64.
    // 1 when written, 0 otherwise.
    virtual int SendCmd(std::span<const std::uint8_t> cmd, bool b64) = 0;

    // Waits up to `seconds` for the next complete message that arrives after
    // the call starts, copies the panel frame out of its envelope into data
    // (never more than data.size() bytes) and returns the count copied; 0 when
    // the wait ends first.
    virtual int ReceiveData(std::span<std::uint8_t> data, int seconds) = 0;

    // A live session with the relay; a link without sessions is never connected.
    virtual bool IsConnected() const { return false; }
    // Ends the session; the client object stays usable for a later connect.
    virtual void Disconnect() {}
};
