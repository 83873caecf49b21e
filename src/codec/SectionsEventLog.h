#pragma once
// The panel's event memory (section 50, read only): 143 pages of seven 9-byte
// records, gathered in one buffer and turned into the rows of the event log
// when the last page has come.
#include "codec/SectionTable.h"

namespace codec {

void InstallEventLogSection(SectionBodySet &into);

} // namespace codec
