// new-db FILE: writes an empty installation database (every table, no installation).
#include "ToolCommand.h"
#include "ToolLock.h"
#include "ToolPath.h"
#include "model/TDM.h"

#include <QFileInfo>

static int runNewDb(const QCommandLineParser &, const QStringList &args)
{
    const QString path = args.first();
    if (!tool::checkFileArgument(QStringLiteral("FILE"), path) || !tool::filePath(path))
        return 2;
    // Locked first, so no other writer makes the file between the look and the save.
    model::DatabaseLock lock;
    if (!tool::lockDatabase(lock, path))
        return 1;
    if (QFileInfo::exists(path)) {
        tool::fail(QStringLiteral("%1 exists; not overwritten").arg(path));
        return 1;
    }
    TDM dm;
    if (const TDMResult r = dm.SaveToFile(path); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(path, r.message()));
        return 1;
    }
    return 0;
}

TREMAVO_TOOL_COMMAND(newdb, "new-db", "writes an empty installation database to a new FILE", "FILE", 1, 1, {}, {},
                     runNewDb)
