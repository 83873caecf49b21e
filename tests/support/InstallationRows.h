#pragma once
// Counting the rows an installation holds, by table name, to see what an action
// added or removed; setting and reading one field of a row.
#include "model/TDM.h"

#include <map>

namespace testsupport {

// Adds the rows of `s` and of every table nested in it, summed over their parents.
inline void countRows(const ds::Store &s, std::map<QString, int> &out)
{
    out[s.def().name] += s.rowCount();
    for (int i = 0; i < s.rowCount(); ++i)
        for (int f = 0; f < s.def().fieldCount(); ++f)
            if (s.def().field(f).type == ds::FieldType::Nested)
                if (const ds::Store *c = s.nestedIfAny(s.rowAt(i), f))
                    countRows(*c, out);
}

// Adds the rows of the tables nested in the current installation.
inline void countNestedRows(TDM &dm, std::map<QString, int> &out)
{
    const ds::Store &root = *dm.CDSet_Tremavo->store();
    const ds::RowId r = dm.CDSet_Tremavo->currentRowId();
    for (int f = 0; f < root.def().fieldCount(); ++f)
        if (root.def().field(f).type == ds::FieldType::Nested)
            if (const ds::Store *c = root.nestedIfAny(r, f))
                countRows(*c, out);
}

// Sets one field of row `recNo` of a table and posts.
inline void setAt(ds::DataSet &t, int recNo, QStringView field, const QVariant &v)
{
    t.setRecNo(recNo);
    t.edit();
    t.fieldByName(field).setValue(v);
    t.post();
}

inline QString textAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asString();
}

inline qint32 intAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asInteger();
}

} // namespace testsupport
