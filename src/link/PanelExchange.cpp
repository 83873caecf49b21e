/*
 * Carries one request to the panel and turns whatever comes back into a TError. ErrorSendData
 * picks the link, and each link's exchange sets the retry reload, sends through its own CompactTX
 * variant, waits, traces and checks the reply, then fills the session's reply buffers. The two
 * links share the frame format and the status table but differ in which failures give REPLY, in
 * when the retry counter is refilled and in how ReplyData is cleared. The retry counter is only
 * refilled here, never counted down.
 */
#include "link/PanelExchange.h"

#include "link/ComSetHost.h"
#include "link/FrameTrace.h"
#include "link/LinkSession.h"
#include "link/PanelFrame.h"
#include "link/RelayTransport.h"

#include <algorithm>

TError StatusReplyResult(std::uint8_t status, int command)
{
    switch (status) {
    case 0x00: return SENDOK;
    case 0x01:
    case 0x80: return LOGOUT;
    // The meaning depends on the request: 0x81 gives USER_KEYBOARD after command 1, and counts as
    // success after any other command.
    case 0x81: return command == 1 ? USER_KEYBOARD : SENDOK;
    case 0x82: return TELENABLE;
    default: return DATACORRUPT;
    }
}

// Both arguments are kept as references, so the host and the session must outlive this object.
PanelExchange::PanelExchange(ComSetHost &host, LinkSession &session)
    : m_host(host)
    , m_session(session)
{
}

void PanelExchange::stamp(std::span<const std::uint8_t> frame, int colore)
{
    list(frame, colore, FrameTraceMasksData(frame, colore));
}

void PanelExchange::list(std::span<const std::uint8_t> frame, int colore, bool maskData)
{
    const QStringList lines = FrameTraceLines(frame, colore, maskData);
    for (const QString &line : lines)
        m_host.TraceLine(line);
}

void PanelExchange::stampReply(std::span<const std::uint8_t> reply, int Command, std::uint8_t Part)
{
    const bool asked = TraceHidesBlock(Command, Part) && !IsStatusReply(reply);
    list(reply, TraceReceived, asked || FrameTraceMasksData(reply, TraceReceived));
}

void PanelExchange::RetryLine()
{
    m_host.ProgressLine(QStringLiteral("retry to send..."));
}

int PanelExchange::CompactTX(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW)
{
    const std::vector<std::uint8_t> frame = BuildPanelFrame(data, Cmd, Part, RW);
    if (frame.empty())
        return 0;
    // Traced before the port is looked at, so a TX listing does not prove that the bytes went out.
    if (m_host.TraceVisible())
        stamp(frame, TraceSent);
    if (!m_session.SerialPort) {
        // The frame is not sent after the connect action, even if that creates the port; the 0
        // makes the exchange end in SENDFAULT, and the request has to be issued again.
        m_host.ConnectAction();
        return 0;
    }
    // Reopened by the name now chosen; the line settings stay as the port last had them.
    if (!m_session.SerialPort->IsOpen() && !m_session.SerialPort->Open(m_host.LinkChoice()))
        return 0;
    // Bytes left over from an earlier reply would be read as the start of this one.
    m_session.SerialPort->PurgeInput();
    return m_session.SerialPort->Send(frame);
}

int PanelExchange::CompactTXTCP(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW)
{
    const std::vector<std::uint8_t> frame = BuildPanelFrame(data, Cmd, Part, RW);
    if (frame.empty())
        return 0;
    if (m_host.TraceVisible())
        stamp(frame, TraceSent);
    IRelayTransport *relay = m_host.RelayLink();
    if (!relay)
        return 0;
    const auto envelope = BuildRelayEnvelope(frame);
    return relay->SendCmd(envelope, true);
}

TError PanelExchange::ErrorSendData(int Command, std::uint8_t Part, std::span<const std::uint8_t> DataBuffer,
                                    bool RW, int PacketRecvLen)
{
    Q_UNUSED(PacketRecvLen);
    // Cleared before either link runs, so an exchange that fails early reports 0 bytes and not the
    // count of the one before.
    m_replyDataCount = 0;
    if (IsRelayChoice(m_host.LinkChoice()))
        return RelayExchange(Command, Part, DataBuffer, RW);
    return SerialExchange(Command, Part, DataBuffer, RW);
}

