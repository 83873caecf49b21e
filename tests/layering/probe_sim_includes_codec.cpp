// The simulated panel plays a model from the codec's section table and the model's limits.
#include "codec/SectionTable.h"
#include "link/PanelFrame.h"
#include "model/SystemLimits.h"

int probe_sim_includes_codec() { return 0; }
