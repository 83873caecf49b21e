// The bodies of sections 2..62, one family per file; each family's installer
// registers its sections here. A section without a body cannot be exchanged:
// the transfer stops at it with a message.
#include "codec/SectionTable.h"

namespace codec {

void InstallPeripheralSections(SectionBodySet &into);
void InstallZoneSections(SectionBodySet &into);
void InstallOutputSections(SectionBodySet &into);

void InstallSectionBodies(SectionBodySet &into)
{
    InstallPeripheralSections(into);
    InstallZoneSections(into);
    InstallOutputSections(into);
}

} // namespace codec
