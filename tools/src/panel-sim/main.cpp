// Runs the simulated panel, of the model --model names, on a pseudo-terminal. The
// first line of stdout is the device path to open as the serial port; the panel
// serves until it is killed or its stdin (a pipe or a terminal) closes.
#include "model/SystemLimits.h"
#include "sim/Pty.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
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
#include <sys/stat.h>
#include <unistd.h>

namespace {

// stdin is watched only when it can close: a pipe, a socket or a terminal. Started in
// the background from a script, stdin is /dev/null, at its end from the start.
bool stdinCanClose()
{
    struct stat st {};
    // If stdin cannot be examined, for instance because it was closed before the start, it is not
    // watched and only a signal ends the run.
    if (::fstat(STDIN_FILENO, &st) != 0)
        return false;
    // A regular file is left out as well: poll reports it readable at once, and reaching its end
    // would stop the panel.
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || ::isatty(STDIN_FILENO);
}

// The models by number, from the model table, for the help.
QString modelList()
{
    // The loop number is both the index into the name table and the value --model takes, so the
    // table's order must match the model numbers.
    QString out = QStringLiteral("N is the panel model, by number:\n");
    for (int m = 1; m <= 7; ++m)
        out += QStringLiteral("  %1  %2\n").arg(m).arg(PanelModelNames[m].mid(6)); // without "MODEL "
    return out;
}

// Describes the panel from its own status image, not from the command line, so the start message
// shows what a client will read. Firmware is the 4 characters at offset 50, hardware the 4 at 54,
// the model number the byte at 60; the image must reach at least that far.
QString panelText(const sim::SimPanel &panel)
{
    const sim::Bytes image = panel.statusImage();
    auto text = [&](int at, int n) { return QString::fromLatin1(reinterpret_cast<const char *>(image.data()) + at, n); };
    const int model = image[60];
    // The range check comes before the table is indexed, since the number is a raw byte from the
    // image.
    const QString name = model >= 1 && model <= 7 ? PanelModelNames[model] : QStringLiteral("an unknown model");
    return QStringLiteral("%1, ID:%2, firmware %3, hardware %4").arg(name).arg(model).arg(text(50, 4), text(54, 4));
}

// Holds one --block value between parsing and the making of the panel, so that a bad value ends
// the program before a pseudo-terminal is opened.
struct Seed {
    int section = 0;
    int part = 0;
    sim::Bytes bytes;
};

// "S:P:HEX", section 2..62, part 0..255, up to 128 bytes.
bool parseSeed(const QString &text, Seed &seed)
{
    // "5:0:0A1F" gives section 5, part 0 and the two bytes 0A 1F. An empty last field, as in
    // "5:0:", is accepted and gives an empty block. On failure the seed may be partly filled, so
    // the caller must drop it.
    const QList<QByteArray> f = text.toLatin1().split(':');
    if (f.size() != 3)
        return false;
    // toInt gives 0 for text that is no number, and 0 is a valid part, so only the flags can tell
    // the two apart.
    bool okS = false;
    bool okP = false;
    seed.section = f[0].toInt(&okS);
    seed.part = f[1].toInt(&okP);
    const QByteArray raw = QByteArray::fromHex(f[2]);
    if (!okS || !okP || seed.section < 2 || seed.section > 62 || seed.part < 0 || seed.part > 255 ||
        raw.size() * 2 != f[2].size() || raw.size() > 128)
        return false;
    seed.bytes.assign(raw.begin(), raw.end());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Signals are taken through a descriptor, so no thread (the serving one,
    // any of Qt's) ever sees them.
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGHUP);
    // Must come before anything that can start a thread, since new threads inherit the mask. The
    // signals also have to be blocked for signalfd: left unblocked, they would take their default
    // action and kill the process.
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    const int sfd = signalfd(-1, &mask, SFD_CLOEXEC);
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated panel on a pseudo-terminal: the first line of output is the device to open as the serial port.\n"
        "It serves until killed, or until its standard input closes when that is a pipe or a terminal."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption baudOption(QStringLiteral("baud"),
                                        QStringLiteral("Paces the line as a real one of that speed, 19200 or 115200 "
                                                       "(default: no pacing)."),
                                        QStringLiteral("BAUD"));
    const QCommandLineOption statusOption(QStringLiteral("login-status"),
                                          QStringLiteral("The status byte the login answers with, in hex (default 00)."),
                                          QStringLiteral("HEX"));
    const QCommandLineOption modelOption(
        QStringLiteral("model"),
        QStringLiteral("The panel model it plays, 1..7 (default %1; listed below).").arg(sim::SimPanel::DefaultModel),
        QStringLiteral("N"));
    const QCommandLineOption keepOption(QStringLiteral("keep-running"), QStringLiteral("Ignores stdin; runs until killed."));
    const QCommandLineOption blockOption(QStringLiteral("block"),
                                         QStringLiteral("What a read of section S, part P returns (the event log: page "
                                                        "P); may be given several times."),
                                         QStringLiteral("S:P:HEX"));
    parser.addOptions({help, baudOption, modelOption, statusOption, keepOption, blockOption});
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // parse only reports an error, where process would print and exit by itself; this keeps the
    // wording and the exit status 2 for wrong usage here.
    if (!parser.parse(args)) {
        QString why = parser.errorText();
        // The sentence goes on after Qt's text, so its full stop is cut.
        if (why.endsWith(u'.'))
            why.chop(1);
        std::fprintf(stderr, "panel-sim: %s; see 'panel-sim --help'\n", qPrintable(why));
        return 2;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Replaces Qt's usage line, all up to the first line break. Were there no break, indexOf
        // would give -1 and mid(0) would keep the whole text.
        text = QStringLiteral("usage: panel-sim [options]\n") + text.mid(text.indexOf(u'\n') + 1).trimmed()
               + QStringLiteral("\n\n") + modelList();
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "panel-sim: takes no arguments, %d given; see 'panel-sim --help'\n",
                     int(parser.positionalArguments().size()));
        return 2;
    }
    int baud = 0;
    if (parser.isSet(baudOption)) {
        // No flag is needed: text that is no number becomes 0, which is refused like other speeds.
        // Zero therefore reaches the panel only when the option is absent, and means no pacing.
        baud = parser.value(baudOption).toInt();
        if (baud != 19200 && baud != 115200) {
            std::fprintf(stderr, "panel-sim: --baud takes 19200 or 115200\n");
            return 2;
        }
    }
    int model = sim::SimPanel::DefaultModel;
    if (parser.isSet(modelOption)) {
        bool ok = false;
        model = parser.value(modelOption).toInt(&ok);
        if (!ok || !model::IsPanelModel(model)) {
            std::fprintf(stderr, "panel-sim: --model takes a panel model, 1..7\n");
            return 2;
        }
    }
    int loginStatus = 0;
    if (parser.isSet(statusOption)) {
        bool ok = false;
        // Read in base 16: "ff" gives 255 and passes, "100" gives 256 and is refused.
        loginStatus = parser.value(statusOption).toInt(&ok, 16);
        if (!ok || loginStatus < 0 || loginStatus > 255) {
            std::fprintf(stderr, "panel-sim: --login-status takes one hex byte\n");
            return 2;
        }
    }
    std::vector<Seed> seeds;
    for (const QString &value : parser.values(blockOption)) {
        Seed seed;
        if (!parseSeed(value, seed)) {
            std::fprintf(stderr, "panel-sim: --block takes SECTION:PART:HEX\n");
            return 2;
        }
        seeds.push_back(std::move(seed));
    }
    const bool watchStdin = !parser.isSet(keepOption) && stdinCanClose();


