// tremavo-tool transfer: runs one transfer of an installation of a database
// file with a panel, through the program's own state machine, headless.
// Prints every progress line and the final message; exit 0 only on success.
// The panel is reached on a serial device (--port) or through the cloud relay
// (--relay): Origin and, unless --ca names one, the CA file come from the settings.
#include "ToolCommand.h"
#include "ToolLock.h"
#include "ToolPath.h"

#include "codec/SectionTable.h"
#include "link/RelayConnect.h"
#include "link/RelayMessageSink.h"
#include "link/TWebSockets.h"
#include "link/TWebSocketsHandshake.h"
#include "transfer/TComSet.h"
#include "transfer/TransferLists.h"
#include "transfer/TransferProgress.h"
#include "link/TransferWindows.h"
#include "model/TDM.h"
#include "platform/tls/TlsClient.h"

#include <QEventLoop>
#include <QFileInfo>
#include <cstdio>

namespace {

void out(const QString &line)
{
    QString text = line;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The editor and its boxes, on a console: boxes are printed, the model
// question is answered as the command line says.
class ConsoleWindows : public HeadlessTransferWindows {
public:
    explicit ConsoleWindows(bool acceptOtherModel)
        : accept_(acceptOtherModel)
    {
    }
    void SetStatusText(int panel, const QString &text) override
    {
        // The panel's identity and versions; the connection state is implied by the lines.
        if (panel >= 2 && !text.isEmpty())
            out(text);
    }
    void ShowMessage(const QString &text) override { out(text); }
    void ShowWarning(const QString &text) override { out(text); }
    bool AskYesNo(const QString &text) override
    {
        out(text);
        out(accept_ ? QStringLiteral("-> Yes") : QStringLiteral("-> No"));
        return accept_;
    }

private:
    bool accept_;
};

class ConsoleProgress : public TransferProgress {
public:
    void ShowProgress() override {}
    void HideProgress() override {}
    void AddLine(const QString &line) override { out(line); }
    void SetSectionBar(int, int) override {}
    void SetPartBar(int, int) override {}
    void SetTransferFlags(const TransferFlags *) override {}
};

struct Options {
    QString db;
    int installation = -1;
    QString port;
    bool fast = false;
    int timeout = -1;
    int tick = TransferTickMs; // a test's shorter tick spares it the waits between exchanges
    bool write = false;
    bool acceptOtherModel = false;
    int command = -1;
    // The relay link.
    QString relayHost;
    int relayPort = 0;
    QString caFile;
    QString panelId; // replaces the installation's _Net_IDCode for the run when given
};

// HOST:PORT with a host name or IPv4 address and a port 1..65535.
bool parseEndpoint(const QString &text, QString &host, int &port)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    host = text.left(colon);
    bool ok = false;
    port = text.mid(colon + 1).toInt(&ok);
    return ok && port >= 1 && port <= 65535 && tls::TlsClient::isValidHost(host.toStdString());
}

struct Opt {
    QCommandLineOption db{QStringLiteral("db"), QStringLiteral("The database file."), QStringLiteral("FILE")};
    QCommandLineOption installation{QStringLiteral("installation"), QStringLiteral("The installation's ID in it."),
                                    QStringLiteral("ID")};
    QCommandLineOption port{QStringLiteral("port"), QStringLiteral("The panel on a serial device."), QStringLiteral("DEVICE")};
    QCommandLineOption relay{QStringLiteral("relay"), QStringLiteral("The panel through the cloud relay."),
                             QStringLiteral("HOST:PORT")};
    QCommandLineOption ca{QStringLiteral("ca"), QStringLiteral("The relay's CA file (default: from the settings)."),
                          QStringLiteral("FILE")};
    QCommandLineOption panelId{QStringLiteral("panel-id"),
                               QStringLiteral("The panel identifier for this run (default: the installation's)."),
                               QStringLiteral("ID")};
    QCommandLineOption fast{QStringLiteral("fast"), QStringLiteral("The serial line at its fast speed.")};
    QCommandLineOption timeout{QStringLiteral("timeout"),
                               QStringLiteral("The reply time-out, %1..%2 ms.").arg(TimeoutBarMin).arg(TimeoutBarMax),
                               QStringLiteral("MS")};
    QCommandLineOption tick{QStringLiteral("tick"),
                            QStringLiteral("The transfer tick in ms, 1..50 (default 50; tests shorten it)."),
                            QStringLiteral("MS")};
    QCommandLineOption write{QStringLiteral("write"), QStringLiteral("Writes the sections instead of reading them.")};
    QCommandLineOption acceptOtherModel{QStringLiteral("accept-other-model"),
                                        QStringLiteral("Answers yes when the panel is of another model.")};
};

const Opt &opt()
{
    static const Opt o;
    return o;
}

void declareOptions(QCommandLineParser &p)
{
    const Opt &o = opt();
    p.addOptions({o.db, o.installation, o.port, o.relay, o.ca, o.panelId, o.fast, o.timeout, o.tick, o.write, o.acceptOtherModel});
}

QString sectionsText(const std::vector<std::uint8_t> &list)
{
    QStringList xs;
    for (std::uint8_t c : list)
        if (c != 63)
            xs << QString::number(c);
    return xs.join(u' ');
}

// The codes COMMAND takes, each with what it does, from the lists themselves.
QString commandCodes()
{
    QString out = QStringLiteral("COMMAND is a tab command code:\n");
    for (int code = 0; code < TabLiveMonitoringOn; ++code)
        if (const auto list = CommandListFor(code, false))
            out += QStringLiteral("  %1  an editor page: sections %2 (read; written with --write)\n")
                       .arg(code, 3)
                       .arg(sectionsText(*list));
    const std::pair<int, const char *> named[] = {
        {TabLiveMonitoringOn, "live monitoring on: the live status, again and again"},
        {TabLiveMonitoringOff, "live monitoring off"},
        {TabReadEventLog, "reads the event log"},
        {TabReadAll, "reads every section"},
        {TabWriteAll, "writes every section"},
        {TabServiceRead, "the service read list"},
        {TabServiceWrite, "the service write list"},
    };
    for (const auto &[code, what] : named)
        out += QStringLiteral("  %1  %2\n").arg(code, 3).arg(QLatin1StringView(what));
    return out;
}

bool parse(const QCommandLineParser &p, const QStringList &args, Options &o, QString &error)
{
    const Opt &k = opt();
    auto number = [&](const QString &text, int &v) {
        bool ok = false;
        v = text.toInt(&ok);
        return ok;
    };
    if (p.isSet(k.db)) {
        o.db = p.value(k.db);
        if (!tool::checkFileArgument(QStringLiteral("--db FILE"), o.db))
            return false;
    }
    if (p.isSet(k.installation) && !number(p.value(k.installation), o.installation))
        return error = QStringLiteral("--installation takes a number"), false;
    o.port = p.value(k.port);
    if (!o.port.isEmpty() && !tool::checkFileArgument(QStringLiteral("--port DEVICE"), o.port))
        return false;
    if (p.isSet(k.relay) && !parseEndpoint(p.value(k.relay), o.relayHost, o.relayPort))
        return error = QStringLiteral("--relay takes HOST:PORT"), false;
    o.caFile = p.value(k.ca);
    if (!o.caFile.isEmpty() && !tool::checkFileArgument(QStringLiteral("--ca FILE"), o.caFile))
        return false;
    if (p.isSet(k.panelId)) {
        o.panelId = p.value(k.panelId);
        // Checked here, so nothing is sent for a wrong one.
        if (!ws::IsValidPanelId(o.panelId))
            return error = QStringLiteral("--panel-id takes 32 letters or digits"), false;
    }
    if (p.isSet(k.timeout)
        && (!number(p.value(k.timeout), o.timeout) || o.timeout < TimeoutBarMin || o.timeout > TimeoutBarMax))
        return error = QStringLiteral("--timeout takes %1..%2 ms").arg(TimeoutBarMin).arg(TimeoutBarMax), false;
    if (p.isSet(k.tick) && (!number(p.value(k.tick), o.tick) || o.tick < 1 || o.tick > TransferTickMs))
        return error = QStringLiteral("--tick takes 1..%1 ms").arg(TransferTickMs), false;
    o.fast = p.isSet(k.fast);
    o.write = p.isSet(k.write);
    o.acceptOtherModel = p.isSet(k.acceptOtherModel);
    if (!number(args.first(), o.command))
        return error = QStringLiteral("COMMAND is a tab command code"), false;
    const bool relay = !o.relayHost.isEmpty();
    if (o.db.isEmpty() || o.installation < 0 || o.port.isEmpty() == !relay)
        return error = QStringLiteral("--db, --installation, --port or --relay, and COMMAND are needed"), false;
    if (!relay && (!o.caFile.isEmpty() || !o.panelId.isEmpty()))
        return error = QStringLiteral("--ca and --panel-id go with --relay"), false;
    if (!CommandListFor(o.command, false))
        return error = QStringLiteral("no section list for command %1").arg(o.command), false;
    return true;
}

bool findInstallation(TDM &dm, int id)
{
    ds::DataSet &root = *dm.CDSet_Tremavo;
    for (root.first(); !root.eof(); root.next())
        if (dm.CDSet_Tremavo_ID->asInteger() == id)
            return true;
    return false;
}

// Opens the link the options name on the connection window; false when it cannot be opened.
bool openLink(TComSet &com, const Options &o)
{
    com.SetLinkChoice(o.port);
    com.SetFast(o.fast);
    if (o.timeout > 0)
        com.SetTimeoutBar(o.timeout);
    com.ConnectClick();
    const auto &port = com.Session().SerialPort;
    return port && port->IsOpen();
}

// The relay client's messages: while connecting they make the one line of a failed
// connect; afterwards they are the program's boxes, printed.
class ConsoleRelaySink : public RelayMessageSink {
public:
    void RelayMessage(const QString &text) override
    {
        if (connecting)
            connectMessages << text;
        else
            out(text);
    }
    bool connecting = true;
    QStringList connectMessages;
};

void setPanelId(TDM &dm, const QString &id)
{
    dm.CDSet_Tremavo->edit();
    dm.CDSet_Tremavo_Net_IDCode->setAsString(id);
    dm.CDSet_Tremavo->post();
}

// Connects the relay the options name, for the current installation; false, with one
// line on stderr, when it cannot be connected.
bool openRelay(TComSet &com, TDM &dm, const Options &o, ConsoleRelaySink &sink)
{
    RelaySettings settings = ReadRelaySettings();
    settings.host = o.relayHost;
    settings.port = o.relayPort;
    if (!o.caFile.isEmpty())
        settings.caFile = o.caFile;
    if (!o.panelId.isEmpty())
        setPanelId(dm, o.panelId);
    com.SetRelayConnector([settings, &dm, &sink](TComSet &, QString &) -> std::unique_ptr<IRelayTransport> {
        return ConnectRelay(settings, RelayLoginOf(dm), &sink);
    });
    com.SetLinkChoice(RelayChoiceText());
    com.ConnectClick();
    sink.connecting = false;
    if (com.CloudSocket())
        return true;
    tool::fail(QStringLiteral("%1:%2: %3")
                   .arg(o.relayHost)
                   .arg(o.relayPort)
                   .arg(sink.connectMessages.isEmpty() ? QStringLiteral("the relay cannot be reached")
                                                       : sink.connectMessages.join(QLatin1Char(' '))));
    return false;
}

bool touchesTables(int command)
{
    const auto list = CommandListFor(command, false);
    for (std::uint8_t c : *list)
        if (c >= codec::FirstTableSection && c <= codec::LastSection)
            return true;
    return false;
}

int runTransfer(const QCommandLineParser &p, const QStringList &args)
{
    Options o;
    QString error;
    if (!parse(p, args, o, error)) {
        if (!error.isEmpty())
            tool::fail(QStringLiteral("%1; see 'tremavo-tool transfer --help'").arg(error));
        return 2;
    }
    if (!tool::filePath(o.db))
        return 2;
    // These two lists only ever go one way.
    if (o.command == TabWriteAll || o.command == TabServiceWrite)
        o.write = true;

    // A read that ends in a save holds the database from the load to the save.
    model::DatabaseLock lock;
    if (!o.write && touchesTables(o.command) && !tool::lockDatabase(lock, o.db))
        return 1;
    TDM dm;
    if (const TDMResult r = dm.LoadFromFile(o.db); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(o.db, r.message()));
        return 1;
    }
    if (!findInstallation(dm, o.installation)) {
        tool::fail(QStringLiteral("%1: no installation %2").arg(o.db).arg(o.installation));
        return 1;
    }
    dm.SelectSystem(dm.GetSystemType());

