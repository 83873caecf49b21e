#pragma once
// Flags of the panel link that the data module's rules and the windows read.
// The connection core's session holds them; a data module without a core sees
// none (every flag false).

struct TransferFlags {
    // Logged in to the panel.
    bool PanelConnected = false;
    // A transfer has exchanged at least one part of section 1 or later.
    bool TransferBusy = false;
    // The message words were already transferred in this session.
    bool MessagesSynced = false;
};
