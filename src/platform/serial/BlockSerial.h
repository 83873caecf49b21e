#pragma once
// A serial port with blocking sends and receives on the calling thread, and a
// reply deadline. Over QSerialPort; a port is opened by its system name or by a
// full device path.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QSerialPort;

namespace serial {

class BlockSerial {
public:
    // Milliseconds of a monotonic clock, allowed to wrap at 2^32.
    using TickSource = std::function<std::uint32_t()>;

    // From the bytes read so far, the total length the message will have: -1
    // while more bytes are needed to tell, 0 when it cannot be told.
    using ExpectedLength = std::function<int(std::span<const std::uint8_t>)>;

    explicit BlockSerial(TickSource tick = {});
    ~BlockSerial();
    BlockSerial(const BlockSerial &) = delete;
    BlockSerial &operator=(const BlockSerial &) = delete;

    // Opens the port with the line settings last configured (19200 8N1 before
    // any Configure). False with LastErrorText() on failure.
    bool Open(const QString &name);
    // baud 19200 or 115200; 8 data bits, no parity, 1 stop bit, no flow control.
    bool Configure(std::int32_t baud);
    bool IsOpen() const;
    void Close();
    // The name last given to Open, as given.
    QString PortName() const;
    std::int32_t Baud() const;

    // Writes the bytes and waits until they are handed to the system; returns
    // the count written, 0 on failure.
    int Send(std::span<const std::uint8_t> bytes);

    // Reads up to buffer.size() bytes into buffer from its start. Each wait for
    // more bytes lasts at most perByteTimeoutMs; the read ends when the buffer
    // is full, when a wait runs out, or as soon as the length that `expected`
    // gives has arrived (bytes after it stay unread). Returns the count read.
    int Receive(std::span<std::uint8_t> buffer, int perByteTimeoutMs, const ExpectedLength &expected = {});

    // Drops everything still waiting to be sent or to be read.
    void Flush();
    // Drops what was received and is still unread.
    void PurgeInput();

    // The port cannot be used any more until it is opened again (closed, device
    // gone, no permission).
    bool Broken() const;
    QString LastErrorText() const;

    // Reply deadline: SetTimeout_RC notes the clock; GetTimeOut_RC is true once
    // strictly more than ms have passed since then, across a wrap of the clock.
    void SetTimeout_RC();
    bool GetTimeOut_RC(int ms) const;

    static std::uint32_t MonotonicTick();

private:
    std::unique_ptr<QSerialPort> m_port;
    TickSource m_tick;
    std::uint32_t m_FTi_RC = 0;
    std::int32_t m_baud = 19200;
    QString m_name;
    QString m_lastError;
};

} // namespace serial
