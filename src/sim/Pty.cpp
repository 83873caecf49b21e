/*
 * Runs a simulated panel behind a pseudo-terminal. A thread in serve() reads request bytes from
 * the master, feeds them to the panel object and hands each reply to sendReply(), which uses
 * sleepUntil() for the timing and writeAll() for the bytes. busy_, guarded by m_, and idleCv_ let
 * waitIdle() follow that thread from outside. stop_ ends its loops, and the wake_ pipe cuts short
 * its poll.
 */
#include "sim/Pty.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

using Clock = std::chrono::steady_clock;

// On failure both descriptors stay -1, so ok() is false and error() holds the system's text.
Pty::Pty()
{
    char name[256] = {};
    int m = -1;
    int s = -1;
    if (openpty(&m, &s, name, nullptr, nullptr) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    termios raw{};
    // Raw mode turns off echo, line editing and newline translation, which would alter binary
    // frames.
    tcgetattr(s, &raw);
    cfmakeraw(&raw);
    tcsetattr(s, TCSANOW, &raw);
    tcgetattr(m, &raw);
    cfmakeraw(&raw);
    tcsetattr(m, TCSANOW, &raw);
    // With a non-blocking master a full buffer gives EAGAIN, so writeAll() can keep checking stop_
    // instead of hanging in write.
    fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
    fcntl(m, F_SETFD, FD_CLOEXEC);
    fcntl(s, F_SETFD, FD_CLOEXEC);
    master_ = m;
    slave_ = s;
    slavePath_ = QString::fromLocal8Bit(name);
}

Pty::~Pty()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

PtyPanel::PtyPanel(int baud)
    : baud_(baud)
{
    if (!pty_.ok())
        return;
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    thread_ = std::thread([this] { serve(); });
}

PtyPanel::~PtyPanel()
{
    // stop_ must be set before the wake byte goes out, so that the woken thread finds it true.
    // Should the write fail, the 200 ms poll limit still ends the loop. The pipe is closed only
    // after the join, because the thread polls it.
    stop_ = true;
    if (wake_[1] >= 0) {
        const char b = 1;
        [[maybe_unused]] auto r = ::write(wake_[1], &b, 1);
    }
    if (thread_.joinable())
        thread_.join();
    for (int fd : wake_)
        if (fd >= 0)
            ::close(fd);
}

// The check takes m_ and then the panel's own mutex; serve() never calls the panel while holding
// m_, so the two cannot deadlock.
bool PtyPanel::waitIdle(int ms)
{
    std::unique_lock lock(m_);
    return idleCv_.wait_for(lock, std::chrono::milliseconds(ms),
                            [this] { return !busy_ && sim_.pendingInput() == 0; });
}

bool PtyPanel::sleepUntil(Clock::time_point t)
{
    // Sleeps in short steps so a stop request is seen quickly.
    while (!stop_) {
        const auto now = Clock::now();
        if (now >= t)
            return true;
        std::this_thread::sleep_for(std::min<Clock::duration>(t - now, std::chrono::milliseconds(20)));
    }
    return false;
}

bool PtyPanel::writeAll(const std::uint8_t *p, std::size_t n)
{
    while (n > 0 && !stop_) {
        const ssize_t w = ::write(pty_.master(), p, n);
        if (w > 0) {
            p += w;
            n -= std::size_t(w);
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd pfd{pty_.master(), POLLOUT, 0};
        ::poll(&pfd, 1, 20);
    }
    return n == 0;
}

void PtyPanel::sendReply(const SimReply &reply, Clock::time_point start)
{
    // t is the moment the line becomes free. At 19200 baud byteTime is 520 microseconds.
    auto t = start;
    const auto byteTime = std::chrono::microseconds(wireTimeUs(1, baud_));
    for (const auto &chunk : reply) {
        t = std::max(t, Clock::now()) + std::chrono::milliseconds(chunk.delayMs);
        if (baud_ <= 0) {
            if (!sleepUntil(t) || !writeAll(chunk.bytes.data(), chunk.bytes.size()))
                return;
            continue;
        }
        // A byte leaves when the previous one has crossed the line; bytes
        // already due go out together.
        std::size_t i = 0;
        while (i < chunk.bytes.size()) {
            if (!sleepUntil(t + byteTime))
                return;
            const auto now = Clock::now();
            std::size_t due = 1;
            // If the thread wakes 1600 microseconds after t at 19200 baud, three bytes are due
            // (1560) and a fourth is not (2080). Moving t by 1560 rather than to now makes up for
            // the oversleeping.
            while (i + due < chunk.bytes.size() && t + byteTime * long(due + 1) <= now)
                ++due;
            if (!writeAll(chunk.bytes.data() + i, due))
                return;
            i += due;
            t += byteTime * long(due);
        }
    }
}

void PtyPanel::serve()
{
    std::uint8_t buf[512];
    Clock::time_point requestStart{};
    bool inRequest = false;
    while (!stop_) {
        pollfd fds[2] = {{pty_.master(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int r = ::poll(fds, 2, 200);
        if (stop_)
            break;
        if (r <= 0)
            continue;
        if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Nobody holds the slave: cannot happen while Pty keeps it open.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!(fds[0].revents & POLLIN))
            continue;
        const ssize_t n = ::read(pty_.master(), buf, sizeof buf);
        if (n <= 0)
            continue;
        const auto arrived = Clock::now();
        if (!inRequest) {
            requestStart = arrived;
            inRequest = true;
        }
        {
            std::lock_guard lock(m_);
            // feed() takes a request out of the input before its reply is written, so without
            // busy_ waitIdle() could report idle too early.
            busy_ = true;
        }
        const std::size_t before = sim_.pendingInput();
        const auto replies = sim_.feed(std::span<const std::uint8_t>(buf, std::size_t(n)));
        // With 5 bytes held, 7 read and 2 left over, 10 were consumed; skipped noise counts too.
        const std::size_t consumed = before + std::size_t(n) - sim_.pendingInput();
        for (const auto &reply : replies) {
            // The request could not have crossed a real line before its wire time.
            const auto start = requestStart + std::chrono::microseconds(wireTimeUs(long(consumed), baud_));
            sendReply(reply, baud_ > 0 ? start : arrived);
            ++written_;
        }
        inRequest = sim_.pendingInput() != 0;
        {
            std::lock_guard lock(m_);
            busy_ = false;
        }
        idleCv_.notify_all();
    }
}

} // namespace sim
