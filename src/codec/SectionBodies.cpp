// The bodies of sections 2..62, one family per file; each family's installer
// registers its sections here. A section without a body cannot be exchanged:
// the transfer stops at it with a message.
#include "codec/SectionTable.h"

#include <QtGlobal>

namespace codec {

void InstallSectionBodies(SectionBodySet &into)
{
    Q_UNUSED(into);
    // The families come with their sections; none is written yet.
}

} // namespace codec
