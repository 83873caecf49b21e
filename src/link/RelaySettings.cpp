#include "link/RelaySettings.h"

#include "model/TIni.h"

RelaySettings MakeRelaySettings(const RelayConfig &config)
{
    RelaySettings s;
    s.host = config.Host;
    s.port = config.Port;
    s.origin = config.Origin;
    s.caFile = config.CaFile;
    return s;
}

RelaySettings ReadRelaySettings()
{
    return MakeRelaySettings(ReadRelayConfig());
}
