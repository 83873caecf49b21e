#pragma once
// The programmable keys M1 and M2 of the keypads: which expansion zones and outputs a
// key may still be given, which keypad holds a name, and the typing filter of a radio
// identifier. Plain lists in, so the table walking stays with the page.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace keypadkeys {

struct Keys {
    QString m1, m2;
};

// The first keypad (from 1, in table order) whose M1 or M2 is the name; 0 when none.
int GetM1M2Key(const QList<Keys> &keypads, const QString &name);

// "No configurada", the expansion zones (record numbers zonesPerPartition + 1 to
// systemZones) then the expansion outputs (baseOutputs + 1 to the last) that no key
// holds. The name the cell being edited holds stays offered, so keeping it is a choice.
QStringList GetListM1M2(const QStringList &zoneNames, const QStringList &outputNames, int zonesPerPartition,
                        int systemZones, int baseOutputs, const QList<Keys> &keypads, const QString &own);

// A character typed into a radio identifier: hexadecimal digits and backspace only.
bool RadioIdCharAccepted(QChar c);

} // namespace keypadkeys
