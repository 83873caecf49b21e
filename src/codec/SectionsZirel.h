#pragma once
// The 868 MHz wireless devices, 128 rows of one table: names (57), types (58),
// signal and battery levels (59), linked zones (60), radio identifiers (61)
// and 40 option blocks of one byte per device (62).
#include "codec/SectionTable.h"

namespace codec {

void InstallZirelSections(SectionBodySet &into);

} // namespace codec
