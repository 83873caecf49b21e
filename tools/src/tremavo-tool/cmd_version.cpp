/*
 * Prints the four numbers of platform::appVersion() on one line, joined by dots, and exits with 0.
 */
#include "ToolCommand.h"
#include "platform/AppVersion.h"

#include <cstdio>

static int runVersion(const QCommandLineParser &, const QStringList &)
{
    const auto v = platform::appVersion();
    std::printf("%d.%d.%d.%d\n", v.major, v.minor, v.release, v.build);
    return 0;
}

TREMAVO_TOOL_COMMAND(version, "version", "prints the program's version", "", 0, 0, {}, {}, runVersion)
