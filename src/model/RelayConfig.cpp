#include "model/RelayConfig.h"

#include "model/TCryptingIni.h"
#include "platform/tls/TlsClient.h"

namespace {

const QString kSection = QStringLiteral("RELAY");
const QString kHost = QStringLiteral("HOST");
const QString kPort = QStringLiteral("PORT");
const QString kOrigin = QStringLiteral("ORIGIN");
const QString kCaFile = QStringLiteral("CAFILE");

// The one place the relay service's name is written down. A reserved name: each
// site sets its relay in the settings file.
const QString kServiceHost = QStringLiteral("cloud.tremavo.example");

// kServiceHost has to stand above this line: objects in one source file are initialised in order.
const RelayConfig kBuiltIn{kServiceHost, 443, QStringLiteral("wss://") + kServiceHost, QString()};

// A header value is one token of visible ASCII: nothing in it may end the line.
bool isVisibleAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    return !s.isEmpty();
}

// Looser than isVisibleAscii: a path may hold spaces and accented letters, and an empty one passes
// because it means no CA file.
bool hasNoControls(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

const RelayConfig &BuiltInRelayConfig()
{
    return kBuiltIn;
}

RelayConfig ReadRelaySection(const TCryptingIni &ini)
{
    RelayConfig c = kBuiltIn;
    if (const auto r = ini.ReadValue(kSection, kHost);
        r && tls::TlsClient::isValidHost(r->toStdString()))
        c.Host = *r;
    if (const auto r = ini.ReadValue(kSection, kPort); r) {
        bool ok = false;
        const int port = r->trimmed().toInt(&ok);
        // "443x" clears ok and "70000" is out of range; both keep the built-in port.
        if (ok && port >= 1 && port <= 65535)
            c.Port = port;
    }
    if (const auto r = ini.ReadValue(kSection, kOrigin); r && isVisibleAscii(*r))
        c.Origin = *r;
    if (const auto r = ini.ReadValue(kSection, kCaFile); r && hasNoControls(*r))
        c.CaFile = *r;
    return c;
}

bool WriteRelaySection(TCryptingIni &ini, const RelayConfig &config)
{
    // The chain stops at the first failed write; keys before it stay set.
    return ini.WriteString(kSection, kHost, config.Host) && ini.WriteInteger(kSection, kPort, config.Port)
        && ini.WriteString(kSection, kOrigin, config.Origin) && ini.WriteString(kSection, kCaFile, config.CaFile);
}
