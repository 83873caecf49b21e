#pragma once
// A relay connect: a new client on the relay endpoint of the settings, for the
// current installation's panel, with its installer and remote-management codes.
#include "link/RelaySettings.h"

#include <QString>

#include <memory>

class RelayMessageSink;
class TDM;
class TWebSockets;

struct RelayLogin {
    QString panelId;       // _Net_IDCode
    QString installerCode; // _PswInstallatore, the credential's first part
    QString remoteCode;    // _PswTeleGestione, its second part
};

// From the current installation record of the data module.
RelayLogin RelayLoginOf(const TDM &dm);

// The refusal of a panel identifier that is not 32 letters or digits.
extern const char *const kNoPanelId;

// Connects a new client: TLS up and the upgrade request written. Null when the panel
// identifier is refused (nothing is sent then) or the connection fails. Every reason
// goes to the sink, as do the client's later messages (refused upgrade, panel
// offline, session over).
std::unique_ptr<TWebSockets> ConnectRelay(const RelaySettings &settings, const RelayLogin &login,
                                          RelayMessageSink *sink);
