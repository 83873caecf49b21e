#pragma once
// The panel's message words (section 52): 187 words of 16 characters, four to
// a part, from which zones, outputs, partitions and groups are announced.
#include "codec/SectionTable.h"

namespace codec {

void InstallMessageSections(SectionBodySet &into);

} // namespace codec
