#include "model/DatabaseLock.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace model {

namespace {

constexpr int kSettleMs = 200;

} // namespace

bool DatabaseLock::Holder::isTool() const
{
    return program == QLatin1String(ToolProgramName);
}

bool DatabaseLock::Holder::onOtherHost() const
{
    return !host.isEmpty() && host != QSysInfo::machineHostName();
}

DatabaseLock::DatabaseLock() = default;
DatabaseLock::~DatabaseLock() = default;
DatabaseLock::DatabaseLock(DatabaseLock &&other) noexcept = default;
DatabaseLock &DatabaseLock::operator=(DatabaseLock &&other) noexcept = default;

QString DatabaseLock::lockFileOf(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    QString real = info.exists() ? info.canonicalFilePath() : QString();
    if (real.isEmpty()) {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        real = (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
    }
    return real + QStringLiteral(".lock");
}

DatabaseLock::LockResult DatabaseLock::lock(const QString &path)
{
    unlock();
    const QString lockFile = lockFileOf(path);
    m_lockFile = lockFile;
    auto file = std::make_unique<QLockFile>(lockFile);
    // The program holds its lock for hours: only a holder that has ended makes a lock stale.
    file->setStaleLockTime(0);
    // A short wait rides over the instants a lock file is being written or a stale one
    // removed by another process. A lock file that cannot be read at the refusal (its
    // holder let go and another has only just made it) is tried again; only one that
    // stays unreadable is said to name no process.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (file->tryLock(kSettleMs)) {
            // Private like every file the program writes.
            QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            m_file = std::move(file);
            m_path = path;
            return LockResult::success();
        }
        if (file->error() != QLockFile::LockFailedError) {
            const QString why = file->error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                            : QStringLiteral("unknown error");
            return LockResult::failure(Refusal::Failed, QStringLiteral("its lock file %1 cannot be made (%2)").arg(lockFile, why));
        }
        Holder holder;
        if (file->getLockInfo(&holder.pid, &holder.host, &holder.program) && !holder.program.isEmpty()) {
            m_holder = holder;
            break;
        }
    }
    if (m_holder.pid == 0)
        return LockResult::failure(Refusal::Held,
                                   QStringLiteral("locked by %1, which names no process (remove it if nothing uses the database)")
                                       .arg(lockFile));
    const QString process = m_holder.onOtherHost() ? QStringLiteral("process %1 on %2").arg(m_holder.pid).arg(m_holder.host)
                                                   : QStringLiteral("process %1").arg(m_holder.pid);
    return LockResult::failure(Refusal::Held, m_holder.isTool()
                                                  ? QStringLiteral("in use by %1 (%2)").arg(QLatin1String(ToolProgramName), process)
                                                  : QStringLiteral("open in the program (%1)").arg(process));
}

void DatabaseLock::unlock()
{
    m_file.reset();
    m_path.clear();
    m_lockFile.clear();
    m_holder = {};
}

bool DatabaseLock::isLocked() const
{
    return m_file && m_file->isLocked();
}

} // namespace model
