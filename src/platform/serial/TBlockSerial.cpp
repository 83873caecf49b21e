/*
 * Carries frames over a QSerialPort in blocking steps: the caller opens the port, sends, then
 * receives until the buffer is full, a wait runs out or the callback's length is reached. Line
 * settings are put on the port at construction and by Configure, and they outlast a close, so a
 * reopened port keeps them. SetTimeout_RC has to precede GetTimeOut_RC, which measures from the
 * tick stored there.
 */
#include "platform/serial/TBlockSerial.h"

#include <QSerialPort>
#include <algorithm>
#include <chrono>

std::uint32_t TBlockSerial::MonotonicTick()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TBlockSerial::TBlockSerial(TickSource tick)
    : port_(std::make_unique<QSerialPort>())
    , tick_(tick ? std::move(tick) : TickSource(&TBlockSerial::MonotonicTick))
{
    // QSerialPort takes settings while closed and applies them when it opens, so Open works
    // without a Configure before it.
    port_->setBaudRate(baud_);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
}

TBlockSerial::~TBlockSerial()
{
    Close();
}

bool TBlockSerial::Open(const QString &name)
{
    lastError_.clear();
    if (port_->isOpen())
        port_->close();
    name_ = name;
    port_->setPortName(name);
    if (!port_->open(QIODevice::ReadWrite)) {
        lastError_ = port_->errorString();
        // The text is copied before the error is cleared, since clearing resets the port's own
        // error state.
        port_->clearError();
        return false;
    }
    return true;
}

bool TBlockSerial::Configure(std::int32_t baud)
{
    lastError_.clear();
    baud_ = baud;
    // The chain stops at the first setting refused, leaving those after it as they were.
    const bool ok = port_->setBaudRate(baud) && port_->setDataBits(QSerialPort::Data8)
        && port_->setParity(QSerialPort::NoParity) && port_->setStopBits(QSerialPort::OneStop)
        && port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        lastError_ = port_->errorString();
        port_->clearError();
    }
    return ok;
}

bool TBlockSerial::IsOpen() const
{
    return port_->isOpen();
}

void TBlockSerial::Close()
{
    if (port_->isOpen())
        port_->close();
}

QString TBlockSerial::PortName() const
{
    return name_;
}

std::int32_t TBlockSerial::Baud() const
{
    return baud_;
}

int TBlockSerial::Send(std::span<const std::uint8_t> bytes)
{
    if (!port_->isOpen() || bytes.empty())
        return 0;
    // write only queues the bytes; the loop below is what pushes them out to the system.
    const qint64 queued = port_->write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    if (queued <= 0) {
        lastError_ = port_->errorString();
        return 0;
    }
    // Blocks until the queue is empty; a short frame goes out in one go.
    while (port_->bytesToWrite() > 0) {
        if (!port_->waitForBytesWritten(1000)) {
            lastError_ = port_->errorString();
            break;
        }
    }
    // Bytes still queued after a failed wait are not counted: 10 queued with 4 left gives 6.
    return int(queued - port_->bytesToWrite());
}

int TBlockSerial::Receive(std::span<std::uint8_t> buffer, int perByteTimeoutMs, const ExpectedLength &expected)
{
    if (!port_->isOpen())
        return 0;
    std::size_t n = 0;
    while (n < buffer.size()) {
        std::size_t want = buffer.size();
        if (expected) {
            const int total = expected(buffer.first(n));
            if (total < 0)
                want = n + 1; // a byte at a time until the length can be told
            else if (total > 0 && std::size_t(total) <= buffer.size())
                want = std::size_t(total);
            if (n >= want)
                break;
        }
        // Waits only when nothing is buffered, so bytes that are already there are taken even with
        // a timeout of 0. A negative timeout is raised to 0 because QSerialPort reads -1 as no
        // limit.
        if (port_->bytesAvailable() == 0 && !port_->waitForReadyRead(std::max(0, perByteTimeoutMs)))
            break;
        // Asking for no more than want - n leaves the bytes of a following message in the port for
        // the next call.
        const qint64 got = port_->read(reinterpret_cast<char *>(buffer.data() + n), qint64(want - n));
        if (got < 0) {
            lastError_ = port_->errorString();
            break;
        }
        n += std::size_t(got);
    }
    return int(n);
}

void TBlockSerial::Flush()
{
    if (port_->isOpen())
        port_->clear(QSerialPort::AllDirections);
}

void TBlockSerial::PurgeInput()
{
    if (port_->isOpen())
        port_->clear(QSerialPort::Input);
}

bool TBlockSerial::Broken() const
{
    if (!port_->isOpen())
        return true;
    switch (port_->error()) {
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

QString TBlockSerial::LastErrorText() const
{
    return lastError_;
}

void TBlockSerial::SetTimeout_RC()
{
    FTi_RC = tick_();
}

// Noted at 4294967290 and asked at 10, the time passed is 16: true for an ms of 15, false for 16.
bool TBlockSerial::GetTimeOut_RC(int ms) const
{
    // Unsigned difference: right across the wrap of the 32-bit clock.
    const std::uint32_t passed = tick_() - FTi_RC;
    return ms < 0 || passed > static_cast<std::uint32_t>(ms);
}
