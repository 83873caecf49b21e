// Any bytes as the program's settings file, read through TIni as the program reads it:
// the database path, the window placement, the time-out, the new-installation codes and
// the relay's host, port, origin and CA file. Each typed value is the file's own or its
// built-in one, and the relay's are fit for their use (a host the TLS client takes and a
// header may carry, a port 1..65535, an origin of visible ASCII, a CA file name without
// control characters). Written back through the program's own writers, the file reads
// again to the same values.
//
// The first byte picks the form of the rest: even, the file's bytes as they are; odd, a
// file whose values are plain text, enciphered here before it is read, so every typed
// reading sees any text.
#include "FuzzCheck.h"
#include "link/TWebSocketsHandshake.h"
#include "model/RelayConfig.h"
#include "model/TCryptingIni.h"
#include "model/TIni.h"
#include "platform/IniFile.h"
#include "platform/tls/TlsClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct World {
    // Writes sync the file: a memory file system keeps that cheap.
    QTemporaryDir folder{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tremavo-fuzz-XXXXXX")
                                                                     : QDir::tempPath() + QStringLiteral("/tremavo-fuzz-XXXXXX")};
};

World *world = nullptr;

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
}

bool hasNoControls(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// The file's value of a key, deciphered; empty when missing or undecipherable.
std::optional<QString> fileValue(const QString &path, const QString &section, const QString &key)
{
    TCryptingIni ini(path);
    ini.UseInternalVersion(SettingsCipher::Key);
    const auto r = ini.ReadValue(section, key);
    return r ? std::optional<QString>(*r) : std::nullopt;
}

bool sameValues(const TIni &a, const TIni &b)
{
    const t_Ini &x = a.DBIni;
    const t_Ini &y = b.DBIni;
    const InstallationDefaults &d = a.Defaults();
    const InstallationDefaults &e = b.Defaults();
    const RelayConfig &r = a.Relay();
    const RelayConfig &s = b.Relay();
    return x.Version == y.Version && x.DatabasePathFile == y.DatabasePathFile && x.Login == y.Login
           && x.Placement.left == y.Placement.left && x.Placement.top == y.Placement.top
           && x.Placement.Widh == y.Placement.Widh && x.Placement.Height == y.Placement.Height
           && x.Timeout == y.Timeout && d.RemoteManagementCode == e.RemoteManagementCode
           && d.InstallerCode == e.InstallerCode && d.ResetCode == e.ResetCode && d.User1Code == e.User1Code
           && d.NetworkPassword == e.NetworkPassword && d.GprsPassword == e.GprsPassword
           && d.FourDigitInstallerCode == e.FourDigitInstallerCode && r.Host == s.Host && r.Port == s.Port
           && r.Origin == s.Origin && r.CaFile == s.CaFile;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    world = new World;
    // Seeds: TREMAVO_FUZZ_SEEDS=folder writes a new settings file there, as the program
    // makes it, and one naming a private relay; then ends.
    if (const QString folder = qEnvironmentVariable("TREMAVO_FUZZ_SEEDS"); !folder.isEmpty()) {
        const QString made = world->folder.filePath(QStringLiteral("new.ini"));
        TIni fresh(made);
        FUZZ_CHECK(fresh.ok());
        QFile file(made);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        put(QDir(folder).filePath(QStringLiteral("new-settings")), QByteArray(1, '\0') + bytes);
        TCryptingIni ini(made);
        ini.UseInternalVersion(SettingsCipher::Key);
        FUZZ_CHECK(WriteRelaySection(ini, {QStringLiteral("relay.example.net"), 8443,
                                           QStringLiteral("wss://relay.example.net"), QStringLiteral("/etc/relay-ca.pem")}));
        QFile relay(made);
        FUZZ_CHECK(relay.open(QIODevice::ReadOnly));
        put(QDir(folder).filePath(QStringLiteral("private-relay")), QByteArray(1, '\0') + relay.readAll());
        put(QDir(folder).filePath(QStringLiteral("plain-values")),
            QByteArray("\x01[SECT2]\r\nPATH=/home/ana/db.cds\r\n[SECT8]\r\nvalue=240\r\n[RELAY]\r\nHOST=10.0.0.7\r\n"
                       "PORT= 443 \r\nORIGIN=wss://10.0.0.7\r\nCAFILE=ca.pem\r\n[DEFAULTS]\r\nInstallerCode=123456\r\n"));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 1) {
        platform::IniFile plain;
        plain.parse(bytes);
        platform::IniFile ciphered;
        for (const QString &section : plain.sections())
            for (const QString &key : plain.keys(section))
                if (const auto c = InternalEncrypt(plain.value(section, key, QString()), SettingsCipher::Key))
                    ciphered.setValue(section, key, *c);
        bytes = ciphered.serialize();
    }
    const QString path = world->folder.filePath(QStringLiteral("settings.ini"));
    put(path, bytes);

    const TIni read(path);
    FUZZ_CHECK(read.ok());

    // The relay's values: the file's when usable, the built-in ones otherwise.
    const RelayConfig &relay = read.Relay();
    const RelayConfig &builtIn = BuiltInRelayConfig();
    const QString section = QStringLiteral("RELAY");
    FUZZ_CHECK(tls::TlsClient::isValidHost(relay.Host.toStdString()) && ws::IsValidHeaderValue(relay.Host));
    FUZZ_CHECK(relay.Host == builtIn.Host || relay.Host == fileValue(path, section, QStringLiteral("HOST")));
    FUZZ_CHECK(relay.Port >= 1 && relay.Port <= 65535);
    if (relay.Port != builtIn.Port) {
        const auto port = fileValue(path, section, QStringLiteral("PORT"));
        FUZZ_CHECK(port && port->trimmed().toInt() == relay.Port);
    }
    FUZZ_CHECK(!relay.Origin.isEmpty() && ws::IsValidHeaderValue(relay.Origin));
    FUZZ_CHECK(relay.Origin == builtIn.Origin || relay.Origin == fileValue(path, section, QStringLiteral("ORIGIN")));
    FUZZ_CHECK(hasNoControls(relay.CaFile));
    FUZZ_CHECK(relay.CaFile.isEmpty() || relay.CaFile == fileValue(path, section, QStringLiteral("CAFILE")));
    // The values the file holds but cannot give are named, each once, in file order.
    {
        TCryptingIni ini(path);
        ini.UseInternalVersion(SettingsCipher::Key);
        QStringList malformed;
        for (const QString &s : ini.Sections())
            for (const QString &k : ini.Keys(s))
                if (ini.ReadValue(s, k).code() == TCryptingIni::ReadError::Malformed)
                    malformed << s + u'/' + k;
        FUZZ_CHECK(read.UnreadableSettings() == malformed);
    }

    // Written back with the program's writers, into a copy of the file.
    const QString copy = world->folder.filePath(QStringLiteral("copy.ini"));
    put(copy, bytes);
    {
        TIni writer(copy);
        FUZZ_CHECK(writer.setPathDatabase(read.PathDatabase()));
        FUZZ_CHECK(writer.setPlacem(read.Placem()));
        FUZZ_CHECK(writer.setTimeout(read.Timeout()));
        TCryptingIni ini(copy);
        ini.UseInternalVersion(SettingsCipher::Key);
        FUZZ_CHECK(WriteRelaySection(ini, relay));
    }
    const TIni again(copy);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(sameValues(read, again));
    return 0;
}
