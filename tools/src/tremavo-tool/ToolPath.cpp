#include "ToolPath.h"
#include "ToolCommand.h"

#include <QByteArrayList>
#include <QFile>

namespace tool {

namespace {

// The arguments' own bytes: the kernel keeps them, NUL-separated, for every process.
QByteArrayList rawArguments()
{
    QFile f(QStringLiteral("/proc/self/cmdline"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray all = f.readAll();
    if (all.endsWith('\0'))
        all.chop(1);
    return all.split('\0');
}

} // namespace

std::optional<QString> filePath(const QString &argument)
{
    static const QByteArrayList raw = rawArguments();
    // The name is taken as given when its text encodes back to bytes the system passed.
    if (raw.contains(QFile::encodeName(argument)))
        return argument;
    fail(QStringLiteral("%1: the file name is not valid UTF-8; no file was opened").arg(argument));
    return std::nullopt;
}

} // namespace tool
