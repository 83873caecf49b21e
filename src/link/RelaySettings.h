#pragma once
// What the relay client needs to know beyond the installation's own data.
// The values come from the settings file; these defaults stand when it has none.
#include <QString>

#include <chrono>

struct RelaySettings {
    QString host = QStringLiteral("cloud.tremavo.example");
    int port = 443;
    // The Origin header's value.
    QString origin = QStringLiteral("wss://cloud.tremavo.example");
    // A PEM file of the CAs to trust for a private relay; empty: the system's trusted roots.
    QString caFile;
    std::chrono::milliseconds connectTimeout{10000};
};
