/*
 * Forwards both calls to the data packet layer, which takes the root first, and returns its result
 * unchanged.
 */
#include "model/DatabaseFile.h"

namespace model {

ds::PacketResult ReadDatabaseFile(const QString &path, ds::DataSet &root)
{
    return ds::DataPacket::loadFile(root, path);
}

ds::PacketResult WriteDatabaseFile(const QString &path, const ds::DataSet &root)
{
    return ds::DataPacket::saveFile(root, path);
}

} // namespace model
