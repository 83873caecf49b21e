#pragma once
// The database lock around a command that writes a database file, so the command's
// read-modify-write never crosses the program's or another tool's.
#include "model/DatabaseLock.h"

#include <QString>

namespace tool {

// Takes `lock` on `path`; false after a line on stderr naming who holds it.
bool lockDatabase(model::DatabaseLock &lock, const QString &path);

} // namespace tool
