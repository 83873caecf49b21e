#pragma once
// The two links of an exchange as tests drive them: the serial line to a panel
// served on a pseudo-terminal, and the relay looped back in-process.
#include "sim/Pty.h"
#include "support/SimPanelLinkHost.h"
#include "support/SimPanelRelayLink.h"
#include "link/LinkGlobals.h"
#include "link/PanelExchange.h"

#include <QByteArray>
#include <memory>

namespace rig {

using sim::Bytes;

inline Bytes hex(const char *text)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return Bytes(raw.begin(), raw.end());
}

inline QByteArray show(std::span<const std::uint8_t> b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}

inline void resetGlobals()
{
    ReplyFrame.fill(0xEE);
    ReplyData.fill(0xEE);
    RetryCounter = -9;
    RetryReload = 0;
    SerialPort.reset();
}

// The first-byte wait is cut short so silence costs little.
inline constexpr int TestDeadlineMs = 300;

struct Serial {
    sim::PtyPanel panel;
    testsupport::SimPanelLinkHost host;
    PanelExchange ex{host};

    explicit Serial(int baud = 0)
        : panel(baud)
    {
        resetGlobals();
        host.choice = panel.devicePath();
        ex.SetFirstByteDeadline(TestDeadlineMs);
        SerialPort = std::make_unique<serial::BlockSerial>();
        SerialPort->Configure(115200);
        SerialPort->Open(host.choice);
    }
    ~Serial()
    {
        SerialPort.reset();
    }
    sim::SimPanel &sim() { return panel.sim(); }
    bool ready() const { return panel.ok() && SerialPort && SerialPort->IsOpen(); }
};

struct Relay {
    sim::SimPanel panel;
    testsupport::SimPanelRelayLink link{panel};
    testsupport::SimPanelLinkHost host;
    PanelExchange ex{host};

    Relay()
    {
        resetGlobals();
        host.choice = RelayChoiceText();
        host.relay = &link;
    }
    sim::SimPanel &sim() { return panel; }
    bool ready() const { return true; }
};

} // namespace rig
