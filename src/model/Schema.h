#pragma once
// The structure of the installation database as constant data: 40 tables, the root
// and its nested tables, each with its fields in the order they stand in the file.
// The tables themselves are written in Schema*.inc, one block per table.
#include <cstdint>
#include <optional>
#include <span>

namespace model {

enum class FieldKind : std::uint8_t {
    Integer,  // 32-bit signed
    Boolean,
    WideText, // at most `size` characters, 16-bit in the file
    Text,     // at most `size` characters, one byte each in the file
    Date,
    Time,
    DateTime,
    Memo,
    Nested,   // the rows of the child table that belong to this row
};

// The change rule a field carries; the data module hangs the rule's handler on every
// field marked with it (FieldRules.h).
enum class FieldRule : std::uint8_t {
    None,
    ZoneText,
    ZoneType,
    ZoneFunction,
    OutputFunction,
    PulseTime,
    UserName,
    UserCode,
    TimerTime,
    ExclusionDate,
    MessageWord,
    InputExpansion,
};

enum class TableId : std::uint8_t {
#ifndef Q_MOC_RUN // moc's preprocessor cannot expand the tables
#define TABLE(id, index) id,
#define DATASOURCE(id, name)
#define FIELD(object, name, kind, size, ...)
#define END_TABLE(id)
#include "model/Schema.inc"
#undef TABLE
#undef DATASOURCE
#undef FIELD
#undef END_TABLE
#endif
    Count
};

constexpr int TableCount = int(TableId::Count);

struct IntRange {
    int lo = 0;
    int hi = -1;
    constexpr bool isSet() const { return lo <= hi; }
};

struct FieldSpec {
    const char *name;             // "_Nome"
    FieldKind kind;
    int size = 0;                 // characters, for the text kinds
    const char *mask = nullptr;   // edit mask
    std::optional<int> defaultValue; // given when a row is appended
    IntRange range{};             // integer values outside refuse
    int displayWidth = 0;         // grid column width in characters; 0: from type and size
    const char *displayLabel = nullptr;
    FieldRule rule = FieldRule::None;
    TableId child = TableId::Count; // Nested: the table it holds
    const char *objectName = nullptr; // "CDSet_Ingressi_Nome": the field object's name
};

struct TableSpec {
    TableId id;
    const char *name;             // "CDSet_Ingressi"
    const char *indexFieldNames;  // the sort order
    const char *dataSource;       // "DataSource_Ingressi"; nullptr for none
    std::span<const FieldSpec> fields;
    TableId parent;               // TableId::Count for the root
    int parentField;              // index of the nested field in the parent; -1 for the root
};

std::span<const TableSpec> schemaTables();
const TableSpec &schemaTable(TableId id);
// Every field of every table, tables in tree order, fields in file order.
int schemaFieldCount();
// Depth below the root: 0 for the root, 1 for its children...
int schemaDepth(TableId id);

} // namespace model
