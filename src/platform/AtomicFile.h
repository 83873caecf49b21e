#pragma once
// Replaces a file only once its new contents are whole on disk: the bytes go to a
// temporary file beside the target ("NAME.unfinished-save-XXXXXX", a name no user
// picks), every write, the sync and the close are checked, and only then is the
// temporary renamed over the target. On any failure the temporary is removed, the
// target is left as it was and the error says the system's own reason. A new file is
// readable by its owner only, whatever the umask; a replaced file keeps its permission
// bits. After a successful replace, temporaries of that name left beside the target by
// an interrupted save go; the writer of a temporary holds a lock on it until the rename,
// so one still being written is never taken for a leftover.
#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace platform {

class AtomicFile {
public:
    using FileResult = Result<void, QFileDevice::FileError>;

    explicit AtomicFile(const QString &path);
    ~AtomicFile(); // cancels an unfinished write
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    FileResult open();
    FileResult write(QByteArrayView bytes);
    // Syncs, closes and renames over the target.
    FileResult commit();
    void cancel();

    // The whole replacement in one call.
    static FileResult replace(const QString &path, QByteArrayView bytes);
    // Whether `name` is a temporary name this class makes for a target named `target`.
    static bool isTemporaryName(QByteArrayView target, QByteArrayView name);

private:
    FileResult fail(QFileDevice::FileError code, int error);
    FileResult createTemporary();
    void removeStaleTemporaries() const;

    QString m_path;
    QByteArray m_target; // the file replaced, symbolic links followed
    QByteArray m_temporary;
    int m_fd = -1;
    int m_lockFd = -1; // the temporary opened again: its lock keeps a cleanup off it
};

} // namespace platform