TError PanelExchange::SerialExchange(int Command, std::uint8_t Part, std::span<const std::uint8_t> data, bool RW)
{
    const auto cmd = static_cast<std::uint16_t>(Command);
    m_session.RetryReload = SerialRetryReload;
    // CompactTX is still called without a port because it starts the connect action; the port must
    // not be used here before this check.
    if (!m_session.SerialPort) {
        CompactTX(data, cmd, Part, RW);
        return SENDFAULT;
    }
    m_session.SerialPort->SetTimeout_RC();
    if (CompactTX(data, cmd, Part, RW) == 0)
        return SENDFAULT;

    // The bar's value is bounded for this read only and is not written back: 20 waits 50 ms, 900
    // waits 600 ms.
    const int perByte = std::clamp(m_host.TimeoutBar(), TimeoutBarMin, TimeoutBarMax);
    const std::span<std::uint8_t> into(m_session.ReplyFrame.data(), SerialReplyReadMax);
    // A frame announces its length, so the read stops when it is all there.
    const auto expected = [](std::span<const std::uint8_t> got) { return PanelFrameExpectedLength(got); };
    int n = 0;
    // Repeats only while nothing at all has arrived. Once some bytes are in, the loop ends even if
    // the frame is incomplete, and the integrity check below then rejects it.
    do {
        n = m_session.SerialPort->Receive(into, perByte, expected);
    } while (n == 0 && !m_session.SerialPort->GetTimeOut_RC(m_firstByteDeadlineMs) && !m_session.SerialPort->Broken());
    m_session.SerialPort->Flush();

    const std::span<const std::uint8_t> reply(m_session.ReplyFrame.data(), std::size_t(n));
    if (m_host.TraceVisible()) {
        stampReply(reply, Command, Part);
        if (n > 0)
            m_host.TraceLine(ChecksumTraceLine(reply));
    }

    // An empty reply fails this test too, so silence and a damaged frame both end in REPLY on the
    // serial link.
    if (PanelFrameIntact(reply)) {
        // The command and part are not compared on this link.
        m_session.RetryCounter = m_session.RetryReload;
        // Good replies shorten the wait slowly and failures lengthen it fast: from 100 ms, a good
        // reply gives 99 and a failed one 108. The bar stops going down at 50 and going up at 600.
        if (m_host.AutoTimeout() && m_host.TimeoutBar() > TimeoutBarMin)
            m_host.SetTimeoutBar(m_host.TimeoutBar() - TimeoutBarStepDown);
        // Bytes beyond the new reply read as zero on this link.
        m_session.ReplyData.fill(0);
        const auto d = PanelFrameData(reply);
        m_replyDataCount = int(std::min<std::size_t>(d.size(), m_session.ReplyData.size()));
        std::copy_n(d.begin(), m_replyDataCount, m_session.ReplyData.begin());
        // Tested after the copy, so a status byte is also left in ReplyData and counted by
        // ReplyDataCount.
        if (IsStatusReply(reply))
            return StatusReplyResult(reply[panelframe::OffsetData], Command);
        return SENDOK;
    }

    RetryLine();
    if (m_host.AutoTimeout())
        m_host.SetTimeoutBar(std::min(m_host.TimeoutBar() + TimeoutBarStepUp, TimeoutBarMax));
    return REPLY;
}

TError PanelExchange::RelayExchange(int Command, std::uint8_t Part, std::span<const std::uint8_t> data, bool RW)
{
    m_session.RetryReload = RelayRetryReload;
    IRelayTransport *relay = m_host.RelayLink();
    if (!relay)
        return SENDFAULT;
    if (CompactTXTCP(data, static_cast<std::uint16_t>(Command), Part, RW) == 0)
        return SENDFAULT;

    const int got = relay->ReceiveData(m_session.ReplyFrame, m_host.RelayInterval());
    // The count becomes a span length below, so it is held within ReplyFrame; a negative result is
    // treated as no reply.
    const int n = std::clamp(got, 0, int(m_session.ReplyFrame.size()));
    // Only silence gives REPLY on the relay; a damaged frame gives SENDFAULT, unlike on the serial
    // link.
    if (n == 0) {
        RetryLine();
        return REPLY;
    }
    const std::span<const std::uint8_t> reply(m_session.ReplyFrame.data(), std::size_t(n));
    if (m_host.TraceVisible())
        stampReply(reply, Command, Part);

    // Only a frame that arrived whole is looked at, for a reply or for a status.
    if (!PanelFrameIntact(reply))
        return SENDFAULT;
    // The reply must echo the request's section and part, with the write bit ignored: for a write
    // of command 51, part 6, COMMAND1 0x86 is masked to 6 and matches.
    if (reply[panelframe::OffsetCommand2] == (Command & 0xFF)
        && (reply[panelframe::OffsetCommand1] & 0x7F) == Part) {
        // The rest of ReplyData keeps the previous reply's bytes on this link.
        const auto d = PanelFrameData(reply);
        m_replyDataCount = int(std::min<std::size_t>(d.size(), m_session.ReplyData.size()));
        std::copy_n(d.begin(), m_replyDataCount, m_session.ReplyData.begin());
        m_session.RetryCounter = m_session.RetryReload;
        return SENDOK;
    }
    // Nothing is copied on this path, so ReplyDataCount stays 0.
    if (IsStatusReply(reply)) {
        // Only status 0x00 refills the counter; 0x81 can also return SENDOK but leaves it as it
        // was.
        if (reply[panelframe::OffsetData] == 0x00)
            m_session.RetryCounter = m_session.RetryReload;
        return StatusReplyResult(reply[panelframe::OffsetData], Command);
    }
    // An intact frame that answers some other request ends here, and ReplyData is left untouched.
    return SENDFAULT;
}
