#pragma once
// File-name arguments as the system passed them. Arguments reach the commands as text;
// a name whose bytes are not valid UTF-8 would come out of that text as another name
// (with U+FFFD in it), so such a name is refused rather than a different file opened.
#include <QString>
#include <optional>

namespace tool {

// The path for a command's file-name argument, or nullopt after a message on stderr.
std::optional<QString> filePath(const QString &argument);

} // namespace tool
