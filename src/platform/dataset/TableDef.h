#pragma once
// The structure of a table: its fields in file order, and for nested fields the child
// table's structure. Build one with the chaining helpers:
//
//   ds::TableDef zones("CDSet_Ingressi", "_ID");
//   zones.integer("_ID");
//   zones.wideText("_Nome", 16).mask(">aaaaaaaaaaaaaaaa;1;_");
//   zones.integer("_AssTel").range(1, 8).width(10);
//   ds::TableDef root("CDSet_Tremavo", "_ID");
//   root.integer("_ID");
//   root.nested("_Ingressi", zones);
//
// The reference a helper returns is valid until the next field is added: chain within
// one statement.
#include "Types.h"

#include <QAnyStringView>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace ds {

struct TableDef;

struct FieldDef {
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0;               // characters for text types, bytes for Bytes/Bcd
    int precision = 0;          // Bcd
    int scale = 0;              // Bcd
    QString blobSubtype;        // Blob: "Text", "Binary", ... as the packet names it
    QString editMask;           // stored only; the editing controls apply it
    QVariant defaultValue;      // given to the field when a row is appended or inserted
    std::optional<qint64> minValue; // integer types: assignments outside refuse with an Error
    std::optional<qint64> maxValue;
    int displayWidth = 0;       // 0: derived from the type and size
    bool readOnly = false;      // assignments refuse with an Error
    QString displayLabel;       // empty: the name
    std::shared_ptr<const TableDef> child; // Nested: the child table's structure

    FieldDef &mask(const QString &m) { editMask = m; return *this; }
    FieldDef &defaults(const QVariant &v) { defaultValue = v; return *this; }
    FieldDef &range(qint64 lo, qint64 hi) { minValue = lo; maxValue = hi; return *this; }
    FieldDef &width(int w) { displayWidth = w; return *this; }
    FieldDef &readOnlyField(bool r = true) { readOnly = r; return *this; }
    FieldDef &label(const QString &l) { displayLabel = l; return *this; }
};

struct TableDef {
    QString name;               // "CDSet_Ingressi"; used in error messages
    QString indexFieldNames;    // order a new cursor starts in ("_ID"); empty: insertion order
    std::vector<FieldDef> fields;

    TableDef() = default;
    explicit TableDef(QString tableName, QString index = {})
        : name(std::move(tableName)), indexFieldNames(std::move(index)) {}

    // Index of the field whose name matches without regard to case, or -1.
    int indexOf(QAnyStringView fieldName) const;
    const FieldDef &field(int i) const { return fields.at(size_t(i)); }
    int fieldCount() const { return int(fields.size()); }

    FieldDef &add(FieldDef f);
    FieldDef &add(const QString &fieldName, FieldType type, int size = 0);
    FieldDef &integer(const QString &n) { return add(n, FieldType::Integer); }
    FieldDef &boolean(const QString &n) { return add(n, FieldType::Boolean); }
    FieldDef &wideText(const QString &n, int size) { return add(n, FieldType::WideString, size); }
    FieldDef &text(const QString &n, int size) { return add(n, FieldType::String, size); }
    FieldDef &date(const QString &n) { return add(n, FieldType::Date); }
    FieldDef &time(const QString &n) { return add(n, FieldType::Time); }
    FieldDef &dateTime(const QString &n) { return add(n, FieldType::DateTime); }
    FieldDef &memo(const QString &n) { return add(n, FieldType::Memo); }
    FieldDef &nested(const QString &n, const TableDef &childDef);
};

} // namespace ds
