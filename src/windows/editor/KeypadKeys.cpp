/*
 * Builds the list of names a key cell may be given, in record order, dropping the names that the
 * keypad lookup finds on some key.
 */
#include "windows/editor/KeypadKeys.h"

#include <algorithm>

namespace keypadkeys {

// An empty name equals a key that is still empty, so an unnamed zone or output counts as held
// while such a key exists.
int GetM1M2Key(const QList<Keys> &keypads, const QString &name)
{
    for (qsizetype i = 0; i < keypads.size(); ++i)
        if (keypads[i].m1 == name || keypads[i].m2 == name)
            return int(i) + 1;
    return 0;
}

QStringList GetListM1M2(const QStringList &zoneNames, const QStringList &outputNames, int zonesPerPartition,
                        int systemZones, int baseOutputs, const QList<Keys> &keypads, const QString &own)
{
    QStringList out{QStringLiteral("No configurada")};
    auto offer = [&](const QString &name) {
        if (name == own || GetM1M2Key(keypads, name) == 0)
            out << name;
    };
    // Records count from 1 and the lists from 0. With zonesPerPartition 8, systemZones 64 and 40
    // names, records 9 to 40 are offered, from indexes 8 to 39.
    const int lastZone = std::min<int>(systemZones, int(zoneNames.size()));
    for (int rec = std::max(zonesPerPartition, 0) + 1; rec <= lastZone; ++rec)
        offer(zoneNames[rec - 1]);
    for (int rec = std::max(baseOutputs, 0) + 1; rec <= outputNames.size(); ++rec)
        offer(outputNames[rec - 1]);
    return out;
}

bool RadioIdCharAccepted(QChar c)
{
    const char16_t u = c.unicode();
    return u == 8 || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

} // namespace keypadkeys
