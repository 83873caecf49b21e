#pragma once
// Replaces a file only once its new contents are whole on disk: the bytes go to a
// temporary file beside the target ("NAME.XXXXXX"), every write, the sync and the close
// are checked, and only then is the temporary renamed over the target. On any failure
// the temporary is removed, the target is left as it was and the error says the
// system's own reason. A new file is readable by its owner only, whatever the umask;
// a replaced file keeps its permission bits. After a successful replace, temporaries
// of the same pattern left beside the target by an earlier interrupted save go.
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
    void removeStaleTemporaries() const;

    QString m_path;
    QByteArray m_target; // the file replaced, symbolic links followed
    QByteArray m_temporary;
    int m_fd = -1;
};

} // namespace platform
