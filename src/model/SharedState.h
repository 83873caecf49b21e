#pragma once
// Flags the panel link keeps and other parts of the program read.

// Logged in to the panel.
extern bool PanelConnected;
// A transfer has exchanged at least one part of section 1 or later.
extern bool TransferBusy;
// The message words were already transferred in this session.
extern bool MessagesSynced;
