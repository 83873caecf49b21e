#include "model/DatabaseFile.h"

#include "platform/dataset/DataPacket.h"

namespace model {

bool ReadDatabaseFile(const QString &path, ds::DataSet &root, QString *error)
{
    const ds::PacketResult r = ds::DataPacket::loadFile(root, path);
    if (!r && error)
        *error = r.message;
    return r.ok();
}

bool WriteDatabaseFile(const QString &path, const ds::DataSet &root, QString *error)
{
    const ds::PacketResult r = ds::DataPacket::saveFile(root, path);
    if (!r && error)
        *error = r.message;
    return r.ok();
}

} // namespace model
