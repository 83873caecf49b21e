// The bodies of sections 2..62, one family per file; each family's installer
// registers its sections here. A section without a body cannot be exchanged:
// the transfer stops at it with a message.
#include "codec/SectionTable.h"
#include "codec/SectionsEventLog.h"
#include "codec/SectionsMessages.h"
#include "codec/SectionsNetwork.h"
#include "codec/SectionsOutputs.h"
#include "codec/SectionsParameters.h"
#include "codec/SectionsPartitions.h"
#include "codec/SectionsPeripherals.h"
#include "codec/SectionsPstnFpt.h"
#include "codec/SectionsRadio433.h"
#include "codec/SectionsTelephone.h"
#include "codec/SectionsTimePrograms.h"
#include "codec/SectionsUsers.h"
#include "codec/SectionsZirel.h"
#include "codec/SectionsZones.h"

namespace codec {

void InstallSectionBodies(SectionBodySet &into)
{
    InstallPartitionSections(into);
    InstallUserSections(into);
    InstallParameterSections(into);
    InstallTelephoneSections(into);
    InstallRadio433Sections(into);
    InstallTimeProgramSections(into);
    InstallPstnFptSections(into);
    InstallEventLogSection(into);
    InstallNetworkSections(into);
    InstallMessageSections(into);
    InstallZirelSections(into);
    InstallPeripheralSections(into);
    InstallZoneSections(into);
    InstallOutputSections(into);
}

} // namespace codec
