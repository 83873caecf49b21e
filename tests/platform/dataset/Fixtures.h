#pragma once
// Small table trees shared by the dataset tests.
#include "platform/dataset/DataSet.h"

namespace fixtures {

// CDSet_Tremavo > _TimeDay (CDSet_Time_Day) > _TTimers (CDSet_Time_Timers) > _TUscite (CDSet_Time_Uscite),
// and CDSet_Tremavo > _Uscite (CDSet_Uscite).
inline ds::TableDef installationDef()
{
    ds::TableDef outs("CDSet_Time_Uscite", "_ID");
    outs.integer("_ID");
    outs.wideText("_Nome", 16);
    outs.boolean("_OnOff");
    ds::TableDef timers("CDSet_Time_Timers", "_ID");
    timers.integer("_ID");
    timers.wideText("_Nome", 16);
    timers.nested("_TUscite", outs);
    ds::TableDef days("CDSet_Time_Day", "_ID");
    days.integer("_ID");
    days.wideText("_Nome", 16);
    days.nested("_TTimers", timers);
    ds::TableDef outputs("CDSet_Uscite", "_ID");
    outputs.integer("_ID");
    outputs.wideText("_Nome", 16);
    ds::TableDef root("CDSet_Tremavo", "_ID");
    root.integer("_ID");
    root.wideText("_NomeCliente", 30);
    root.nested("_TimeDay", days);
    root.nested("_Uscite", outputs);
    return root;
}

// A flat table: _ID, _In1 (integer), _Nome (wide text 16), _Arg1 (wide text 40).
inline ds::TableDef flatDef()
{
    ds::TableDef t("CDSet_Flat", "_ID");
    t.integer("_ID");
    t.integer("_In1");
    t.wideText("_Nome", 16);
    t.wideText("_Arg1", 40);
    return t;
}

inline void addRow(ds::DataSet &d, int id, int in1 = 0, const QString &name = {}, const QString &arg = {})
{
    d.append();
    d.field(u"_ID").setAsInteger(id);
    if (d.findField(u"_In1"))
        d.field(u"_In1").setAsInteger(in1);
    if (!name.isEmpty())
        d.field(u"_Nome").setAsString(name);
    if (!arg.isEmpty() && d.findField(u"_Arg1"))
        d.field(u"_Arg1").setAsString(arg);
    d.post();
}

// The values of one field over the visible rows, in view order; leaves the cursor on the first row.
inline QList<int> column(ds::DataSet &d, const char16_t *name = u"_ID")
{
    QList<int> out;
    for (d.first(); !d.eof(); d.next())
        out << d.field(name).asInteger();
    d.first();
    return out;
}

inline QStringList texts(ds::DataSet &d, const char16_t *name)
{
    QStringList out;
    for (d.first(); !d.eof(); d.next())
        out << d.field(name).asString();
    d.first();
    return out;
}

} // namespace fixtures