    sim::PtyPanel panel(baud);
    if (!panel.ok()) {
        std::fprintf(stderr, "panel-sim: no pseudo-terminal: %s\n", qPrintable(panel.error()));
        return 1;
    }
    // Model, login status and blocks are set before the path is printed, so a client that waits
    // for the path finds the panel fully set up.
    panel.sim().setModel(model);
    panel.sim().setLoginStatus(static_cast<std::uint8_t>(loginStatus));
    for (Seed &seed : seeds)
        panel.sim().setBlock(seed.section, seed.part, std::move(seed.bytes));
    std::printf("%s\n", qPrintable(panel.devicePath()));
    // Stdout to a pipe is buffered in full, so without the flush a script waiting for the path
    // would not get it while the panel serves. The other messages of a run go to stderr, which
    // leaves the path alone on stdout.
    std::fflush(stdout);
    std::fprintf(stderr, "panel-sim: serving on %s%s as %s\n", qPrintable(panel.devicePath()),
                 baud > 0 ? qPrintable(QStringLiteral(" at %1 baud").arg(baud)) : "", qPrintable(panelText(panel.sim())));

    for (;;) {
        // poll skips an entry with a negative descriptor and clears its revents, so an unwatched
        // stdin never ends the loop. There is no timeout: the main thread sleeps until a signal or
        // stdin wakes it.
        pollfd fds[2] = {{sfd, POLLIN, 0}, {watchStdin ? STDIN_FILENO : -1, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // The signal is not read from the descriptor, because any of the three ends the run in the
        // same way.
        if (fds[0].revents & POLLIN)
            break;
        // A closed pipe may report POLLHUP without POLLIN, so both lead to the read. Input is
        // thrown away, up to 256 bytes a turn; what was still waiting at the close is drained
        // first, and then read returns 0.
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[256];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0)
                break; // stdin closed
        }
    }
    std::fprintf(stderr, "panel-sim: %d requests served\n", panel.sim().requestCount());
    return 0;
}
