/*
 * Writes new contents to a temporary file through POSIX calls, then renames it over the target.
 * open() fixes the real target, the temporary's name and the descriptor; write() may then run
 * several times, and commit() ends the work. Once the temporary exists, a failing step cancels
 * everything, so a further write() or commit() reports that the file is not open. replace() runs
 * the three steps in that order.
 */
#include "platform/AtomicFile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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
    // A second open() on the same object first drops the earlier descriptor and temporary, which
    // would otherwise leak.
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
    // The temporary shares the target's folder because rename cannot cross file systems. mkostemp
    // overwrites the X's in place, so afterwards the pattern holds the real name, such as
    // "a.ini.k3Qz9B".
    QByteArray pattern = m_target + '.' + QByteArray(kRandomChars, 'X');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return FileResult::failure(QFileDevice::OpenError, systemReason(errno));
    m_fd = fd;
    m_temporary = pattern;
    const mode_t mode = ::stat(m_target.constData(), &st) == 0 ? (st.st_mode & 07777) : (S_IRUSR | S_IWUSR);
    if (::fchmod(m_fd, mode) != 0)
        return fail(QFileDevice::PermissionsError, errno);
    return FileResult::success();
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
    // Given up before close, so that cancel() after a failed close does not close the same number
    // twice.
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(QFileDevice::WriteError, errno);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(QFileDevice::RenameError, errno);
    // The temporary name is gone after the rename; clearing it keeps cancel() from unlinking a
    // later file of that name.
    m_temporary.clear();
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
}

bool AtomicFile::isTemporaryName(QByteArrayView target, QByteArrayView name)
{
    // The length is tested first, which keeps the index and last() below in range. For "a.ini" a
    // name needs 5 + 1 + 6 = 12 characters.
    if (name.size() != target.size() + 1 + kRandomChars || !name.startsWith(target) || name[target.size()] != '.')
        return false;
    bool lowerOnly = true;
    for (const char c : name.last(kRandomChars)) {
        const bool lower = c >= 'a' && c <= 'z';
        if (!lower && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
        lowerOnly = lowerOnly && lower;
    }
    // Six small letters are far more likely a user's own name ("NAME.backup") than a
    // random suffix; such a file is left alone.
    return !lowerOnly;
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
        struct stat st {};
        // lstat does not follow links, so a link or a folder with a matching name stays.
        if (::lstat(full.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(full.constData());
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
