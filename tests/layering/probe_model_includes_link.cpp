// The model must not see the panel link.
#include "link/PanelFrame.h"

int probe_model_includes_link() { return 0; }
