// The codec must not see the widgets.
#include "platform/widgets/DataGrid.h"

int probe_codec_includes_widgets() { return 0; }
