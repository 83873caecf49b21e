#pragma once
// Runs a built program with its arguments as raw bytes (file names that are not valid
// UTF-8 reach it as they are) and, when asked, under a file-size limit with SIGXFSZ
// ignored, so a write past the limit fails with EFBIG as on a full disk.
#include "support/ToolRunner.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace savefaults {

struct ChildRun {
    int exitCode = -1; // -1: killed by a signal
    QByteArray output; // stdout and stderr together
};

inline ChildRun runTool(const QByteArrayList &args, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    const QByteArray program = QFile::encodeName(testsupport::builtProgram(QStringLiteral("tremavo-tool")));
    QByteArrayList all{program};
    all += args;
    std::vector<char *> argv;
    for (QByteArray &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (fileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ChildRun r;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        r.output.append(buf, n);
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace savefaults
