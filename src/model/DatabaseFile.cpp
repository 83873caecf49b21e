// Temporary until the data-packet reader and writer are merged: every file operation
// fails with a clear message.
#include "model/DatabaseFile.h"

namespace model {

bool ReadDatabaseFile(const QString &path, ds::DataSet &, QString *error)
{
    *error = QStringLiteral("%1: database files cannot be read in this build").arg(path);
    return false;
}

bool WriteDatabaseFile(const QString &path, const ds::DataSet &, QString *error)
{
    *error = QStringLiteral("%1: database files cannot be written in this build").arg(path);
    return false;
}

} // namespace model
