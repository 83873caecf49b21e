#pragma once
// A database file held by a real tremavo-tool process: a transfer that reads an
// installation from a panel that never answers, stopped once it holds the database's
// lock. It stays the holder until it is let go on (it then gives up on the panel and
// lets the lock go) or killed, as a crash would: its lock file stays behind, stale.
// Killed when it goes out of scope.
#include "support/ToolRunner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

class HeldDatabase {
public:
    HeldDatabase() = default;
    ~HeldDatabase()
    {
        kill();
        if (m_panel >= 0)
            ::close(m_panel);
    }
    HeldDatabase(const HeldDatabase &) = delete;
    HeldDatabase &operator=(const HeldDatabase &) = delete;

    // False when the tool did not come to hold `lockFile`, the lock of `database`.
    bool start(const QString &database, int installation, const QString &lockFile)
    {
        // The panel's end of a pseudo-terminal, never read nor answered.
        m_panel = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_panel < 0 || ::grantpt(m_panel) != 0 || ::unlockpt(m_panel) != 0 || !::ptsname(m_panel))
            return false;
        m_process.start(builtProgram(QStringLiteral("tremavo-tool")),
                        {QStringLiteral("transfer"), QStringLiteral("--db"), database, QStringLiteral("--installation"),
                         QString::number(installation), QStringLiteral("--port"), QString::fromLocal8Bit(::ptsname(m_panel)),
                         QStringLiteral("103")});
        if (!m_process.waitForStarted(10000))
            return false;
        const QByteArray pid = QByteArray::number(m_process.processId());
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(1)) {
            if (state() == 'Z' || state() == 0)
                return false;
            if (holderOf(lockFile) != pid)
                continue;
            ::kill(pid_t(m_process.processId()), SIGSTOP);
            for (QDeadlineTimer stopped(5000); !stopped.hasExpired(); QThread::msleep(1))
                if (state() == 'T')
                    return holderOf(lockFile) == pid;
            return false;
        }
        return false;
    }
    qint64 pid() const { return m_process.processId(); }
    // Lets it go on with the panel gone; its exit code once it has given up (seconds).
    int resume()
    {
        ::close(m_panel);
        m_panel = -1;
        ::kill(pid_t(m_process.processId()), SIGCONT);
        if (!m_process.waitForFinished(60000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // Ends it at once, as a crash would.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    // The process's state letter from /proc: 'T' stopped, 'Z' ended; 0 when gone.
    char state() const
    {
        QFile f(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray stat = f.readAll();
        const qsizetype close = stat.lastIndexOf(')');
        return close >= 0 && close + 2 < stat.size() ? stat[close + 2] : 0;
    }
    // The process id a lock file names on its first line.
    static QByteArray holderOf(const QString &lockFile)
    {
        QFile f(lockFile);
        return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
    }

    QProcess m_process;
    int m_panel = -1;
};

} // namespace testsupport
