// write-setting FILE SECTION KEY VALUE: writes one enciphered value to a settings file,
// made with the built-in contents when missing.
#include "ToolCommand.h"
#include "ToolPath.h"
#include "model/TCryptingIni.h"
#include "model/TIni.h"

static int runWriteSetting(const QCommandLineParser &, const QStringList &args)
{
    if (!tool::checkFileArgument(QStringLiteral("FILE"), args[0]))
        return 2;
    const std::optional<QString> path = tool::filePath(args[0]);
    if (!path)
        return 2;
    // Opened only to check that the settings can be used. This object is gone at the end of the if
    // statement, before TCryptingIni takes the same path.
    if (const TIni settings(*path); !settings.ok()) {
        tool::fail(QStringLiteral("%1: %2").arg(*path, settings.errorString()));
        return 1;
    }
    TCryptingIni ini(*path);
    // The cipher key is chosen before the write, since WriteString is given only section, key and
    // value.
    ini.UseInternalVersion(SettingsCipher::Key);
    // Arguments 1 to 3 exist because the command is registered with exactly four.
    if (!ini.WriteString(args[1], args[2], args[3])) {
        tool::fail(QStringLiteral("%1: %2").arg(*path, ini.errorString()));
        return 1;
    }
    return 0;
}

TREMAVO_TOOL_COMMAND(writesetting, "write-setting",
                     "writes one enciphered value to a settings FILE (made with its built-in values when missing)",
                     "FILE SECTION KEY VALUE", 4, 4, {}, {}, runWriteSetting)