    ConsoleWindows windows(o.acceptOtherModel);
    ConsoleProgress progress;
    ConsoleRelaySink relaySink; // outlives the relay client, which may still report
    TComSet com;
    com.Timer1.setInterval(o.tick);
    com.SetDataModule(&dm);
    com.SetWindows(&windows);
    com.SetProgress(&progress);
    const QString storedPanelId = dm.CDSet_Tremavo_Net_IDCode->asString();
    if (!o.relayHost.isEmpty()) {
        if (!openRelay(com, dm, o, relaySink))
            return 1;
    } else if (!openLink(com, o)) {
        tool::fail(QStringLiteral("%1: the link cannot be opened").arg(o.port));
        return 1;
    }

    QObject::connect(&com, &TComSet::Exchanged, [](int section, int part, int result) {
        if (section > 1)
            return;
        const QString what = section == 0 ? QStringLiteral("login") : QStringLiteral("status part %1/7").arg(part + 1);
        out(QStringLiteral("%1: %2").arg(what, QLatin1String(TErrorName(TError(result)))));
    });
    bool success = false;
    QEventLoop loop;
    QObject::connect(&com, &TComSet::TransferEnded, &loop, [&](bool ok, const QString &) {
        success = ok;
        loop.quit();
    });
    if (!com.RecicleCommand(o.command, o.write) || !com.TransferRunning()) {
        tool::fail(QStringLiteral("the transfer did not start"));
        return 1;
    }
    loop.exec();

    if (success && !o.write && touchesTables(o.command)) {
        // The panel identifier given for the run is not kept.
        if (!o.panelId.isEmpty())
            setPanelId(dm, storedPanelId);
        if (const TDMResult r = dm.SaveToFile(o.db); !r) {
            tool::fail(QStringLiteral("%1: %2").arg(o.db, r.message()));
            return 1;
        }
    }
    return success ? 0 : 1;
}

} // namespace

TREMAVO_TOOL_COMMAND(transfer, "transfer",
                     "runs one transfer of an installation with a panel (--db, --installation, --port or --relay)",
                     "COMMAND", 1, 1, declareOptions, commandCodes, runTransfer)
