// The platform knows nothing of Tremavo.
#include "model/TDM.h"

int probe_platform_includes_model() { return 0; }
