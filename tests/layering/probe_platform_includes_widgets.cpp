// The core platform layer must not see the data-aware widgets.
#include "platform/widgets/DataGrid.h"

int probe_platform_includes_widgets() { return 0; }
