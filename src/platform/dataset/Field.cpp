/*
 * Gives typed access to one column of a cursor's current row. A field holds no value itself: reads
 * ask the owning DataSet by field index, so results follow the cursor as it moves. Setters whose
 * type matches the column check for editing, build a Cell and hand it to assignCell(); the others
 * pass a QVariant to assign(). Display settings are copied from the definition at construction,
 * while name, type and size are looked up there at each call.
 */
#include "Field.h"

#include "Cell.h"
#include "DataSet.h"

namespace ds {

// def() goes through m_owner and m_index, so the owner must have its TableDef before it makes
// fields. A positive width in the definition wins; otherwise a text field of size 30 gets 30 and
// one without a size gets 20.
Field::Field(DataSet &owner, int index) : m_owner(&owner), m_index(index)
{
    const FieldDef &d = def();
    m_editMask = d.editMask;
    m_displayWidth = d.displayWidth;
    m_readOnly = d.readOnly;
    m_displayLabel = d.displayLabel;
    if (m_displayWidth <= 0) {
        switch (d.type) {
        case FieldType::WideString:
        case FieldType::String:
            m_displayWidth = d.size > 0 ? d.size : 20;
            break;
        case FieldType::Boolean: m_displayWidth = 5; break;
        case FieldType::Date: m_displayWidth = 10; break;
        case FieldType::Time: m_displayWidth = 8; break;
        case FieldType::DateTime: m_displayWidth = 18; break;
        case FieldType::Memo:
        case FieldType::WideMemo: m_displayWidth = 10; break;
        default: m_displayWidth = 10; break;
        }
    }
}

const FieldDef &Field::def() const
{
    return m_owner->def().field(m_index);
}

QString Field::name() const
{
    return def().name;
}

FieldType Field::type() const
{
    return def().type;
}

int Field::size() const
{
    return def().size;
}

bool Field::isNull() const
{
    return m_owner->cellIsNull(m_index);
}

QVariant Field::value() const
{
    return m_owner->cellValue(m_index);
}

static Error conversionError(const Field &f, const QString &text, const char *what)
{
    return Error(f.dataSet().name(), f.name(),
                 QStringLiteral("'%1' is not a valid %2").arg(text, QString::fromLatin1(what)));
}

// Null reads as 0, so callers that must tell the two apart ask isNull(). A float loses its
// fraction toward zero: 2.9 gives 2 and -2.9 gives -2. Text must be a whole number once trimmed: "
// 42 " gives 42, while "4.5" throws.
qint64 Field::asLargeInt() const
{
    if (isNull())
        return 0;
    switch (storageKind(type())) {
    case StorageKind::Int32:
    case StorageKind::Int64:
    case StorageKind::Bool:
        return m_owner->cellInt(m_index);
    case StorageKind::Float:
        return qint64(m_owner->cellFloat(m_index));
    case StorageKind::Text: {
        const QString t = m_owner->cellString(m_index).trimmed();
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (!ok)
            throw conversionError(*this, t, "integer value");
        return v;
    }
    default:
        throw Error(m_owner->name(), name(), QStringLiteral("cannot be read as an integer"));
    }
}

qint32 Field::asInteger() const
{
    return qint32(asLargeInt());
}

// Text is matched by word or digit, so "TRUE" and "1" are true but "2" throws; in a numeric field
// 2 is true, as any integer other than 0 is.
bool Field::asBoolean() const
{
    if (isNull())
        return false;
    if (isTextType(type())) {
        const QString t = m_owner->cellString(m_index).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
            return false;
        throw conversionError(*this, t, "Boolean value");
    }
    return asLargeInt() != 0;
}

QString Field::asString() const
{
    return m_owner->cellString(m_index);
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return QDateTime();
    switch (type()) {
    case FieldType::DateTime:
        return msToDateTime(m_owner->cellInt(m_index));
    case FieldType::Date:
        // The cell holds a Julian day number. UTC is used because midnight exists on each day
        // there, which local time with clock changes does not ensure.
        return QDateTime(QDate::fromJulianDay(m_owner->cellInt(m_index)), QTime(0, 0), Qt::UTC);
    case FieldType::Time:
        // The cell holds milliseconds since midnight, 3600000 being 01:00. A QDateTime needs a day
        // as well, so a fixed one is added; asTime() drops it again, and asDate() on such a field
        // returns that day.
        return QDateTime(QDate(1899, 12, 30), QTime::fromMSecsSinceStartOfDay(int(m_owner->cellInt(m_index))), Qt::UTC);
    default:
        if (isTextType(type())) {
            const QString t = m_owner->cellString(m_index);
            const QDateTime dt = parseDateTime(t);
            if (!dt.isValid())
                throw conversionError(*this, t, "date and time");
            return dt;
        }
        throw Error(m_owner->name(), name(), QStringLiteral("cannot be read as a date and time"));
    }
}

QDate Field::asDate() const
{
    return asDateTime().date();
}

QTime Field::asTime() const
{
    return asDateTime().time();
}

void Field::setValue(const QVariant &v)
{
    m_owner->assign(m_index, v);
}

// An integer field takes the value straight into a Cell, without a QVariant between. The editing
// check runs before the value is converted.
void Field::setAsInteger(qint64 v)
{
    if (!isIntegerType(type())) {
        m_owner->assign(m_index, QVariant(qlonglong(v)));
        return;
    }
    m_owner->requireEditing(m_index);
    m_owner->assignCell(m_index, intCell(m_owner->name(), def(), v));
}

void Field::setAsBoolean(bool v)
{
    if (type() != FieldType::Boolean) {
        m_owner->assign(m_index, QVariant(v));
        return;
    }
    m_owner->requireEditing(m_index);
    m_owner->assignCell(m_index, Cell::ofInt(v ? 1 : 0));
}

void Field::setAsString(const QString &v)
{
    if (!isTextType(type())) {
        m_owner->assign(m_index, QVariant(v));
        return;
    }
    m_owner->requireEditing(m_index);
    m_owner->assignCell(m_index, textCell(def(), v));
}

void Field::setAsDateTime(const QDateTime &v)
{
    // An invalid date and time becomes an empty QVariant, so it is handed on as null, not as a
    // number made from it.
    if (type() != FieldType::DateTime || !v.isValid()) {
        m_owner->assign(m_index, v.isValid() ? QVariant(v) : QVariant());
        return;
    }
    m_owner->requireEditing(m_index);
    m_owner->assignCell(m_index, Cell::ofInt(dateTimeToMs(v)));
}

void Field::setAsDate(const QDate &v)
{
    m_owner->assign(m_index, v.isValid() ? QVariant(v) : QVariant());
}

void Field::setAsTime(const QTime &v)
{
    m_owner->assign(m_index, v.isValid() ? QVariant(v) : QVariant());
}

void Field::clear()
{
    m_owner->assignNull(m_index);
}

// The cursor returned belongs to the owner's tree, so the caller must not delete it.
DataSet *Field::nestedDataSet() const
{
    if (type() != FieldType::Nested)
        return nullptr;
    return &m_owner->nested(name());
}

} // namespace ds
