// The program's layers never see the simulated panel.
#include "sim/SimPanel.h"

int probe_windows_includes_sim() { return 0; }
