// The link must not see the codec.
#include "codec/SectionTable.h"

int probe_link_includes_codec() { return 0; }
