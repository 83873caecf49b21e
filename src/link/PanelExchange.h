#pragma once
// One request/reply exchange with the panel on the link chosen in the
// connection window: frames the request, sends it on the serial port or inside
// the relay envelope, waits for the reply, checks it, loads the session's
// ReplyFrame and ReplyData and returns a TError. TComSet owns one and forwards
// its members of the same names here; everything it needs of the window goes
// through ComSetHost, and the state it keeps is the session's.
#include "link/TError.h"

#include <cstdint>
#include <span>

class ComSetHost;
struct LinkSession;

// How long the first reply byte is awaited on the serial line.
inline constexpr int FirstByteDeadlineMs = 5000;
// Most bytes one serial reply read takes in.
inline constexpr int SerialReplyReadMax = 72;
inline constexpr int SerialRetryReload = 4;
inline constexpr int RelayRetryReload = 6;
// How far the automatic time-out moves the bar.
inline constexpr int TimeoutBarStepDown = 1;
inline constexpr int TimeoutBarStepUp = 8;

// The result a status byte stands for; the same table on both links.
TError StatusReplyResult(std::uint8_t status, int command);

class PanelExchange {
public:
    PanelExchange(ComSetHost &host, LinkSession &session);

    // Builds the frame and sends it on the session's SerialPort, reopening a closed port by
    // the chosen name. The count written, 0 when nothing was sent (no port
    // object: the connect action runs instead).
    int CompactTX(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW);
    // Builds the frame, wraps it in the relay envelope and hands it to the
    // relay client. 1 sent, 0 not sent.
    int CompactTXTCP(std::span<const std::uint8_t> data, std::uint16_t Cmd, std::uint8_t Part, bool RW);

    // DataBuffer's whole length is sent as DATALENGTH; PacketRecvLen is not used.
    TError ErrorSendData(int Command, std::uint8_t Part, std::span<const std::uint8_t> DataBuffer, bool RW,
                         int PacketRecvLen);

    // Lists one frame in the trace (colore TraceSent or TraceReceived).
    void stamp(std::span<const std::uint8_t> frame, int colore);

    // DATA bytes the last exchange copied into ReplyData (0 when it copied
    // none), so a decoder never reads a previous reply's leftovers.
    int ReplyDataCount() const { return m_replyDataCount; }

    // Tests shorten the first-byte wait; the program keeps FirstByteDeadlineMs.
    void SetFirstByteDeadline(int ms) { m_firstByteDeadlineMs = ms; }
    int FirstByteDeadline() const { return m_firstByteDeadlineMs; }

private:
    TError SerialExchange(int Command, std::uint8_t Part, std::span<const std::uint8_t> data, bool RW);
    TError RelayExchange(int Command, std::uint8_t Part, std::span<const std::uint8_t> data, bool RW);
    void RetryLine();
    void list(std::span<const std::uint8_t> frame, int colore, bool maskData);
    // A reply to a request for a hidden block is hidden too, whatever its own header
    // says; only a status reply (one status byte) is shown.
    void stampReply(std::span<const std::uint8_t> reply, int Command, std::uint8_t Part);

    ComSetHost &m_host;
    LinkSession &m_session;
    int m_firstByteDeadlineMs = FirstByteDeadlineMs;
    int m_replyDataCount = 0;
};
