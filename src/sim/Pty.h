#pragma once
// A pseudo-terminal pair in raw mode, and a simulated panel served on its
// master side from a thread of its own while the program opens the slave path
// as a serial port.
#include "sim/SimPanel.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sim {

class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    bool ok() const { return master_ >= 0; }
    QString error() const { return error_; }
    int master() const { return master_; }
    // Our own descriptor of the slave side, to look at the line settings the port applied.
    int slave() const { return slave_; }
    // The device path to open as a serial port.
    QString slavePath() const { return slavePath_; }

private:
    int master_ = -1;
    // Held open so the master never sees a hang-up while the port is closed
    // between transfers.
    int slave_ = -1;
    QString slavePath_;
    QString error_;
};

// Time on the wire of n bytes at 8N1 (10 bits a byte), in microseconds.
constexpr long long wireTimeUs(long long bytes, int baud)
{
    return baud > 0 ? bytes * 10 * 1000000LL / baud : 0;
}

class PtyPanel {
public:
    // baud > 0 paces both directions as a line of that speed would: a reply
    // starts once the request could have crossed the line, and goes out a byte
    // at a time. 0 answers at once.
    explicit PtyPanel(int baud = 0);
    ~PtyPanel();
    PtyPanel(const PtyPanel &) = delete;
    PtyPanel &operator=(const PtyPanel &) = delete;

    bool ok() const { return pty_.ok(); }
    QString error() const { return pty_.error(); }
    QString devicePath() const { return pty_.slavePath(); }
    SimPanel &sim() { return sim_; }

    // Waits until every reply planned so far has been written and no request is
    // half received; false when that takes longer than ms.
    bool waitIdle(int ms);
    int repliesWritten() const { return written_.load(); }

private:
    void serve();
    bool writeAll(const std::uint8_t *p, std::size_t n);
    void sendReply(const SimReply &reply, std::chrono::steady_clock::time_point start);
    bool sleepUntil(std::chrono::steady_clock::time_point t);

    Pty pty_;
    SimPanel sim_;
    int baud_;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::atomic<int> written_{0};
    std::mutex m_;
    std::condition_variable idleCv_;
    bool busy_ = false;
    std::thread thread_;
};

} // namespace sim
