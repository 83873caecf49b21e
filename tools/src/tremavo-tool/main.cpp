// tremavo-tool: a developer's command line over the program's libraries.
#include "ToolCommand.h"

#include "model/SystemLimits.h"
#include "platform/HeadlessEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace tool {

// The static inside the function is built on the first call, so code that runs before main can
// already add to it, whichever source file is initialised first.
std::vector<Command> &commands()
{
    static std::vector<Command> all;
    return all;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "tremavo-tool: %s\n", message.toLocal8Bit().constData());
}

// Catches an option standing where a file name belongs. A lone "-" passes, and so does an empty
// value. For -x.db the message suggests ./-x.db.
bool checkFileArgument(const QString &what, const QString &value)
{
    if (!value.startsWith(u'-') || value == u"-")
        return true;
    fail(QStringLiteral("%1 expected, not the option '%2' (a file whose name starts with '-' is given as ./%2)")
             .arg(what, value));
    return false;
}

QString modelList()
{
    QString out = QStringLiteral("MODEL is the panel model, by number:\n");
    for (int m = 1; m <= 7; ++m)
        out += QStringLiteral("  %1  %2\n").arg(m).arg(PanelModelNames[m].mid(6)); // without "MODEL "
    return out;
}

} // namespace tool

namespace {

// Sorts a copy by name, which leaves the registered list as it is and makes the usage text
// independent of registration order.
std::vector<tool::Command> sortedCommands()
{
    auto cmds = tool::commands();
    std::sort(cmds.begin(), cmds.end(), [](const auto &a, const auto &b) { return qstrcmp(a.name, b.name) < 0; });
    return cmds;
}

// The caller picks the stream: stdout when help was asked for, stderr after a mistake.
void usage(FILE *out)
{
    std::fprintf(out, "usage: tremavo-tool COMMAND [ARGS]\n");
    std::fprintf(out, "       tremavo-tool COMMAND --help: the command's options and arguments\n\n");
    for (const auto &c : sortedCommands())
        std::fprintf(out, "  %-18s %s\n", c.name, c.summary);
}

QString argumentsWording(const tool::Command &c)
{
    return c.maxArguments == 0 ? QStringLiteral("no arguments") : QString::fromLatin1(c.arguments);
}

// Parses the options, answers --help, checks the argument count and only then runs the command.
// Usage errors return 2; otherwise the command's own result is the exit code.
int runCommand(const tool::Command &c, const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QString::fromLatin1(c.summary));
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    p.addOption(help);
    if (c.options)
        c.options(p);
    if (c.maxArguments != 0)
        p.addPositionalArgument(QString::fromLatin1(c.arguments), {});
    const QString name = QString::fromLatin1(c.name);
    const QString seeHelp = QStringLiteral("see 'tremavo-tool %1 --help'").arg(name);
    // Unlike process(), parse() returns on an error instead of ending the program, so the message
    // and exit code stay the tool's own. It takes the first list entry as the program name, hence
    // the one put in front.
    if (!p.parse(QStringList{QStringLiteral("tremavo-tool")} + args)) {
        QString why = p.errorText();
        // The final full stop goes because the message continues after a semicolon.
        if (why.endsWith(u'.'))
            why.chop(1);
        tool::fail(QStringLiteral("%1: %2; %3").arg(name, why, seeHelp));
        return 2;
    }
    // Comes before the argument count, so "transfer --help" works without its COMMAND.
    if (p.isSet(help)) {
        // Our own usage line, naming the subcommand; the parser's options below it (its
        // list of arguments only repeats the usage line).
        QString text = p.helpText();
        // Drops the first line, which is the parser's own usage line.
        text = text.mid(text.indexOf(u'\n') + 1);
        const qsizetype arguments = text.indexOf(QStringLiteral("\nArguments:\n"));
        if (arguments >= 0)
            text.truncate(arguments);
        text = QStringLiteral("usage: tremavo-tool %1 [options]%2%3\n")
                   .arg(name, c.maxArguments ? QStringLiteral(" ") : QString(), QString::fromLatin1(c.arguments))
               + text.trimmed() + QLatin1Char('\n');
        if (c.more)
            text += QLatin1Char('\n') + c.more();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    const QStringList given = p.positionalArguments();
    // A negative maximum means no upper limit. Commands index their arguments without checking,
    // relying on this test for at least minArguments of them.
    if (given.size() < c.minArguments || (c.maxArguments >= 0 && given.size() > c.maxArguments)) {
        tool::fail(QStringLiteral("%1 takes %2, %3 given; %4").arg(name, argumentsWording(c)).arg(given.size()).arg(seeHelp));
        return 2;
    }
    return c.run(p, given);
}

} // namespace

int main(int argc, char **argv)
{
    // Transfers run the real state machine, headless.
    platform::prepareHeadlessEnvironment();
    QCoreApplication app(argc, argv);
    // File names reach the file system as given, whatever their bytes.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QFile::decodeName(argv[i]);
    if (args.isEmpty()) {
        usage(stderr);
        return 2;
    }
    if (args.first() == u"--help" || args.first() == u"-h" || args.first() == u"help") {
        usage(stdout);
        return 0;
    }
    const QString name = args.takeFirst();
    for (const auto &c : tool::commands()) {
        if (name == QLatin1String(c.name))
            return runCommand(c, args);
    }
    tool::fail(QStringLiteral("unknown command '%1'").arg(name));
    usage(stderr);
    return 2;
}
