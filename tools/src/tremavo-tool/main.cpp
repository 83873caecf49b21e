// tremavo-tool: a developer's command line over the program's libraries.
#include "ToolCommand.h"

#include "support/HeadlessEnv.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace tool {

std::vector<Command> &commands()
{
    static std::vector<Command> all;
    return all;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "tremavo-tool: %s\n", message.toLocal8Bit().constData());
}

} // namespace tool

static void usage(FILE *out)
{
    auto cmds = tool::commands();
    std::sort(cmds.begin(), cmds.end(), [](const auto &a, const auto &b) { return qstrcmp(a.name, b.name) < 0; });
    std::fprintf(out, "usage: tremavo-tool COMMAND [ARGS]\n");
    for (const auto &c : cmds)
        std::fprintf(out, "  %s %s\n", c.name, c.usage);
}

int main(int argc, char **argv)
{
    // Transfers run the real state machine, headless.
    testsupport::prepareHeadlessEnvironment();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        usage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const auto &c : tool::commands()) {
        if (name == QLatin1String(c.name))
            return c.run(args);
    }
    tool::fail(QStringLiteral("unknown command '%1'").arg(name));
    usage(stderr);
    return 2;
}
