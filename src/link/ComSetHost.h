#pragma once
// The connection window as the exchange sees it: its settings, its trace and
// progress lists, and its connect action. The window implements it; tests plug
// in a recorder.
#include <QString>

class IRelayTransport;

// Bounds of the reply time-out bar, in ms.
inline constexpr int TimeoutBarMin = 50;
inline constexpr int TimeoutBarMax = 600;

class ComSetHost {
public:
    virtual ~ComSetHost() = default;

    // Text of the connection list: the relay entry, a serial port name, or empty.
    virtual QString LinkChoice() const = 0;

    virtual int TimeoutBar() const = 0;         // serial reply time-out, ms
    virtual void SetTimeoutBar(int ms) = 0;
    virtual bool AutoTimeout() const = 0;       // adapt the time-out bar after each exchange
    virtual int RelayInterval() const = 0;      // relay wait, seconds

    // The relay client; null until the first relay connect.
    virtual IRelayTransport *RelayLink() = 0;

    // The frame trace is written only while its window is visible.
    virtual bool TraceVisible() const = 0;
    virtual void TraceLine(const QString &line) = 0;

    // Adds a line to the progress dialog's list and selects it.
    virtual void ProgressLine(const QString &line) = 0;

    // The window's OK action: opens the chosen link (creates SerialPort on a serial choice).
    virtual void ConnectAction() = 0;
};

// The connection list's entry that means the relay; any other non-empty entry is a serial port.
QString RelayChoiceText();
bool IsRelayChoice(const QString &choice);
