/*
 * Moves byte blocks through a QSerialPort by waiting on the calling thread, without needing an
 * event loop. Open comes first, since Send and Receive return 0 on a closed port. Open and
 * Configure clear the error text when they start, but Send and Receive leave an older one
 * standing, so a text found after them may belong to an earlier call. The reply deadline works
 * apart from the port, on the tick source alone.
 */
#include "platform/serial/BlockSerial.h"

#include <QSerialPort>
#include <algorithm>
#include <chrono>

namespace serial {

std::uint32_t BlockSerial::MonotonicTick()
{
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count starts again from 0 after 4294967296 ms, about
    // 49.7 days.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

BlockSerial::BlockSerial(TickSource tick)
    : m_port(std::make_unique<QSerialPort>())
    , m_tick(tick ? std::move(tick) : TickSource(&BlockSerial::MonotonicTick))
{
    m_port->setBaudRate(m_baud);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
}

BlockSerial::~BlockSerial()
{
    Close();
}

bool BlockSerial::Open(const QString &name)
{
    m_lastError.clear();
    // An open QSerialPort refuses a second open, so it is closed first; when the new open fails,
    // the earlier port stays closed too.
    if (m_port->isOpen())
        m_port->close();
    m_name = name;
    m_port->setPortName(name);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_lastError = m_port->errorString();
        m_port->clearError();
        return false;
    }
    return true;
}

bool BlockSerial::Configure(std::int32_t baud)
{
    m_lastError.clear();
    // Kept even when the port refuses it, so Baud() tells the rate last asked for.
    m_baud = baud;
    const bool ok = m_port->setBaudRate(baud) && m_port->setDataBits(QSerialPort::Data8)
        && m_port->setParity(QSerialPort::NoParity) && m_port->setStopBits(QSerialPort::OneStop)
        && m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        m_lastError = m_port->errorString();
        m_port->clearError();
    }
    return ok;
}

bool BlockSerial::IsOpen() const
{
    return m_port->isOpen();
}

void BlockSerial::Close()
{
    if (m_port->isOpen())
        m_port->close();
}

QString BlockSerial::PortName() const
{
    return m_name;
}

std::int32_t BlockSerial::Baud() const
{
    return m_baud;
}

int BlockSerial::Send(std::span<const std::uint8_t> bytes)
{
    if (!m_port->isOpen() || bytes.empty())
        return 0;
    const qint64 queued = m_port->write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    if (queued <= 0) {
        m_lastError = m_port->errorString();
        return 0;
    }
    // Blocks until the queue is empty; a short frame goes out in one go.
    while (m_port->bytesToWrite() > 0) {
        // The limit of 1000 ms holds for each wait, not for the whole block, so a long send may
        // take longer while bytes keep moving.
        if (!m_port->waitForBytesWritten(1000)) {
            m_lastError = m_port->errorString();
            break;
        }
    }
    return int(queued - m_port->bytesToWrite());
}

int BlockSerial::Receive(std::span<std::uint8_t> buffer, int perByteTimeoutMs, const ExpectedLength &expected)
{
    if (!m_port->isOpen())
        return 0;
    std::size_t n = 0;
    while (n < buffer.size()) {
        std::size_t want = buffer.size();
        if (expected) {
            // Asked again before each read, the first time with an empty span. With a buffer of 64
            // and an answer of 8 after 3 bytes, at most 5 more are read; an answer of 0 or above
            // 64 makes the whole buffer the target.
            const int total = expected(buffer.first(n));
            if (total < 0)
                want = n + 1; // a byte at a time until the length can be told
            else if (total > 0 && std::size_t(total) <= buffer.size())
                want = std::size_t(total);
            if (n >= want)
                break;
        }
        if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(std::max(0, perByteTimeoutMs)))
            break;
        const qint64 got = m_port->read(reinterpret_cast<char *>(buffer.data() + n), qint64(want - n));
        if (got < 0) {
            m_lastError = m_port->errorString();
            break;
        }
        n += std::size_t(got);
    }
    return int(n);
}

void BlockSerial::Flush()
{
    if (m_port->isOpen())
        m_port->clear(QSerialPort::AllDirections);
}

void BlockSerial::PurgeInput()
{
    if (m_port->isOpen())
        m_port->clear(QSerialPort::Input);
}

bool BlockSerial::Broken() const
{
    if (!m_port->isOpen())
        return true;
    // Other errors, a timeout among them, leave the port usable, so a missed reply does not call
    // for a reopen.
    switch (m_port->error()) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::NotOpenError:
    case QSerialPort::ResourceError:
        return true;
    default:
        return false;
    }
}

QString BlockSerial::LastErrorText() const
{
    return m_lastError;
}

void BlockSerial::SetTimeout_RC()
{
    m_FTi_RC = m_tick();
}

bool BlockSerial::GetTimeOut_RC(int ms) const
{
    // Unsigned difference: right across the wrap of the 32-bit clock.
    const std::uint32_t passed = m_tick() - m_FTi_RC;
    // A negative ms counts as run out and is tested first, because the cast would turn -1 into
    // 4294967295.
    return ms < 0 || passed > static_cast<std::uint32_t>(ms);
}

} // namespace serial
