/*
 * Lets a layout walk the rows of one dataset and read or write fields as numbers or text,
 * converting by each field's own type. ForEachRow moves the dataset's cursor and the other methods
 * act on the row it stands on, so a visitor reads, edits and posts its row before returning. Field
 * pointers are kept once found, so the dataset must outlive this object.
 */
#include "codec/TableRows.h"

#include "codec/CodecCommon.h"
#include "platform/dataset/DataSet.h"

namespace codec {

TableRows::TableRows(ds::DataSet &table)
    : m_table(table)
{
}

ds::Field &TableRows::fieldOf(const char *name)
{
    // Names match by address, not by content. A reused buffer holding another name would get the
    // field of the first one.
    for (const auto &[n, f] : m_fields)
        if (n == name)
            return *f;
    ds::Field *f = m_table.findField(QAnyStringView(name));
    if (!f)
        throw CodecError(QStringLiteral("%1 has no field %2").arg(m_table.name(), QLatin1String(name)));
    m_fields.emplace_back(name, f);
    return *f;
}

void TableRows::ForEachRow(RowKey key, const std::function<void(int key)> &visit)
{
    if (key == RowKey::Current) {
        if (m_table.recNo() <= 0)
            throw CodecError(QStringLiteral("%1 has no current row").arg(m_table.name()));
        visit(0);
        return;
    }
    ds::Field *id = key == RowKey::Id ? &fieldOf("_ID") : nullptr;
    // The visitor shares this cursor: moving it inside a visit would make the loop skip or repeat
    // rows.
    for (m_table.first(); !m_table.eof(); m_table.next())
        visit(id ? int(id->asInteger()) : m_table.recNo());
}

void TableRows::BeginEdit()
{
    m_table.edit();
}

void TableRows::Post()
{
    if (m_table.state() == ds::State::Edit || m_table.state() == ds::State::Insert)
        m_table.post();
}

void TableRows::Cancel()
{
    if (m_table.state() == ds::State::Edit || m_table.state() == ds::State::Insert)
        m_table.cancel();
}

qint64 TableRows::Number(const char *field)
{
    ds::Field &f = fieldOf(field);
    switch (f.type()) {
    case ds::FieldType::Boolean: return f.asBoolean() ? 1 : 0;
    case ds::FieldType::WideString:
    case ds::FieldType::String:
    case ds::FieldType::Memo: {
        bool ok = false;
        // The trimmed text must be a whole decimal number: " 12 " gives 12, while "12a" or an
        // empty text throws.
        const qint64 v = f.asString().trimmed().toLongLong(&ok, 10);
        if (!ok)
            throw CodecError(QStringLiteral("%1 is not a number").arg(f.name()));
        return v;
    }
    default: return f.asLargeInt();
    }
}

QString TableRows::Text(const char *field)
{
    return fieldOf(field).asString();
}

void TableRows::SetNumber(const char *field, qint64 value)
{
    ds::Field &f = fieldOf(field);
    switch (f.type()) {
    case ds::FieldType::Boolean: f.setAsBoolean(value != 0); break;
    case ds::FieldType::WideString:
    case ds::FieldType::String:
    case ds::FieldType::Memo: f.setAsString(QString::number(value)); break;
    default: f.setAsInteger(value); break;
    }
}

void TableRows::SetText(const char *field, const QString &value)
{
    fieldOf(field).setAsString(value);
}

int TableRows::TextSize(const char *field)
{
    ds::Field &f = fieldOf(field);
    // A memo gives 0 like a numeric field, although Number and SetNumber treat it as text.
    return f.type() == ds::FieldType::WideString || f.type() == ds::FieldType::String ? f.size() : 0;
}

} // namespace codec
