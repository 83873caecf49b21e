#pragma once
// The two links of an exchange as tests drive them: the serial line to a panel
// served on a pseudo-terminal, and the relay looped back in-process. Each rig
// has a session of its own.
#include "sim/Pty.h"
#include "support/SimPanelLinkHost.h"
#include "support/SimPanelRelayLink.h"
#include "link/LinkSession.h"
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

// A new session whose buffers and retry counter hold values no exchange
// leaves, so what an exchange does not touch shows.
inline void markSession(LinkSession &s)
{
    s.ReplyFrame.fill(0xEE);
    s.ReplyData.fill(0xEE);
    s.RetryCounter = -9;
}

// The first-byte wait is cut short so silence costs little.
inline constexpr int TestDeadlineMs = 300;

struct Serial {
    sim::PtyPanel panel;
    testsupport::SimPanelLinkHost host;
    LinkSession session;
    PanelExchange ex{host, session};

    explicit Serial(int baud = 0)
        : panel(baud)
    {
        markSession(session);
        host.choice = panel.devicePath();
        ex.SetFirstByteDeadline(TestDeadlineMs);
        session.SerialPort = std::make_unique<serial::BlockSerial>();
        session.SerialPort->Configure(115200);
        session.SerialPort->Open(host.choice);
    }
    sim::SimPanel &sim() { return panel.sim(); }
    bool ready() const { return panel.ok() && session.SerialPort && session.SerialPort->IsOpen(); }
};

struct Relay {
    sim::SimPanel panel;
    testsupport::SimPanelRelayLink link{panel};
    testsupport::SimPanelLinkHost host;
    LinkSession session;
    PanelExchange ex{host, session};

    Relay()
    {
        markSession(session);
        host.choice = RelayChoiceText();
        host.relay = &link;
    }
    sim::SimPanel &sim() { return panel; }
    bool ready() const { return true; }
};

} // namespace rig
