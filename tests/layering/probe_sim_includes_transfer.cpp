// The simulated panel must not see the transfer core it is a peer of.
#include "transfer/TComSet.h"

int probe_sim_includes_transfer() { return 0; }
