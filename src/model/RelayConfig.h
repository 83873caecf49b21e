#pragma once
// Where the program reaches the cloud relay: kept in the settings file (section
// "RELAY", enciphered like every value), written there with the built-in values
// when the file is made. A missing or unusable value reads its built-in value.
#include <QString>

class TCryptingIni;

struct RelayConfig {
    QString Host;
    qint32 Port = 443;
    QString Origin;  // the Origin header's value
    QString CaFile;  // PEM file of the CAs to trust; empty: the system's trusted roots
};

// The relay service's own host, port and origin, no CA file.
const RelayConfig &BuiltInRelayConfig();

// The section of an open settings file, value by value.
RelayConfig ReadRelaySection(const TCryptingIni &ini);
bool WriteRelaySection(TCryptingIni &ini, const RelayConfig &config);
