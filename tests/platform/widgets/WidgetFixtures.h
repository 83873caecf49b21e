#pragma once
// A small installation tree for the widget tests: installations with their zones and
// users, and a few masked, Boolean, integer and memo fields on the root.
#include "platform/dataset/DataSet.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace wfix {

inline ds::TableDef treeDef()
{
    ds::TableDef zones("CDSet_Ingressi", "_ID");
    zones.integer("_ID");
    zones.wideText("_Nome", 16).mask(">aaaaaaaaaaaaaaaa;1;_");
    zones.boolean("_EnablePzX");
    zones.wideText("_FuncIngresso", 30);
    zones.integer("_LinkUser");
    zones.integer("_Ritardo").range(0, 240);
    zones.wideText("_Code", 8).readOnlyField();
    ds::TableDef users("CDSet_Utenti", "_ID");
    users.integer("_ID");
    users.wideText("_Nome", 16);
    ds::TableDef root("CDSet_Tremavo", "_ID");
    root.integer("_ID");
    root.wideText("_NomeCliente", 30);
    root.wideText("_NomeSistema", 16).mask(">aaaaaaaaaaaaaaaa;1;_");
    root.wideText("_Net_LocalIPAddress", 64).mask("!999.999.999.999;1; ");
    root.wideText("_PswInstallatore", 6).mask("999999;1;_");
    root.boolean("_Net_DHCP");
    root.wideText("_PSTN_CallDelay", 16);
    root.integer("_Net_Priority1");
    root.integer("_PSTN_AmpDTMF");
    root.memo("_Nota");
    root.nested("_Ingressi", zones);
    root.nested("_Utenti", users);
    return root;
}

// Installation i (1-based) holds i + 2 zones named "ZONA<i>-<k>" and two users.
inline void fill(ds::DataSet &root, int installations = 3)
{
    ds::DataSet &zones = root.nested(u"_Ingressi");
    ds::DataSet &users = root.nested(u"_Utenti");
    for (int i = 1; i <= installations; ++i) {
        root.append();
        root.field(u"_ID").setAsInteger(i);
        root.field(u"_NomeCliente").setAsString(QStringLiteral("Cliente %1").arg(i));
        root.field(u"_NomeSistema").setAsString(QStringLiteral("SISTEMA%1").arg(i));
        root.field(u"_Net_DHCP").setAsBoolean(i % 2 == 0);
        root.field(u"_Net_Priority1").setAsInteger(i % 5);
        root.post();
        for (int u = 1; u <= 2; ++u) {
            users.append();
            users.field(u"_ID").setAsInteger(u);
            users.field(u"_Nome").setAsString(QStringLiteral("USUARIO%1").arg(u + 10 * i));
            users.post();
        }
        for (int k = 1; k <= i + 2; ++k) {
            zones.append();
            zones.field(u"_ID").setAsInteger(k);
            zones.field(u"_Nome").setAsString(QStringLiteral("ZONA%1-%2").arg(i).arg(k));
            zones.field(u"_EnablePzX").setAsBoolean(k % 2 == 1);
            zones.field(u"_FuncIngresso").setAsString(k % 2 ? QStringLiteral("Robo") : QStringLiteral("Solo Armar"));
            zones.field(u"_LinkUser").setAsInteger(k % 2 + 1);
            zones.post();
        }
    }
    root.first();
}

// One column of a model as texts, top to bottom.
inline QStringList modelColumn(const QAbstractItemModel &m, int column, int role = Qt::DisplayRole)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, column).data(role).toString();
    return out;
}

// The same field read through the cursor over the visible rows; the cursor comes back.
inline QStringList cursorColumn(ds::DataSet &d, const char16_t *field)
{
    QStringList out;
    const ds::Bookmark here = d.isEmpty() ? ds::Bookmark{} : d.bookmark();
    for (d.first(); !d.eof(); d.next())
        out << d.field(field).asString();
    if (!here.isNull())
        d.gotoBookmark(here);
    return out;
}

} // namespace wfix
