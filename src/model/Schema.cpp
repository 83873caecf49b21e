/*
 * Expands the table list in Schema.inc under different macro definitions: into a field array per
 * table, a switch from table to data source name, and the table rows. buildTables joins these and
 * derives each child's parent link from the nested fields. The result is built once, on first use,
 * and the accessors share it.
 */
#include "model/Schema.h"

#include <array>
#include <cassert>

namespace model {

namespace {

#define TABLE(id, index) constexpr FieldSpec fields_##id[] = {
#define DATASOURCE(id, name)
// Extra arguments are designated initialisers placed between size and objectName, so they must
// follow the member order of FieldSpec.
#define FIELD(object, fieldName, fieldKind, fieldSize, ...)                                   \
    FieldSpec{.name = fieldName, .kind = FieldKind::fieldKind, .size = fieldSize __VA_OPT__(, ) \
                  __VA_ARGS__,                                                                \
              .objectName = #object},
#define END_TABLE(id) };
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE

const char *dataSourceName(TableId id)
{
    switch (id) {
#define TABLE(id, index)
#define DATASOURCE(id, name) \
    case TableId::id:        \
        return #name;
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
    default:
        return nullptr;
    }
}

std::array<TableSpec, TableCount> buildTables()
{
    std::array<TableSpec, TableCount> tables{{
#define TABLE(id, index) {TableId::id, "CDSet_" #id, index, nullptr, fields_##id, TableId::Count, -1},
#define DATASOURCE(id, name)
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
    }};
    for (auto &t : tables)
        t.dataSource = dataSourceName(t.id);
    for (const auto &t : tables) {
        for (size_t f = 0; f < t.fields.size(); ++f) {
            const FieldSpec &fd = t.fields[f];
            if (fd.kind != FieldKind::Nested)
                continue;
            // A nested field must name its child, since TableId::Count would index past the array.
            // The assert holds each child to one parent.
            TableSpec &child = tables[size_t(fd.child)];
            assert(child.parent == TableId::Count);
            child.parent = t.id;
            child.parentField = int(f);
        }
    }
    return tables;
}

const std::array<TableSpec, TableCount> &tables()
{
    static const std::array<TableSpec, TableCount> all = buildTables();
    return all;
}

} // namespace

std::span<const TableSpec> schemaTables()
{
    return tables();
}

const TableSpec &schemaTable(TableId id)
{
    // The id doubles as the array index; enum and rows agree because both come from Schema.inc.
    return tables()[size_t(id)];
}

int schemaFieldCount()
{
    int n = 0;
    for (const auto &t : tables())
        n += int(t.fields.size());
    return n;
}

int schemaDepth(TableId id)
{
    int depth = 0;
    // Climbs the parent links: a grandchild of the root takes two steps and gives 2.
    for (TableId t = id; schemaTable(t).parent != TableId::Count; t = schemaTable(t).parent)
        ++depth;
    return depth;
}

} // namespace model
