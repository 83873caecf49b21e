// The windows layer sees every layer below it.
#include "platform/widgets/DataGrid.h"
#include "transfer/TComSet.h"
#include "codec/SectionTable.h"
#include "link/PanelFrame.h"
#include "model/TDM.h"

int probe_windows_includes_everything() { return 0; }
