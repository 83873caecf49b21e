/*
 * Turns an installation record into a connected relay client, or null. The panel identifier is
 * checked before a client exists; a connected client belongs to the caller, and one that fails to
 * connect is destroyed here.
 */
#include "link/RelayConnect.h"

#include "link/TWebSockets.h"
#include "link/TWebSocketsHandshake.h"
#include "model/TDM.h"

RelayLogin RelayLoginOf(const TDM &dm)
{
    return {dm.CDSet_Tremavo_Net_IDCode->asString(), dm.CDSet_Tremavo_PswInstallatore->asString(),
            dm.CDSet_Tremavo_PswTeleGestione->asString()};
}

const char *const kNoPanelId = "Ingrese el dato del panel";

std::unique_ptr<TWebSockets> ConnectRelay(const RelaySettings &settings, const RelayLogin &login,
                                          RelayMessageSink *sink)
{
    if (!ws::IsValidPanelId(login.panelId)) {
        if (sink)
            sink->RelayMessage(QString::fromUtf8(kNoPanelId));
        return nullptr;
    }
    auto client = std::make_unique<TWebSockets>(sink, settings);
    client->ID = login.panelId;
    // The result is not tested here because Connect itself fails on a refused code and reports it.
    client->ConvUserPasswor(login.installerCode, login.remoteCode);
    // A failed connect has told the sink why.
    if (client->Connect() != hsConnected)
        return nullptr;
    return client;
}
