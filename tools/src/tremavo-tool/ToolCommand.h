#pragma once
// Subcommands of tremavo-tool register themselves: one file per subcommand. Each
// declares its options and arguments for the shared parser, which gives every
// subcommand the same --help, the same wording for a wrong number of arguments and
// refuses an option where a file is expected.
#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <vector>

namespace tool {

struct Command {
    const char *name;
    const char *summary;   // one line, for the tool's help
    const char *arguments; // after the name and options, e.g. "FILE MODEL"
    int minArguments;
    int maxArguments;
    // Options of the subcommand; may be empty.
    std::function<void(QCommandLineParser &)> options;
    // Text after the options in the subcommand's help (models, codes); may be empty.
    std::function<QString()> more;
    // The parsed options and the arguments (raw file names decoded); returns the exit code.
    std::function<int(const QCommandLineParser &, const QStringList &args)> run;
};

std::vector<Command> &commands();

struct CommandRegistrar {
    explicit CommandRegistrar(Command c) { commands().push_back(std::move(c)); }
};

// One line on stderr, prefixed with the tool's name.
void fail(const QString &message);

// A name given where a file is expected: an option is refused (exit 2), never taken
// for a file name.
bool checkFileArgument(const QString &what, const QString &value);

// The panel models by number and name, one a line, for help texts and errors.
QString modelList();

} // namespace tool

#define TREMAVO_TOOL_COMMAND(id, ...) static tool::CommandRegistrar toolCommand_##id(tool::Command{__VA_ARGS__});
