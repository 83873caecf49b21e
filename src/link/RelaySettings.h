#pragma once
// What the relay client needs to know beyond the installation's own data.
// The values come from the settings file; the built-in ones stand when it has none.
#include "model/RelayConfig.h"

#include <QString>

#include <chrono>

struct RelaySettings {
    QString host = BuiltInRelayConfig().Host;
    int port = BuiltInRelayConfig().Port;
    // The Origin header's value.
    QString origin = BuiltInRelayConfig().Origin;
    // A PEM file of the CAs to trust for a private relay; empty: the system's trusted roots.
    QString caFile;
    std::chrono::milliseconds connectTimeout{10000};
};

RelaySettings MakeRelaySettings(const RelayConfig &config);
// From the settings file in the program's folder (built-in values when there is none).
RelaySettings ReadRelaySettings();
