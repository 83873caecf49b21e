// The transfer core must not see the windows.
#include "windows/link/TSendingDlg.h"

int probe_transfer_includes_windows() { return 0; }
