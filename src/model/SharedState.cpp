/*
 * Holds the panel link flags, which all start as false.
 */
#include "model/SharedState.h"

bool PanelConnected = false;
bool TransferBusy = false;
bool MessagesSynced = false;
