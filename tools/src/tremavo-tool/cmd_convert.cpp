// tremavo-tool convert IN OUT: reads a data packet in either form and writes it in the
// form OUT's name selects (XML for ".xml", binary otherwise), keeping its metadata.
#include "ToolCommand.h"
#include "ToolPath.h"
#include "platform/dataset/DataPacket.h"

static int runConvert(const QStringList &args)
{
    if (args.size() != 2) {
        tool::fail(QStringLiteral("usage: convert IN OUT"));
        return 2;
    }
    if (!tool::filePath(args[0]) || !tool::filePath(args[1]))
        return 2;
    ds::Packet p;
    if (const ds::PacketResult r = ds::DataPacket::readFile(args[0], p); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(args[0], r.message()));
        return 1;
    }
    if (const ds::PacketResult r = ds::DataPacket::writeFile(p, args[1]); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(args[1], r.message()));
        return 1;
    }
    return 0;
}

TREMAVO_TOOL_COMMAND(convert, "convert", "IN OUT", runConvert)
