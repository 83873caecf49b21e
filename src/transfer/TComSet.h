#pragma once
// The connection window's core: the chosen link and its settings, the
// exchange, the codec entry and the transfer state machine with its 50 ms
// timer. The window's controls are plain state with setters, so the core runs
// without widgets; the connection window, the editor, the message boxes, the
// progress dialog and the trace window are reached through narrow interfaces.
//
// Concerns by file: TComSet.cpp (state, link, connect), TComSetCodec.cpp
// (LogIn and the shared codec functions), TComSetTransfer.cpp (the state machine).
#include "codec/SectionLink.h"
#include "link/ComSetHost.h"
#include "link/LinkSession.h"
#include "link/PanelExchange.h"
#include "link/TError.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

class IRelayTransport;
class LiveStatusModel;
class TDM;
class TraceView;
class TransferProgress;
class TransferWindows;

inline constexpr int TransferTickMs = 50;
inline constexpr int RelayIntervalMin = 1;
inline constexpr int RelayIntervalMax = 10;
inline constexpr int SlowBaud = 19200;
inline constexpr int FastBaud = 115200;

class TComSet : public QObject, public ComSetHost, public codec::SectionLink {
    Q_OBJECT
public:
    explicit TComSet(QObject *parent = nullptr);
    ~TComSet() override;

    // Collaborators. Without windows a transfer runs headless: boxes are not
    // shown and questions are answered No.
    void SetWindows(TransferWindows *windows);
    TransferWindows &Windows() const;
    TransferWindows &Windows() override { return std::as_const(*this).Windows(); }
    void SetProgress(TransferProgress *progress);
    TransferProgress *Progress() const { return m_progress; }
    void SetTraceWindow(TraceView *trace);
    // The data module whose current installation is transferred; none by default.
    // Its rules read and clear this core's flags from then on.
    void SetDataModule(TDM *dm);
    TDM *DataModule() const override { return m_dm; }
    // The connection's state: buffers, counters, the running transfer, the
    // serial port, the panel's identity and the flags the windows read.
    LinkSession &Session() { return m_session; }
    const LinkSession &Session() const { return m_session; }
    LiveStatusModel &LiveStatus() const { return *m_liveStatus; }
    LiveStatusModel &LiveStatus() override { return *m_liveStatus; }

    // The window's controls.
    void SetLinkChoice(const QString &text) { m_linkChoice = text; }  // ComboBox1
    void SetFast(bool fast) { m_fast = fast; }                         // RadioGroup1: "fast", else "slow"
    bool Fast() const { return m_fast; }
    void SetAutoTimeout(bool on) { m_autoTimeout = on; }               // CheckBox1
    void SetRelayInterval(int seconds);                               // ScrollBar2
    bool IsVisible() const { return m_visible; }
    void Show();
    void Hide();

    // The relay client: none until the first relay connect.
    void SetCloudSocket(std::unique_ptr<IRelayTransport> socket);
    IRelayTransport *CloudSocket() const { return m_cloudSocket.get(); }
    // Makes the relay client of a relay connect; null with an error text when it cannot connect.
    using RelayConnector = std::function<std::unique_ptr<IRelayTransport>(TComSet &, QString &error)>;
    void SetRelayConnector(RelayConnector connector) { m_relayConnector = std::move(connector); }

    // ComSetHost.
    QString LinkChoice() const override { return m_linkChoice; }
    int TimeoutBar() const override { return m_timeoutBar; }
    void SetTimeoutBar(int ms) override;
    bool AutoTimeout() const override { return m_autoTimeout; }
    int RelayInterval() const override { return m_relayInterval; }
    IRelayTransport *RelayLink() override { return m_cloudSocket.get(); }
    bool TraceVisible() const override;
    void TraceLine(const QString &line) override;
    void ProgressLine(const QString &line) override;
    void ConnectAction() override { ConnectClick(); }

    // The OK button: opens the chosen link.
    void ConnectClick();

    // The exchange.
    int CompactTX(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW);
    int CompactTXTCP(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW);
    TError ErrorSendData(int Command, std::uint8_t Part, std::span<const std::uint8_t> DataBuffer, bool RW,
                         int PacketRecvLen);
    void stamp(std::span<const std::uint8_t> frame, int colore);
    int ReplyDataCount() const { return m_exchange.ReplyDataCount(); }

    // codec::SectionLink: the codec's view of the exchange.
    TError Exchange(int command, std::uint8_t part, std::span<const std::uint8_t> block, bool rw,
                    int recvLen) override;
    std::span<const std::uint8_t> Reply() const override;
    std::span<std::uint8_t> Image() override;
    std::vector<std::uint8_t> &EventLogBuffer() override { return m_session.EventLogBuffer; }
    SystemType &PanelSystem() override { return m_session.PanelSystem; }
    TransferFlags &Flags() override { return m_session; }
    void SetFirstByteDeadline(int ms) { m_exchange.SetFirstByteDeadline(ms); }

    // The codec entry: one exchange for section Command 0..62; nothing for any
    // other code.
    TError LogIn(int Command, std::uint8_t Part, bool RW);

    // Shared codec functions.
    int StrtoArray(std::span<std::uint8_t> data, QStringView str) const;
    std::uint8_t GetValM1M2(const QString &st) const;
    QString GetNameAssociateInput(int DeviceType, int InAssociate) const;
    QString GetNameAssociateInputZirel(int DeviceTypeZirel, int InAssociate) const;
    static std::int32_t ToIP4(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D);
    std::int32_t StringToIP4Addr(const QString &AIP4Str) const;

    // The transfer state machine.
    bool RecicleCommand(int TabCmd, bool RWB);
    // One tick; the timer calls it, tests may call it directly.
    void Timer1Timer();
    QTimer Timer1;
    // A transfer has started and not ended (the model question may be open).
    bool TransferRunning() const { return m_running; }

signals:
    // After every end of a transfer: true only with the success message.
    void TransferEnded(bool success, const QString &message);
    // After every call of LogIn by the state machine.
    void Exchanged(int section, int part, int result);
    void VisibleChanged(bool visible);
    // The reply time-out bar moved (the automatic time-out moves it after exchanges).
    void TimeoutBarChanged(int ms);

private:
    void Tick();
    void LoginStep();
    void StatusStep();
    void TableSectionStep(int c);
    void EndOfStatus();
    void AskDifferentModel();
    void StopAt(std::uint8_t code);
    void Reload();
    void CountDown();
    void TearDown();
    void PostAllTables();
    void FinishSuccess();
    void FinishStop(std::uint8_t code);
    void FinishWithWarning(const QString &text);
    int InstallationModel() const;

    LinkSession m_session;
    PanelExchange m_exchange{*this, m_session};
    std::unique_ptr<TransferWindows> m_headless;
    TransferWindows *m_windows = nullptr;
    TransferProgress *m_progress = nullptr;
    TraceView *m_trace = nullptr;
    TDM *m_dm = nullptr;
    std::unique_ptr<LiveStatusModel> m_liveStatus;
    std::unique_ptr<IRelayTransport> m_cloudSocket;
    RelayConnector m_relayConnector;

    QString m_linkChoice;
    bool m_fast = false;
    int m_timeoutBar = 180;
    bool m_autoTimeout = false;
    int m_relayInterval = 5;
    bool m_visible = false;

    bool m_running = false;
    bool m_inTick = false;
};
