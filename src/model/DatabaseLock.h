#pragma once
// One writer per database file: a lock file beside it ("NAME.lock", beside the file a
// link names, so every name of the file shares one lock) records the holder's process
// id and executable. The program holds it while it has the database open; the tool
// takes it for each command that writes the file. A lock whose process has ended (or
// whose process id now belongs to another executable) is stale and taken over.
#include "platform/Result.h"

#include <QString>

#include <memory>

class QLockFile;

namespace model {

// The tool's executable, as a lock names it; a lock of any other executable is the
// program's.
inline constexpr char ToolProgramName[] = "tremavo-tool";

class DatabaseLock {
public:
    enum class Refusal { None, Held, Failed };
    using LockResult = platform::Result<void, Refusal>;

    struct Holder {
        qint64 pid = 0;  // 0: the lock file names no process
        QString program; // the holder's executable
        QString host;    // the machine it runs on
        bool isTool() const;
        bool onOtherHost() const;
    };

    DatabaseLock();
    ~DatabaseLock(); // releases the lock
    DatabaseLock(DatabaseLock &&other) noexcept;
    DatabaseLock &operator=(DatabaseLock &&other) noexcept;

    // Takes the lock of the database at `path` without waiting, releasing any lock this
    // object held before. Refused with Held when another process holds it (holder()
    // says who; the message in English names it), or Failed when the lock file cannot
    // be made.
    LockResult lock(const QString &path);
    void unlock();
    bool isLocked() const;
    // The database as lock() was given it (while locked), and its lock file (after a
    // refusal too).
    QString databasePath() const { return m_path; }
    QString lockFile() const { return m_lockFile; }
    // Who held the lock at the last refusal.
    const Holder &holder() const { return m_holder; }

    static QString lockFileOf(const QString &databasePath);

private:
    std::unique_ptr<QLockFile> m_file;
    QString m_path;
    QString m_lockFile;
    Holder m_holder;
};

} // namespace model
