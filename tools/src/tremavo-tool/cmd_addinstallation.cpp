// add-installation FILE MODEL: adds one new installation of a panel model to a
// database file and saves it. A missing file is refused, so a mistyped name never
// becomes a new database; with --create it is made, and that is said.
#include "ToolCommand.h"
#include "ToolLock.h"
#include "ToolPath.h"
#include "model/TDM.h"

#include <QFileInfo>

#include <cstdio>

static const QCommandLineOption kCreate(QStringLiteral("create"), QStringLiteral("Makes FILE when it does not exist."));

static int runAddInstallation(const QCommandLineParser &p, const QStringList &args)
{
    const QString path = args[0];
    if (!tool::checkFileArgument(QStringLiteral("FILE"), path) || !tool::filePath(path))
        return 2;
    bool number = false;
    const int model = args[1].toInt(&number);
    if (!number || model < 1 || model > 7) {
        tool::fail(QStringLiteral("MODEL must be 1 to 7, not %1").arg(args[1]));
        std::fputs(tool::modelList().toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (!p.isSet(kCreate) && !QFileInfo::exists(path)) {
        tool::fail(QStringLiteral("%1 does not exist; nothing written (--create makes a new database)").arg(path));
        return 1;
    }
    // Held from the read to the save, so no other writer's change is lost between them.
    model::DatabaseLock lock;
    if (!tool::lockDatabase(lock, path))
        return 1;
    // Left to the end of the process, which follows at once: freeing every table row by
    // row would cost a tenth of the run. The file is whole and closed before that.
    static TDM *const kept = new TDM;
    TDM &dm = *kept;
    if (QFileInfo::exists(path)) {
        // A file that does not load is left as it is.
        if (const TDMResult r = dm.LoadFromFile(path); !r) {
            tool::fail(QStringLiteral("%1: %2").arg(path, r.message()));
            return 1;
        }
    } else {
        tool::fail(QStringLiteral("%1 does not exist: a new database is made").arg(path));
    }
    if (const TDMResult r = dm.AddDataSet(model); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(path, r.message()));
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

TREMAVO_TOOL_COMMAND(addinstallation, "add-installation",
                     "adds a new installation of panel model MODEL to the database FILE (--create makes a missing FILE)",
                     "FILE MODEL", 2, 2, [](QCommandLineParser &p) { p.addOption(kCreate); }, tool::modelList,
                     runAddInstallation)
