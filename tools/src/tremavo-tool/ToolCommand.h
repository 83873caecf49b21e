#pragma once
// Subcommands of tremavo-tool register themselves: one file per subcommand.
#include <QStringList>
#include <functional>
#include <vector>

namespace tool {

struct Command {
    const char *name;
    const char *usage;   // arguments after the name, for the help text
    std::function<int(const QStringList &args)> run;  // args after the name; returns the exit code
};

std::vector<Command> &commands();

struct CommandRegistrar {
    CommandRegistrar(const char *name, const char *usage, std::function<int(const QStringList &)> run)
    {
        commands().push_back({name, usage, std::move(run)});
    }
};

// One line on stderr, prefixed with the tool's name.
void fail(const QString &message);

} // namespace tool

#define TREMAVO_TOOL_COMMAND(id, name, usage, fn) \
    static tool::CommandRegistrar toolCommand_##id(name, usage, fn);
