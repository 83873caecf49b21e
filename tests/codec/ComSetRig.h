#pragma once
// A connection window wired to a simulated panel: over a pseudo-terminal as a
// serial port, or through the in-process relay loopback; with a data module
// holding one installation and an editor recorder. Each rig's core starts a
// fresh session.
#include "codec/RecordingWindows.h"
#include "sim/Pty.h"
#include "support/SimPanelRelayLink.h"

#include "codec/LiveStatus.h"
#include "transfer/TComSet.h"
#include "model/TDM.h"

#include <QByteArray>
#include <memory>

namespace rig {

using sim::Bytes;

inline QByteArray show(std::span<const std::uint8_t> b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}

// A silent panel costs this much per exchange.
inline constexpr int TestDeadlineMs = 120;

// A new session but for its reply buffers, which hold bytes no reply carries,
// so a decoder that reads past a reply shows.
inline void markReplyBuffers(LinkSession &s)
{
    s.ReplyFrame.fill(0xEE);
    s.ReplyData.fill(0xEE);
}

// One installation of the given model ("" for none) and remote-management code.
inline void addInstallation(TDM &dm, int id, const QString &model, const QString &code)
{
    dm.CDSet_Tremavo->append();
    dm.CDSet_Tremavo_ID->setAsInteger(id);
    dm.CDSet_Tremavo_TipoCentrale->setAsString(model);
    dm.CDSet_Tremavo_PswTeleGestione->setAsString(code);
    dm.CDSet_Tremavo->post();
}

// Rows of a table with the given names in _Nome and _ID 1..n.
inline void addNamedRows(ds::DataSet &t, const QStringList &names)
{
    int id = t.recordCount();
    for (const QString &n : names) {
        t.append();
        t.field(u"_ID").setAsInteger(++id);
        t.field(u"_Nome").setAsString(n);
        t.post();
    }
}

// The _Nome of every row, in order; the table's own position does not move.
inline QStringList names(ds::DataSet &t)
{
    QStringList out;
    auto c = t.clone();
    for (c->first(); !c->eof(); c->next())
        out << c->field(u"_Nome").asString();
    return out;
}

struct Base {
    TDM dm;
    testsupport::RecordingWindows windows;
    TComSet com;

    explicit Base(const QString &model)
    {
        markReplyBuffers(com.Session());
        addInstallation(dm, 1, model, QStringLiteral("123456"));
        com.SetDataModule(&dm);
        com.SetWindows(&windows);
        com.SetFirstByteDeadline(TestDeadlineMs);
    }
    // Runs the ticks of the transfer until it ends; false when it does not end within maxTicks.
    bool runTransfer(int maxTicks = 2000)
    {
        for (int i = 0; i < maxTicks && com.TransferRunning(); ++i)
            com.Timer1Timer();
        return !com.TransferRunning();
    }
    LinkSession &session() { return com.Session(); }
};

struct Serial : Base {
    sim::PtyPanel panel;

    explicit Serial(const QString &model = QStringLiteral("MODEL Tarsel"))
        : Base(model)
    {
        com.SetLinkChoice(panel.devicePath());
        com.SetFast(true);
        com.ConnectClick();
    }
    // The port closes before the panel's pseudo-terminal goes.
    ~Serial() { session().SerialPort.reset(); }
    sim::SimPanel &sim() { return panel.sim(); }
    bool ready() const
    {
        const auto &port = com.Session().SerialPort;
        return panel.ok() && port && port->IsOpen();
    }
};

struct Relay : Base {
    sim::SimPanel panel;
    testsupport::SimPanelRelayLink *link = nullptr;

    explicit Relay(const QString &model = QStringLiteral("MODEL Tarsel"))
        : Base(model)
    {
        com.SetLinkChoice(RelayChoiceText());
        auto l = std::make_unique<testsupport::SimPanelRelayLink>(panel);
        link = l.get();
        com.SetCloudSocket(std::move(l));
        session().RetryReload = 6;
        session().RetryCounter = 6;
    }
    sim::SimPanel &sim() { return panel; }
    bool ready() const { return true; }
};

} // namespace rig
