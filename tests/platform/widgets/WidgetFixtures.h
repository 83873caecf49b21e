#pragma once
// The widget tests' installation tree filled with rows, and readers of a column
// through a model or through the cursor.
#include "platform/dataset/DataSet.h"
#include "support/WidgetTree.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace wfix {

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
