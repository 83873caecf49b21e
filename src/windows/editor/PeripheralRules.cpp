#include "windows/editor/PeripheralRules.h"

#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "platform/dataset/ControlsDisabled.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/KeypadKeys.h"
#include "windows/editor/ZoneRules.h"

namespace peripherals {

namespace {

// Takes the stem and exactly one digit from 1 to last: with "_Led" and 4, "_Led3" passes, while
// "_Led5", "_Led" and "_Led10" fail. A last character that is no digit has the value -1 and fails
// too.
bool numbered(QStringView field, QStringView stem, int last)
{
    if (field.size() != stem.size() + 1 || !field.startsWith(stem, Qt::CaseInsensitive))
        return false;
    const int n = field.back().digitValue();
    return n >= 1 && n <= last;
}

bool isEnable(QStringView field)
{
    return field.compare(u"_Enable", Qt::CaseInsensitive) == 0;
}

void postIfEditing(ds::DataSet &t)
{
    if (t.editing())
        t.post();
}

bool usable(const ds::DataSet &t)
{
    return t.isActive() && t.state() != ds::State::Opening && !t.isEmpty();
}

// Blank names keep their place, so position r of the list always stands for row r of the table.
QStringList names(ds::DataSet *table)
{
    QStringList out;
    if (!table || !table->isActive())
        return out;
    const int nome = table->fieldIndex(u"_Nome");
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->textAt(r, nome);
    return out;
}

} // namespace

bool IsSoundField(QStringView field)
{
    return numbered(field, u"_Sound", 4);
}

bool IsCheckField(QStringView field)
{
    return isEnable(field) || IsSoundField(field) || numbered(field, u"_Led", 4);
}

void DBGridExpCellClick(ds::DataSet &t, QStringView field)
{
    if (!usable(t) || !t.findField(field))
        return;
    const QString table = t.name();
    const bool keypads = table == u"CDSet_Tastiere";
    const bool coupled = keypads || table == u"CDSet_Prese";
    // The record number is taken before any post and written to _ID with the flip.
    const int r = t.recNo();
    const bool firstKeypad = keypads && r == 1 && isEnable(field);
    ds::Field &enable = t.fieldByName(u"_Enable");

    // Clicking _Sound2 on a disabled keypad with _Sound1 off posts _Enable as true first; the flip
    // further down then sets _Sound2 in a second post.
    if (coupled && IsSoundField(field) && !t.fieldByName(u"_Sound1").asBoolean()) {
        t.edit();
        enable.setAsBoolean(true);
        postIfEditing(t);
    } else if (coupled && isEnable(field) && enable.asBoolean() && !firstKeypad) {
        // About to be disabled: a disabled device makes no sound.
        t.edit();
        // Keypads have four sound flags to clear, readers three.
        for (int k = 1; k <= (keypads ? 4 : 3); ++k)
            t.fieldByName(QStringLiteral("_Sound%1").arg(k)).setAsBoolean(false);
        t.post();
    }

    if (firstKeypad) {
        // The first keypad cannot be disabled; its sound flags stay as they are.
        t.edit();
        // Written as true whatever it held, in place of a flip, so a first keypad found disabled
        // becomes enabled.
        enable.setAsBoolean(true);
    } else {
        t.edit();
        {
            ds::ControlsDisabled quiet(t);
            ds::Field &f = t.fieldByName(field);
            f.setAsBoolean(!f.asBoolean());
        }
        t.edit();
        t.fieldByName(u"_ID").setAsInteger(r);
    }
    postIfEditing(t);
    t.checkBrowseMode();
}

void FlipAndPost(ds::DataSet &t, QStringView field)
{
    if (!usable(t) || !t.findField(field))
        return;
    t.edit();
    ds::Field &f = t.fieldByName(field);
    f.setAsBoolean(!f.asBoolean());
    postIfEditing(t);
}

bool TestKeyM2M2(ds::DataSet &keypads, QStringView name)
{
    return zonerules::GetM1M2Key(keypads, name) != 0;
}

QStringList GetListM1M2(TDM &dm, const QString &own)
{
    QList<keypadkeys::Keys> keys;
    if (ds::DataSet *k = dm.CDSet_Tastiere; k && k->isActive()) {
        const int m1 = k->fieldIndex(u"_M1");
        const int m2 = k->fieldIndex(u"_M2");
        for (int r = 0; r < k->rowCount(); ++r)
            keys.append({k->textAt(r, m1), k->textAt(r, m2)});
    }
    return keypadkeys::GetListM1M2(names(dm.CDSet_Ingressi), names(dm.CDSet_Uscite), dm.SystemLimits.ZonesPerPartition,
                                   dm.SystemLimits.SystemZones, dm.SystemLimits.BaseOutputs, keys, own);
}

QString LedRowName(const QString &ledName, ds::DataSet *partitions, int r, const TSystemLimits &limits)
{
    if (!partitions || !partitions->isActive() || partitions->state() == ds::State::Opening
        || partitions->rowCount() != limits.Partitions || r < 1 || r > partitions->rowCount())
        return ledName;
    return ledName + QStringLiteral(" (") + gridutils::GetNameTable(partitions, u"_Msg1", r) + QLatin1Char(')');
}

} // namespace peripherals
