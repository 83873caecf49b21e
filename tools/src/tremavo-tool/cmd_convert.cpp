// tremavo-tool convert IN OUT: reads a data packet in either form and writes it in the
// form OUT's name selects (XML for ".xml", binary otherwise), keeping its metadata.
#include "ToolCommand.h"
#include "ToolLock.h"
#include "ToolPath.h"
#include "platform/dataset/DataPacket.h"

#include <QFileInfo>

static const QCommandLineOption kForce(QStringLiteral("force"), QStringLiteral("Replaces OUT when it exists."));

static int runConvert(const QCommandLineParser &p, const QStringList &args)
{
    if (!tool::checkFileArgument(QStringLiteral("IN"), args[0]) || !tool::checkFileArgument(QStringLiteral("OUT"), args[1]))
        return 2;
    if (!tool::filePath(args[0]) || !tool::filePath(args[1]))
        return 2;
    // OUT may be a database the program or another tool is writing.
    model::DatabaseLock lock;
    if (!tool::lockDatabase(lock, args[1]))
        return 1;
    if (!p.isSet(kForce) && QFileInfo::exists(args[1])) {
        tool::fail(QStringLiteral("%1 exists; not overwritten (--force replaces it)").arg(args[1]));
        return 1;
    }
    ds::Packet packet;
    if (const ds::PacketResult r = ds::DataPacket::readFile(args[0], packet); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(args[0], r.message()));
        return 1;
    }
    if (const ds::PacketResult r = ds::DataPacket::writeFile(packet, args[1]); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(args[1], r.message()));
        return 1;
    }
    return 0;
}

TREMAVO_TOOL_COMMAND(convert, "convert", "writes a data packet IN in the form OUT's name picks (.xml: XML, else binary)",
                     "IN OUT", 2, 2, [](QCommandLineParser &p) { p.addOption(kForce); }, {}, runConvert)
