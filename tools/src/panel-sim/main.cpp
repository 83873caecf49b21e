// Runs the simulated panel on a pseudo-terminal. The first line of stdout is
// the device path to open as the serial port; the panel serves until it is
// killed or its stdin closes.
#include "support/Pty.h"

#include <QByteArray>
#include <QList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <vector>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: panel-sim [--baud 19200|115200] [--login-status HEX] [--block S:P:HEX]... [--keep-running]\n"
                 "  --baud          pace the line as a real one of that speed (default: no pacing)\n"
                 "  --login-status  status byte the login answers with (default 00)\n"
                 "  --block         what a read of section S, part P returns (the event log: page P)\n"
                 "  --keep-running  ignore stdin; run until killed\n");
}

// Holds one --block option until the panel exists; main then moves the bytes into the simulator.
struct Seed {
    int section = 0;
    int part = 0;
    testsupport::Bytes bytes;
};

// "S:P:HEX", section 2..62, part 0..255, up to 128 bytes.
bool parseSeed(const char *text, Seed &seed)
{
    // Splitting must give exactly three fields. An empty HEX still counts as a field, so "5:1:" is
    // accepted as a block of no bytes.
    const QList<QByteArray> f = QByteArray(text).split(':');
    if (f.size() != 3)
        return false;
    bool okS = false;
    bool okP = false;
    seed.section = f[0].toInt(&okS);
    seed.part = f[1].toInt(&okP);
    // fromHex skips characters that are not hex digits instead of failing, hence the length
    // comparison below: "AB CD" decodes to 2 bytes, and 4 digits do not match 5 characters.
    const QByteArray raw = QByteArray::fromHex(f[2]);
    if (!okS || !okP || seed.section < 2 || seed.section > 62 || seed.part < 0 || seed.part > 255 ||
        raw.size() * 2 != f[2].size() || raw.size() > 128)
        return false;
    seed.bytes.assign(raw.begin(), raw.end());
    return true;
}

} // namespace

// Options are all parsed before the panel is opened, so a bad one exits with 2 and prints no
// device path. Failing to get a pseudo-terminal exits with 1; a normal end gives 0.
int main(int argc, char **argv)
{
    int baud = 0;
    int loginStatus = 0;
    bool watchStdin = true;
    std::vector<Seed> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that lacks its value fails the i + 1 < argc test and drops through to the
        // usage text with exit code 2.
        if (a == "--baud" && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
            // atoi gives 0 for text that is not a number, which this comparison refuses as well.
            if (baud != 19200 && baud != 115200) {
                std::fprintf(stderr, "panel-sim: --baud takes 19200 or 115200\n");
                return 2;
            }
        } else if (a == "--login-status" && i + 1 < argc) {
            bool ok = false;
            loginStatus = QByteArray(argv[++i]).toInt(&ok, 16);
            if (!ok || loginStatus < 0 || loginStatus > 255) {
                std::fprintf(stderr, "panel-sim: --login-status takes one hex byte\n");
                return 2;
            }
        } else if (a == "--block" && i + 1 < argc) {
            Seed seed;
            if (!parseSeed(argv[++i], seed)) {
                std::fprintf(stderr, "panel-sim: --block takes SECTION:PART:HEX\n");
                return 2;
            }
            seeds.push_back(std::move(seed));
        } else if (a == "--keep-running") {
            watchStdin = false;
        } else {
            usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }

    // Signals are taken through a descriptor, so the serving thread never sees them.
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGHUP);
    // Must come before the panel is created, because a new thread inherits the signal mask of its
    // creator. Without the block, the default action would end the process before the descriptor
    // could report the signal.
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    const int sfd = signalfd(-1, &mask, SFD_CLOEXEC);

    testsupport::PtyPanel panel(baud);
    if (!panel.ok()) {
        std::fprintf(stderr, "panel-sim: no pseudo-terminal: %s\n", qPrintable(panel.error()));
        return 1;
    }
    // Status and blocks are set before the path is printed, so a client that waits for the path
    // finds the panel already seeded.
    panel.sim().setLoginStatus(static_cast<std::uint8_t>(loginStatus));
    for (Seed &seed : seeds)
        panel.sim().setBlock(seed.section, seed.part, std::move(seed.bytes));
    std::printf("%s\n", qPrintable(panel.devicePath()));
    // Stdout is fully buffered when it goes to a pipe; without the flush a parent process would
    // wait for the path in vain.
    std::fflush(stdout);
    std::fprintf(stderr, "panel-sim: serving on %s%s\n", qPrintable(panel.devicePath()),
                 baud > 0 ? qPrintable(QStringLiteral(" at %1 baud").arg(baud)) : "");

    for (;;) {
        // poll ignores an entry with a negative descriptor, which is how --keep-running leaves
        // stdin out.
        pollfd fds[2] = {{sfd, POLLIN, 0}, {watchStdin ? STDIN_FILENO : -1, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents & POLLIN)
            break;
        // A closed pipe may report POLLHUP without POLLIN, so both lead to the read, which then
        // returns 0.
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[256];
            // The input is thrown away, but it has to be read, or poll would return at once each
            // time round.
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0)
                break; // stdin closed
        }
    }
    // Signals and a closed stdin both end here, so main returns normally and the panel's
    // destructor runs.
    std::fprintf(stderr, "panel-sim: %d requests served\n", panel.sim().requestCount());
    return 0;
}
