#pragma once
// The installation database file: the root table with every nested table in one data
// packet, binary or XML (a name ending in ".xml", in any case).
#include "platform/dataset/DataPacket.h"
#include "platform/dataset/DataSet.h"

#include <QString>

namespace model {

// Replaces the root's rows with the file's. A file whose tables or fields differ from
// the root's structure (a table or field missing, renamed, of another type or size) is
// refused with a message and the root is left as it was.
ds::PacketResult ReadDatabaseFile(const QString &path, ds::DataSet &root);
// Writes beside the target and renames it over, so a failed save keeps the old file.
ds::PacketResult WriteDatabaseFile(const QString &path, const ds::DataSet &root);

} // namespace model
