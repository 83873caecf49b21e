/*
 * Implements ComSetHost on plain public members, so a test arranges the answers before an exchange
 * and reads afterwards what the code under test stored. Nothing here locks, so use from several
 * threads needs ordering from outside.
 */
#pragma once
// The connection window's side of an exchange, for tests: settings set
// directly, trace and progress lines recorded.
#include "link/ComSetHost.h"

#include <QStringList>
#include <functional>

namespace testsupport {

class SimPanelLinkHost : public ComSetHost {
public:
    QString choice;
    int bar = TimeoutBarMin;
    bool autoTimeout = false;
    int interval = 1;
    // Not owned and null until a test sets it; the link must outlive its use through this host.
    IRelayTransport *relay = nullptr;
    bool traceVisible = true;
    QStringList trace;
    QStringList progress;
    int connects = 0;
    std::function<void()> onConnect;

    QString LinkChoice() const override { return choice; }
    int TimeoutBar() const override { return bar; }
    void SetTimeoutBar(int ms) override { bar = ms; }
    bool AutoTimeout() const override { return autoTimeout; }
    int RelayInterval() const override { return interval; }
    IRelayTransport *RelayLink() override { return relay; }
    bool TraceVisible() const override { return traceVisible; }
    void TraceLine(const QString &line) override { trace << line; }
    void ProgressLine(const QString &line) override { progress << line; }
    // Counts before calling the hook, so onConnect already sees the new number; without a hook
    // just the count changes.
    void ConnectAction() override
    {
        ++connects;
        if (onConnect)
            onConnect();
    }
};

} // namespace testsupport
