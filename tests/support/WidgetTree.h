#pragma once
// The definition of a small installation tree, shared by the widget tests and the
// widgets demo: installations with their zones and users, and a few masked, Boolean,
// integer and memo fields on the root.
#include "platform/dataset/DataSet.h"

namespace wfix {

inline ds::TableDef treeDef()
{
    ds::TableDef zones("CDSet_Ingressi", "_ID");
    zones.integer("_ID");
    zones.wideText("_Nome", 16).mask(">aaaaaaaaaaaaaaaa;1;_");
    zones.boolean("_EnablePzX");
    zones.wideText("_FuncIngresso", 30);
    zones.integer("_LinkUser");
    zones.integer("_Ritardo").range(0, 240);
    zones.wideText("_Code", 8).readOnlyField();
    ds::TableDef users("CDSet_Utenti", "_ID");
    users.integer("_ID");
    users.wideText("_Nome", 16);
    ds::TableDef root("CDSet_Tremavo", "_ID");
    root.integer("_ID");
    root.wideText("_NomeCliente", 30);
    root.wideText("_NomeSistema", 16).mask(">aaaaaaaaaaaaaaaa;1;_");
    root.wideText("_Net_LocalIPAddress", 64).mask("!999.999.999.999;1; ");
    root.wideText("_PswInstallatore", 6).mask("999999;1;_");
    root.boolean("_Net_DHCP");
    root.wideText("_PSTN_CallDelay", 16);
    root.integer("_Net_Priority1");
    root.integer("_PSTN_AmpDTMF");
    root.memo("_Nota");
    root.nested("_Ingressi", zones);
    root.nested("_Utenti", users);
    return root;
}

} // namespace wfix
