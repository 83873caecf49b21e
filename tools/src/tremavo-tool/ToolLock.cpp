#include "ToolLock.h"
#include "ToolCommand.h"

namespace tool {

bool lockDatabase(model::DatabaseLock &lock, const QString &path)
{
    if (const model::DatabaseLock::LockResult r = lock.lock(path); !r) {
        fail(QStringLiteral("%1: %2; nothing written").arg(path, r.message()));
        return false;
    }
    return true;
}

} // namespace tool
