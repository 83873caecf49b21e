// add-installation FILE MODEL: adds one new installation of panel model 1..7 to a
// database file, made when missing, and saves it.
#include "ToolCommand.h"
#include "ToolPath.h"
#include "model/TDM.h"

#include <QFileInfo>

#include <cstdio>

static int runAddInstallation(const QStringList &args)
{
    if (args.size() != 2) {
        tool::fail(QStringLiteral("add-installation needs FILE and MODEL"));
        return 2;
    }
    const std::optional<QString> given = tool::filePath(args[0]);
    if (!given)
        return 2;
    const QString path = *given;
    bool number = false;
    const int model = args[1].toInt(&number);
    if (!number || model < 1 || model > 7) {
        tool::fail(QStringLiteral("MODEL must be 1 to 7, not %1").arg(args[1]));
        return 2;
    }
    TDM dm;
    if (QFileInfo::exists(path)) {
        // A file that does not load is left as it is.
        if (const TDMResult r = dm.LoadFromFile(path); !r) {
            tool::fail(QStringLiteral("%1: %2").arg(path, r.message()));
            return 1;
        }
    }
    try {
        dm.AddDataSet(model);
    } catch (const ds::Error &e) {
        tool::fail(QStringLiteral("%1: %2").arg(path, e.message()));
        return 1;
    }
    if (const TDMResult r = dm.SaveToFile(path); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(path, r.message()));
        return 1;
    }
    std::printf("%s: installation %d, %s, %d installations\n", qPrintable(path), dm.CDSet_Tremavo_ID->asInteger(),
                qPrintable(dm.CDSet_Tremavo_TipoCentrale->asString()), dm.CDSet_Tremavo->recordCount());
    return 0;
}

TREMAVO_TOOL_COMMAND(addinstallation, "add-installation", "FILE MODEL", runAddInstallation)
