#include "platform/AtomicFile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Between the target's name and the random part of a temporary's name.
constexpr char kMarker[] = ".unfinished-save-";
constexpr qsizetype kMarkerSize = sizeof kMarker - 1;
constexpr int kRandomChars = 6; // the X's of mkstemp

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// "/etc/a.ini" gives "/etc", "/a.ini" gives "/", and a bare "a.ini" gives ".", so the result can
// be opened as a folder in each case.
QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray baseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

AtomicFile::AtomicFile(const QString &path)
    : m_path(path)
{
}

AtomicFile::~AtomicFile()
{
    cancel();
}

// The caller passes errno as an argument, so it is read before cancel() runs close and unlink,
// which may overwrite it.
AtomicFile::FileResult AtomicFile::fail(QFileDevice::FileError code, int error)
{
    cancel();
    return FileResult::failure(code, systemReason(error));
}

AtomicFile::FileResult AtomicFile::open()
{
    cancel();
    m_target = QFile::encodeName(m_path);
    if (m_target.isEmpty())
        return FileResult::failure(QFileDevice::OpenError, QStringLiteral("No file name"));
    // A link is followed, so the file it names is replaced and the link stays.
    struct stat st {};
    if (::lstat(m_target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char *real = ::realpath(m_target.constData(), nullptr)) {
            m_target = real;
            std::free(real);
        }
    }
    if (FileResult made = createTemporary(); !made)
        return made;
    const mode_t mode = ::stat(m_target.constData(), &st) == 0 ? (st.st_mode & 07777) : (S_IRUSR | S_IWUSR);
    if (::fchmod(m_fd, mode) != 0)
        return fail(QFileDevice::PermissionsError, errno);
    return FileResult::success();
}

AtomicFile::FileResult AtomicFile::createTemporary()
{
    // Another save's cleanup can take a temporary in the instant between its creation
    // and its lock; then the name no longer leads to it and another one is made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        QByteArray pattern = m_target + kMarker + QByteArray(kRandomChars, 'X');
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return FileResult::failure(QFileDevice::OpenError, systemReason(errno));
        // A lock of its own open file, so it holds against any other opening, this
        // process's included.
        int lockFd = ::open(pattern.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        bool taken = lockFd < 0 && errno == ENOENT;
        if (lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
            taken = errno == EWOULDBLOCK;
            // A file system without locks: the temporary goes unguarded.
            ::close(lockFd);
            lockFd = -1;
        }
        if (!taken && lockFd >= 0) {
            struct stat made {}, named {};
            taken = ::fstat(fd, &made) != 0 || ::stat(pattern.constData(), &named) != 0 || made.st_dev != named.st_dev
                    || made.st_ino != named.st_ino;
        }
        if (!taken) {
            m_fd = fd;
            m_lockFd = lockFd;
            m_temporary = pattern;
            return FileResult::success();
        }
        if (lockFd >= 0)
            ::close(lockFd);
        ::close(fd);
    }
    return FileResult::failure(QFileDevice::OpenError, QStringLiteral("No temporary file could be kept beside it"));
}

AtomicFile::FileResult AtomicFile::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return FileResult::failure(QFileDevice::WriteError, QStringLiteral("The file is not open"));
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    // The system may accept fewer bytes than asked: if 4 of 10 are taken, the next round starts at
    // byte 4 with 6 left.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, size_t(std::min<qsizetype>(left, SSIZE_MAX)));
        if (n < 0) {
            // Interrupted by a signal before anything was written; the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return fail(errno == ENOSPC ? QFileDevice::ResourceError : QFileDevice::WriteError, errno);
        }
        at += n;
        left -= n;
    }
    return FileResult::success();
}

AtomicFile::FileResult AtomicFile::commit()
{
    if (m_fd < 0)
        return FileResult::failure(QFileDevice::WriteError, QStringLiteral("The file is not open"));
    // Delayed allocation reports a full disk only here, and close can report it too.
    if (::fsync(m_fd) != 0)
        return fail(QFileDevice::WriteError, errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(QFileDevice::WriteError, errno);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(QFileDevice::RenameError, errno);
    m_temporary.clear();
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    // The rename itself is on disk once the folder is synced; a folder that cannot be
    // opened or synced does not undo a replace that has happened.
    const int dir = ::open(directoryOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    removeStaleTemporaries();
    return FileResult::success();
}

void AtomicFile::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

bool AtomicFile::isTemporaryName(QByteArrayView target, QByteArrayView name)
{
    if (name.size() != target.size() + kMarkerSize + kRandomChars || !name.startsWith(target)
        || name.sliced(target.size(), kMarkerSize) != QByteArrayView(kMarker, kMarkerSize))
        return false;
    for (const char c : name.last(kRandomChars))
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

void AtomicFile::removeStaleTemporaries() const
{
    const QByteArray folder = directoryOf(m_target);
    const QByteArray base = baseNameOf(m_target);
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!isTemporaryName(base, name))
            continue;
        const QByteArray full = folder + '/' + name.toByteArray();
        const int fd = ::open(full.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        // Its writer, while it runs, holds the lock; one that cannot be locked is left.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(full.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

AtomicFile::FileResult AtomicFile::replace(const QString &path, QByteArrayView bytes)
{
    // On an early return the destructor removes the temporary.
    AtomicFile file(path);
    if (FileResult r = file.open(); !r)
        return r;
    if (FileResult r = file.write(bytes); !r)
        return r;
    return file.commit();
}

} // namespace platform
