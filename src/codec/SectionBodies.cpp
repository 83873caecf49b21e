// The bodies of sections 2..62, one family per file; each family's installer
// registers its sections here. A section without a body cannot be exchanged:
// the transfer stops at it with a message.
#include "codec/SectionTable.h"
#include "codec/SectionsOutputs.h"
#include "codec/SectionsPeripherals.h"
#include "codec/SectionsPstnFpt.h"
#include "codec/SectionsRadio433.h"
#include "codec/SectionsTimePrograms.h"
#include "codec/SectionsZones.h"

namespace codec {

void InstallSectionBodies(SectionBodySet &into)
{
    InstallRadio433Sections(into);
    InstallTimeProgramSections(into);
    InstallPstnFptSections(into);
    InstallPeripheralSections(into);
    InstallZoneSections(into);
    InstallOutputSections(into);
}

} // namespace codec
