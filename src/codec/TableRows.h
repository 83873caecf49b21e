#pragma once
// The rows of a dataset as a layout's target: values go through the fields,
// so every change rule of the model runs, and each read row is posted.
#include "codec/RowTarget.h"

#include <utility>
#include <vector>

namespace ds {
class DataSet;
class Field;
} // namespace ds

namespace codec {

class TableRows : public RowTarget {
public:
    explicit TableRows(ds::DataSet &table);

    void ForEachRow(RowKey key, const std::function<void(int key)> &visit) override;
    void BeginEdit() override;
    void Post() override;
    void Cancel() override;
    qint64 Number(const char *field) override;
    QString Text(const char *field) override;
    void SetNumber(const char *field, qint64 value) override;
    void SetText(const char *field, const QString &value) override;
    int TextSize(const char *field) override;

private:
    ds::Field &fieldOf(const char *name);

    ds::DataSet &m_table;
    // Slots name their fields by constant strings: looked up once per string.
    std::vector<std::pair<const char *, ds::Field *>> m_fields;
};

} // namespace codec
