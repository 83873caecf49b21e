/*
 * Holds the connection window's state and opens the chosen link. ConnectClick() ends with either a
 * relay client in m_cloudSocket or a serial port in m_session, and the exchange calls are passed
 * on to m_exchange, which works on the same session. The data module and the progress dialog are
 * also pointed at that session. Windows, progress, trace and data module are borrowed pointers;
 * the relay client and the port are owned.
 */
#include "transfer/TComSet.h"

#include "codec/LiveStatus.h"
#include "link/RelayTransport.h"
#include "link/TraceView.h"
#include "transfer/TransferProgress.h"
#include "link/TransferWindows.h"
#include "model/TDM.h"

#include <algorithm>

TComSet::TComSet(QObject *parent)
    : QObject(parent)
    , m_headless(std::make_unique<HeadlessTransferWindows>())
    , m_liveStatus(std::make_unique<LiveStatusModel>())
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(TransferTickMs);
    connect(&Timer1, &QTimer::timeout, this, &TComSet::Timer1Timer);
}

// The data module must still exist here, or have been detached with SetDataModule(nullptr). Its
// pointer is cleared only if it still names this session, as another core may have taken it over.
TComSet::~TComSet()
{
    Timer1.stop();
    m_session.SerialPort.reset();
    if (m_dm && m_dm->Transfer == &m_session)
        m_dm->Transfer = nullptr;
}

void TComSet::SetWindows(TransferWindows *windows)
{
    m_windows = windows;
}

// Always yields a usable object: m_headless exists from construction and steps in when no windows
// are set.
TransferWindows &TComSet::Windows() const
{
    return m_windows ? *m_windows : *m_headless;
}

void TComSet::SetProgress(TransferProgress *progress)
{
    m_progress = progress;
    if (m_progress)
        m_progress->SetTransferFlags(&m_session);
}

void TComSet::SetTraceWindow(TraceView *trace)
{
    m_trace = trace;
}

void TComSet::SetDataModule(TDM *dm)
{
    // The old module is released before the new one is attached, so passing the same module again
    // also leaves it attached.
    if (m_dm && m_dm->Transfer == &m_session)
        m_dm->Transfer = nullptr;
    m_dm = dm;
    if (m_dm)
        m_dm->Transfer = &m_session;
}

void TComSet::SetRelayInterval(int seconds)
{
    // Out-of-range values move to the nearest limit: 0 becomes 1 and 20 becomes 10.
    m_relayInterval = std::clamp(seconds, RelayIntervalMin, RelayIntervalMax);
}

void TComSet::Show()
{
    if (!m_visible) {
        m_visible = true;
        emit VisibleChanged(true);
    }
}

void TComSet::Hide()
{
    if (m_visible) {
        m_visible = false;
        emit VisibleChanged(false);
    }
}

void TComSet::SetCloudSocket(std::unique_ptr<IRelayTransport> socket)
{
    // The previous client, if any, is destroyed, so pointers got from CloudSocket() or RelayLink()
    // become invalid.
    m_cloudSocket = std::move(socket);
}

void TComSet::SetTimeoutBar(int ms)
{
    // Compared after clamping, so pushing further against a limit emits nothing. The value is
    // stored before the signal, and a slot reading TimeoutBar() sees the new one.
    const int value = std::clamp(ms, TimeoutBarMin, TimeoutBarMax);
    if (value == m_timeoutBar)
        return;
    m_timeoutBar = value;
    emit TimeoutBarChanged(value);
}

bool TComSet::TraceVisible() const
{
    return m_trace && m_trace->TraceShown();
}

void TComSet::TraceLine(const QString &line)
{
    if (m_trace)
        m_trace->AddLine(line);
}

void TComSet::ProgressLine(const QString &line)
{
    if (m_progress)
        m_progress->AddLine(line);
}

void TComSet::ConnectClick()
{
    // Copied once, so all steps use the same link even if the connector, which receives this
    // object, changes the choice.
    const QString choice = m_linkChoice;
    if (choice.isEmpty()) {
        Hide();
        return;
    }
    // A run's first transfer gets the budget of the link just chosen, not the
    // value of a link never used yet.
    m_session.RetryReload = IsRelayChoice(choice) ? RelayRetryReload : SerialRetryReload;
    m_session.RetryCounter = m_session.RetryReload;
    // Either link drops a live relay session; the client object stays.
    if (m_cloudSocket && m_cloudSocket->IsConnected())
        m_cloudSocket->Disconnect();
    if (IsRelayChoice(choice)) {
        QString error;
        // Without a connector the error stays empty and only the general message appears. On
        // failure the window stays visible and the former client, now disconnected, is kept.
        std::unique_ptr<IRelayTransport> socket = m_relayConnector ? m_relayConnector(*this, error) : nullptr;
        if (!socket) {
            if (!error.isEmpty())
                Windows().ShowMessage(error);
            Windows().ShowMessage(QStringLiteral("disconnected !!!!"));
            return;
        }
        m_cloudSocket = std::move(socket);
        Hide();
        return;
    }
    const std::int32_t baud = m_fast ? FastBaud : SlowBaud;
    // A new port enters the session only once it is configured and open, so a failed attempt
    // leaves the pointer null and the next click starts afresh.
    if (!m_session.SerialPort) {
        auto port = std::make_unique<serial::BlockSerial>();
        if (!port->Configure(baud) || !port->Open(choice)) {
            Windows().ShowMessage(port->LastErrorText());
            port->Close();
        } else {
            m_session.SerialPort = std::move(port);
        }
    } else if (!m_session.SerialPort->IsOpen()) {
        // A closed port is reused with the speed and name chosen now; one that is already open is
        // left as it is.
        m_session.SerialPort->Configure(baud);
        m_session.SerialPort->Open(choice);
    }
    Hide();
}

// m_exchange was built with this object as its host, so during a call it can come back for the
// time-out, the trace and the relay link.
int TComSet::CompactTX(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW)
{
    return m_exchange.CompactTX(data, Cmd, Part, RW);
}

int TComSet::CompactTXTCP(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW)
{
    return m_exchange.CompactTXTCP(data, Cmd, Part, RW);
}

TError TComSet::ErrorSendData(int Command, std::uint8_t Part, std::span<const std::uint8_t> DataBuffer, bool RW,
                              int PacketRecvLen)
{
    return m_exchange.ErrorSendData(Command, Part, DataBuffer, RW, PacketRecvLen);
}

void TComSet::stamp(std::span<const std::uint8_t> frame, int colore)
{
    m_exchange.stamp(frame, colore);
}
