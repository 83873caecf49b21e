// The bodies of sections 2..62, one family per file; each family's installer
// registers its sections here. A section without a body cannot be exchanged:
// the transfer stops at it with a message.
#include "codec/SectionTable.h"

#include <QtGlobal>

namespace codec {

void InstallPartitionSections(SectionBodySet &into);
void InstallUserSections(SectionBodySet &into);
void InstallParameterSections(SectionBodySet &into);
void InstallTelephoneSections(SectionBodySet &into);

void InstallSectionBodies(SectionBodySet &into)
{
    InstallPartitionSections(into);
    InstallUserSections(into);
    InstallParameterSections(into);
    InstallTelephoneSections(into);
}

} // namespace codec
