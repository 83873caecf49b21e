/*
 * Looks fields up by name and appends new ones; both add overloads and nested end in the same
 * push_back, whose reference lets the caller go on setting attributes.
 */
#include "TableDef.h"

namespace ds {

int TableDef::indexOf(QAnyStringView fieldName) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (QAnyStringView::compare(fields[i].name, fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

FieldDef &TableDef::add(FieldDef f)
{
    fields.push_back(std::move(f));
    return fields.back();
}

FieldDef &TableDef::add(const QString &fieldName, FieldType type, int size)
{
    FieldDef f;
    f.name = fieldName;
    f.type = type;
    f.size = size;
    return add(std::move(f));
}

FieldDef &TableDef::nested(const QString &n, const TableDef &childDef)
{
    FieldDef &f = add(n, FieldType::Nested);
    // The child structure is copied here, so fields added to childDef afterwards do not appear in
    // this field.
    f.child = std::make_shared<const TableDef>(childDef);
    return f;
}

} // namespace ds
