#pragma once
// The panel's communication settings, all in the installation record: LAN and
// cloud (51), GPRS (53), the monitoring station over GPRS (54) and over IP
// (55), and the order of the channels (56).
#include "codec/SectionTable.h"

#include <QString>

namespace codec {

void InstallNetworkSections(SectionBodySet &into);

// A dotted address as the masked edit box stores it, every blank a position
// left untyped, with the blanks taken out of each part: "192.168.  1. 10"
// gives "192.168.1.10".
QString WithoutMaskBlanks(const QString &address);

} // namespace codec
