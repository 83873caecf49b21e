/*
 * Holds the chosen link and connects it, on a serial port or through a relay socket, while
 * PanelExchange carries the traffic. ConnectClick reads the choice, sets the retry budget, then
 * opens the port or asks the injected connector for a socket. The editor windows, progress list,
 * trace and data module are pointers this class does not own and that may be unset: calls then go
 * to the headless object, are skipped, or use the global data module.
 */
#include "link/TComSet.h"

#include "codec/LiveStatus.h"
#include "link/LinkGlobals.h"
#include "link/RelayTransport.h"
#include "link/TForm1.h"
#include "link/TransferProgress.h"
#include "link/TransferWindows.h"
#include "model/TDM.h"

#include <algorithm>

TComSet *ComSet = nullptr;

namespace {

// No editor: nothing to switch or repaint, no box to show, every question answered No.
class HeadlessWindows : public TransferWindows {
public:
    // Empty bodies let code call Windows() without first testing for an editor.
    void SetActionEnabled(EditorAction, bool) override {}
    bool ActionChecked(EditorAction) const override { return false; }
    void SetActionChecked(EditorAction, bool) override {}
    void SetActionImageIndex(EditorAction, int) override {}
    void SetStatusText(int, const QString &) override {}
    void SetStatusImage(int) override {}
    void RepaintToolBar() override {}
    void RepaintWindow() override {}
    void RepaintAll() override {}
    void PageControlChange() override {}
    void EnableWindow() override {}
    void ShowMessage(const QString &) override {}
    void ShowWarning(const QString &) override {}
    bool AskYesNo(const QString &) override { return false; }
};

} // namespace

TComSet::TComSet(QObject *parent)
    : QObject(parent)
    , headless_(std::make_unique<HeadlessWindows>())
    , liveStatus_(std::make_unique<LiveStatusModel>())
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(TransferTickMs);
    // Only wired here; the constructor does not start the timer.
    connect(&Timer1, &QTimer::timeout, this, &TComSet::Timer1Timer);
}

TComSet::~TComSet()
{
    Timer1.stop();
    SerialPort.reset();
    // The global may point to another instance by now, so it is cleared only when it still points
    // here.
    if (ComSet == this)
        ComSet = nullptr;
}

void TComSet::SetWindows(TransferWindows *windows)
{
    windows_ = windows;
}

TransferWindows &TComSet::Windows() const
{
    // Chosen anew on each call, so SetWindows takes effect at once and a null there brings back
    // the headless object.
    return windows_ ? *windows_ : *headless_;
}

void TComSet::SetProgress(TransferProgress *progress)
{
    progress_ = progress;
}

void TComSet::SetTraceWindow(TForm1 *trace)
{
    trace_ = trace;
}

TDM *TComSet::DataModule() const
{
    return dm_ ? dm_ : DM;
}

void TComSet::SetRelayInterval(int seconds)
{
    // A value out of range is moved to the nearest limit, not refused.
    relayInterval_ = std::clamp(seconds, RelayIntervalMin, RelayIntervalMax);
}

void TComSet::Show()
{
    // Signals only a real change, so a repeated Show emits nothing.
    if (!visible_) {
        visible_ = true;
        emit VisibleChanged(true);
    }
}

void TComSet::Hide()
{
    if (visible_) {
        visible_ = false;
        emit VisibleChanged(false);
    }
}

void TComSet::SetCloudSocket(std::unique_ptr<IRelayTransport> socket)
{
    cloudSocket_ = std::move(socket);
}

void TComSet::SetTimeoutBar(int ms)
{
    timeoutBar_ = std::clamp(ms, TimeoutBarMin, TimeoutBarMax);
}

bool TComSet::TraceVisible() const
{
    return trace_ && trace_->isVisible();
}

void TComSet::TraceLine(const QString &line)
{
    if (trace_)
        trace_->AddLine(line);
}

void TComSet::ProgressLine(const QString &line)
{
    if (progress_)
        progress_->AddLine(line);
}

void TComSet::ConnectClick()
{
    const QString choice = linkChoice_;
    if (choice.isEmpty()) {
        // With no link chosen the window just closes; the retry budget and any open link stay as
        // they were.
        Hide();
        return;
    }
    // A run's first transfer gets the budget of the link just chosen, not the
    // value of a link never used yet.
    RetryReload = IsRelayChoice(choice) ? RelayRetryReload : SerialRetryReload;
    RetryCounter = RetryReload;
    if (IsRelayChoice(choice)) {
        QString error;
        // A null socket means failure, and any text left in error is shown before the general
        // message. The window then stays up and the earlier socket is kept, since cloudSocket_ is
        // replaced only on success.
        std::unique_ptr<IRelayTransport> socket = relayConnector_ ? relayConnector_(*this, error) : nullptr;
        if (!socket) {
            if (!error.isEmpty())
                Windows().ShowMessage(error);
            Windows().ShowMessage(QStringLiteral("disconnected !!!!"));
            return;
        }
        cloudSocket_ = std::move(socket);
        Hide();
        return;
    }
    const std::int32_t baud = fast_ ? FastBaud : SlowBaud;
    if (!SerialPort) {
        auto port = std::make_unique<serial::BlockSerial>();
        // Configure comes before Open, and the port is stored only when both succeed. After a
        // failure SerialPort stays null, so the next connect builds a new object.
        if (!port->Configure(baud) || !port->Open(choice)) {
            Windows().ShowMessage(port->LastErrorText());
            port->Close();
        } else {
            SerialPort = std::move(port);
        }
    } else if (!SerialPort->IsOpen()) {
        // A closed port object is reused; one already open is left untouched.
        SerialPort->Configure(baud);
        SerialPort->Open(choice);
    }
    Hide();
}

int TComSet::CompactTX(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW)
{
    return exchange_.CompactTX(data, Cmd, Part, RW);
}

int TComSet::CompactTXTCP(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW)
{
    return exchange_.CompactTXTCP(data, Cmd, Part, RW);
}

TError TComSet::ErrorSendData(int Command, std::uint8_t Part, std::span<const std::uint8_t> DataBuffer, bool RW,
                              int PacketRecvLen)
{
    return exchange_.ErrorSendData(Command, Part, DataBuffer, RW, PacketRecvLen);
}

void TComSet::stamp(std::span<const std::uint8_t> frame, int colore)
{
    exchange_.stamp(frame, colore);
}
