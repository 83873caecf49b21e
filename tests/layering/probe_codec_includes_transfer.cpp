// The codec must not see the transfer core.
#include "transfer/TComSet.h"

int probe_codec_includes_transfer() { return 0; }
