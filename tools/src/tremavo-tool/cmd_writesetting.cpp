// write-setting FILE SECTION KEY VALUE: writes one enciphered value to a settings file,
// made with the built-in contents when missing.
#include "ToolCommand.h"
#include "ToolPath.h"
#include "model/TCryptingIni.h"
#include "model/TIni.h"

static int runWriteSetting(const QStringList &args)
{
    if (args.size() != 4) {
        tool::fail(QStringLiteral("write-setting needs FILE, SECTION, KEY and VALUE"));
        return 2;
    }
    const std::optional<QString> path = tool::filePath(args[0]);
    if (!path)
        return 2;
    if (const TIni settings(*path); !settings.ok()) {
        tool::fail(QStringLiteral("%1: %2").arg(*path, settings.errorString()));
        return 1;
    }
    TCryptingIni ini(*path);
    ini.UseInternalVersion(SettingsCipher::Key);
    if (!ini.WriteString(args[1], args[2], args[3])) {
        tool::fail(QStringLiteral("%1: %2").arg(*path, ini.errorString()));
        return 1;
    }
    return 0;
}

TREMAVO_TOOL_COMMAND(writesetting, "write-setting", "FILE SECTION KEY VALUE", runWriteSetting)
