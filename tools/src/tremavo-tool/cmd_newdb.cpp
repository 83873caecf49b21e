// new-db FILE: writes an empty installation database (every table, no installation).
#include "ToolCommand.h"
#include "ToolPath.h"
#include "model/TDM.h"

#include <QFileInfo>

static int runNewDb(const QStringList &args)
{
    if (args.size() != 1) {
        tool::fail(QStringLiteral("new-db needs one FILE"));
        return 2;
    }
    const std::optional<QString> given = tool::filePath(args.first());
    if (!given)
        return 2;
    const QString path = *given;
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

TREMAVO_TOOL_COMMAND(newdb, "new-db", "FILE", runNewDb)
