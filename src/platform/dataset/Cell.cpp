/*
 * Converts field values between QVariant, text, a Store and the neutral Cell, and orders them.
 * toCell() checks and converts a value for one field, throwing an Error that names the table and
 * field; storeSetCell() and storeCell() carry cells into and out of a Store; cellToVariant() and
 * cellToText() turn them back. Booleans, dates and times travel as integers, so the encoding
 * chosen in toCell() has to match the decoding in both output functions. The three compare
 * functions share one set of ordering rules and have to be changed together.
 */
#include "Cell.h"

#include <QAnyStringView>
#include <cmath>
#include <limits>

namespace ds {

static constexpr qint64 kMsPerDay = 86400000;

// Counts milliseconds from the start of Julian day 0, using the date and time as they read and
// ignoring any time zone. 1970-01-01 is Julian day 2440588, so one second past its midnight gives
// 2440588 * 86400000 + 1000 = 210866803201000.
qint64 dateTimeToMs(const QDateTime &dt)
{
    return dt.date().toJulianDay() * kMsPerDay + dt.time().msecsSinceStartOfDay();
}

QDateTime msToDateTime(qint64 ms)
{
    qint64 day = ms / kMsPerDay;
    qint64 rest = ms % kMsPerDay;
    // Division rounds toward zero, so a negative count needs moving to the day before: -1 gives
    // day 0 and rest -1, corrected to day -1 and rest 86399999, its last millisecond.
    if (rest < 0) {
        rest += kMsPerDay;
        --day;
    }
    // UTC has no daylight-saving gaps, so every time of day exists and comes back as it was
    // stored.
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(rest)), Qt::UTC);
}

QString formatDate(const QDate &d)
{
    return d.toString(textFormats().dateFormat);
}

QString formatTime(const QTime &t)
{
    return t.toString(textFormats().timeFormat);
}

// A value at exactly midnight is shown as a date alone; parseDateTime() reads such text as
// midnight again.
QString formatDateTime(const QDateTime &dt)
{
    if (dt.time().msecsSinceStartOfDay() == 0)
        return formatDate(dt.date());
    return formatDate(dt.date()) + QLatin1Char(' ') + formatTime(dt.time());
}

// The configured format is tried before ISO, so text that fits both is read the configured way.
// Text that fits neither gives an invalid date, which callers must test for.
QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, textFormats().dateFormat);
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

QTime parseTime(const QString &text)
{
    const QString t = text.trimmed();
    QTime v = QTime::fromString(t, textFormats().timeFormat);
    if (!v.isValid())
        v = QTime::fromString(t, Qt::ISODateWithMs);
    // The last attempt accepts hours and minutes without leading zeros, so "9:5" can be read as
    // 09:05.
    if (!v.isValid())
        v = QTime::fromString(t, QStringLiteral("h:m"));
    return v;
}

// "2024-03-05T14:30" is cut into "2024-03-05" and "14:30", and each half is parsed by itself. The
// result is marked UTC to match msToDateTime().
QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const TextFormats &fm = textFormats();
    // Split at the first blank (or 'T') so no time-zone rule touches the wall-clock value.
    qsizetype cut = t.indexOf(QLatin1Char(' '));
    if (cut < 0)
        cut = t.indexOf(QLatin1Char('T'));
    const QString datePart = cut < 0 ? t : t.left(cut);
    const QString timePart = cut < 0 ? QString() : t.mid(cut + 1).trimmed();
    QDate d = QDate::fromString(datePart, fm.dateFormat);
    if (!d.isValid())
        d = QDate::fromString(datePart, Qt::ISODate);
    if (!d.isValid())
        return {};
    // A missing time means midnight, but a time that is present and unreadable makes the whole
    // value invalid instead of being dropped.
    QTime tm(0, 0);
    if (!timePart.isEmpty()) {
        tm = parseTime(timePart);
        if (!tm.isValid())
            return {};
    }
    return QDateTime(d, tm, Qt::UTC);
}

// Returns false for types without a narrower range, Int64 and UInt64 among them, and then leaves
// `lo` and `hi` unset, so the result must be tested before they are read.
static bool integerLimits(FieldType t, qint64 &lo, qint64 &hi)
{
    switch (t) {
    case FieldType::Integer: lo = std::numeric_limits<qint32>::min(); hi = std::numeric_limits<qint32>::max(); return true;
    case FieldType::Int8: lo = -128; hi = 127; return true;
    case FieldType::Int16: lo = -32768; hi = 32767; return true;
    case FieldType::UInt8: lo = 0; hi = 255; return true;
    case FieldType::UInt16: lo = 0; hi = 65535; return true;
    case FieldType::UInt32: lo = 0; hi = std::numeric_limits<quint32>::max(); return true;
    default: return false;
    }
}

// Quotes a value for an error message. One whose text is empty, such as a list, shows its type
// name in brackets, so the message still says what was passed.
static QString describe(const QVariant &v)
{
    const QString s = v.toString();
    return s.isEmpty() && v.isValid() ? QStringLiteral("(%1)").arg(QString::fromLatin1(v.typeName())) : QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Checks the range of the type first and then the field's own limits, throwing on either. An Int8
// field refuses 200 because its type ends at 127; with a maximum of 100 it also refuses 120.
Cell intCell(const QString &table, const FieldDef &def, qint64 v)
{
    qint64 lo, hi;
    if (integerLimits(def.type, lo, hi) && (v < lo || v > hi))
        throw Error(table, def.name, QStringLiteral("%1 does not fit a %2 field").arg(v).arg(fieldTypeName(def.type)));
    if (def.minValue || def.maxValue) {
        // With one limit set, the other side falls back to the end of the qint64 range and so does
        // not restrict the value.
        const qint64 mn = def.minValue.value_or(std::numeric_limits<qint64>::min());
        const qint64 mx = def.maxValue.value_or(std::numeric_limits<qint64>::max());
        if (v < mn || v > mx)
            throw Error(table, def.name,
                        QStringLiteral("%1 is not a valid value; the allowed range is %2 to %3").arg(v).arg(mn).arg(mx));
    }
    return Cell::ofInt(v);
}

Cell textCell(const FieldDef &def, QString v)
{
    // Long text is cut without an error: size 3 turns "abcdef" into "abc". The count is in UTF-16
    // units, a size of 0 means no limit, and memo types are not cut.
    if (def.size > 0 && (def.type == FieldType::WideString || def.type == FieldType::String) && v.size() > def.size)
        v.truncate(def.size);
    // An empty text is stored as null, as the data packet does.
    if (v.isEmpty())
        return Cell{};
    Cell c;
    c.null = false;
    c.s = std::move(v);
    return c;
}

// Converts by the field's type first and the variant's type second. An invalid or null variant
// gives a null cell for any field, even a nested one, and blank text gives a null cell for number,
// Boolean, date and time fields. What cannot be converted throws.
Cell toCell(const QString &table, const FieldDef &def, const QVariant &v)
{
    Cell c;
    if (!v.isValid() || v.isNull())
        return c;
    const int id = v.metaType().id();
    const bool isText = id == QMetaType::QString || id == QMetaType::QByteArray;
    // Only builds the error; each caller throws it.
    auto bad = [&](const QString &what) {
        return Error(table, def.name, QStringLiteral("%1 is not a valid %2").arg(describe(v), what));
    };
    // From here on `c` counts as a value, so the branches for blank input return a fresh Cell{}
    // instead of `c`.
    c.null = false;
    switch (def.type) {
    case FieldType::Integer:
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
    case FieldType::UInt64: {
        bool ok = false;
        if (isText) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return Cell{};
            // A UInt64 value keeps its bits in a signed integer: "18446744073709551615" is held as
            // -1. cellToVariant(), cellToText() and compareInts() cast back to unsigned.
            c.i = def.type == FieldType::UInt64 ? qint64(t.toULongLong(&ok)) : t.toLongLong(&ok);
        } else if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = v.toDouble();
            // The bound lies just under 2^63, about 9.223e18, so llround() cannot overflow;
            // infinities and NaN are refused as well. Halves round away from zero: 2.5 becomes 3
            // and -2.5 becomes -3.
            ok = std::isfinite(d) && std::abs(d) < 9.2e18;
            c.i = ok ? qint64(std::llround(d)) : 0;
        } else if (id == QMetaType::Bool) {
            ok = true;
            c.i = v.toBool() ? 1 : 0;
        } else if (id == QMetaType::ULongLong) {
            c.i = qint64(v.toULongLong(&ok));
            // A value above the signed maximum would turn negative in the cast and might then pass
            // a range check, so only a UInt64 field may take it.
            if (def.type != FieldType::UInt64 && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                ok = false;
        } else {
            c.i = v.toLongLong(&ok);
        }
        if (!ok)
            throw bad(QStringLiteral("integer value"));
        // The conversion above yields any 64-bit value; the narrower range of the type and the
        // field's limits are enforced here.
        return intCell(table, def, c.i);
    }
    case FieldType::Boolean:
        if (isText) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return Cell{};
            // Text must be "true" or "false" in any case, or "1" or "0"; something like "yes"
            // throws.
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
                c.i = 1;
            else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
                c.i = 0;
            else
                throw bad(QStringLiteral("Boolean value"));
        } else {
            c.i = v.toBool() ? 1 : 0;
        }
        return c;
    case FieldType::WideString:
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        // Dates and times are formatted here because QVariant's own text for them would not follow
        // the configured formats.
        if (id == QMetaType::QDate)
            c.s = formatDate(v.toDate());
        else if (id == QMetaType::QTime)
            c.s = formatTime(v.toTime());
        else if (id == QMetaType::QDateTime)
            c.s = formatDateTime(v.toDateTime());
        else if (id == QMetaType::Bool)
            c.s = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            c.s = v.toString();
        // The size limit and the rule that empty text is null both live in textCell().
        return textCell(def, std::move(c.s));
    case FieldType::Date: {
        QDate d;
        if (id == QMetaType::QDate)
            d = v.toDate();
        else if (id == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else if (isText) {
            if (v.toString().trimmed().isEmpty())
                return Cell{};
            d = parseDate(v.toString());
        }
        // A variant of another type, such as a number, leaves `d` invalid and is refused here too.
        // A date with a time was accepted above and loses its time.
        if (!d.isValid())
            throw bad(QStringLiteral("date"));
        c.i = d.toJulianDay();
        return c;
    }
    case FieldType::Time: {
        QTime t;
        if (id == QMetaType::QTime)
            t = v.toTime();
        else if (id == QMetaType::QDateTime)
            t = v.toDateTime().time();
        else if (isText) {
            if (v.toString().trimmed().isEmpty())
                return Cell{};
            t = parseTime(v.toString());
        }
        if (!t.isValid())
            throw bad(QStringLiteral("time"));
        c.i = t.msecsSinceStartOfDay();
        return c;
    }
    case FieldType::DateTime: {
        QDateTime dt;
        if (id == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (id == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
        else if (isText) {
            if (v.toString().trimmed().isEmpty())
                return Cell{};
            dt = parseDateTime(v.toString());
        }
        if (!dt.isValid())
            throw bad(QStringLiteral("date and time"));
        // The time zone of a QDateTime is not converted; its date and time are stored as they
        // read.
        c.i = dateTimeToMs(dt);
        return c;
    }
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency: {
        bool ok = false;
        if (isText) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return Cell{};
            c.f = t.toDouble(&ok);
        } else {
            c.f = v.toDouble(&ok);
        }
        if (!ok)
            throw bad(QStringLiteral("number"));
        // Rounds to what a float can hold, so 0.1 becomes about 0.100000001490116. Without this a
        // Single cell would carry digits that the type does not have.
        if (def.type == FieldType::Single)
            c.f = double(float(c.f));
        return c;
    }
    case FieldType::Bcd:
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob:
        // Text becomes one byte per character, the reverse of fromLatin1() in cellToText(), so
        // characters up to U+00FF come back unchanged.
        c.b = id == QMetaType::QString ? v.toString().toLatin1() : v.toByteArray();
        if (c.b.isEmpty())
            return Cell{};
        return c;
    case FieldType::Nested:
        throw Error(table, def.name, QStringLiteral("a nested table field takes no value"));
    }
    return c;
}

// Undoes the encodings of toCell(). A null cell becomes an invalid variant, which toCell() turns
// into a null cell again.
QVariant cellToVariant(FieldType t, const Cell &c)
{
    if (c.null)
        return {};
    switch (t) {
    case FieldType::Integer:
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::UInt8:
    case FieldType::UInt16:
        return QVariant(int(c.i));
    case FieldType::UInt32:
        // Values above 2147483647 do not fit an int, so UInt32 is kept apart from the smaller
        // types.
        return QVariant(uint(c.i));
    case FieldType::Int64:
        return QVariant(qlonglong(c.i));
    case FieldType::UInt64:
        return QVariant(qulonglong(c.i));
    case FieldType::Boolean:
        return QVariant(c.i != 0);
    case FieldType::Date:
        return QVariant(QDate::fromJulianDay(c.i));
    case FieldType::Time:
        return QVariant(QTime::fromMSecsSinceStartOfDay(int(c.i)));
    case FieldType::DateTime:
        return QVariant(msToDateTime(c.i));
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        return QVariant(c.f);
    case FieldType::WideString:
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return QVariant(c.s);
    case FieldType::Bcd:
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob:
        return QVariant(c.b);
    case FieldType::Nested:
        return {};
    }
    return {};
}

QString cellToText(FieldType t, const Cell &c)
{
    if (c.null)
        return QString();
    switch (t) {
    case FieldType::Boolean:
        return c.i ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date:
        return formatDate(QDate::fromJulianDay(c.i));
    case FieldType::Time:
        return formatTime(QTime::fromMSecsSinceStartOfDay(int(c.i)));
    case FieldType::DateTime:
        return formatDateTime(msToDateTime(c.i));
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        // Seven digits hide the rounding of a Single: 0.100000001490116 prints as "0.1". Fifteen
        // do the same for a double.
        return QString::number(c.f, 'g', t == FieldType::Single ? 7 : 15);
    case FieldType::UInt64:
        return QString::number(quint64(c.i));
    case FieldType::Bcd:
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob:
        return QString::fromLatin1(c.b);
    default:
        // What reaches the default is text or an integer that reads correctly as signed; UInt64
        // has its own case above.
        if (isTextType(t))
            return c.s;
        return QString::number(c.i);
    }
}

// The storage kind of the field decides which typed getter is called, and so which part of the
// cell is filled; storeSetCell() must pair them the same way.
Cell storeCell(const Store &s, RowId r, int f)
{
    Cell c;
    if (s.isNull(r, f))
        return c;
    c.null = false;
    switch (storageKind(s.def().field(f).type)) {
    case StorageKind::Int32:
    case StorageKind::Int64:
    case StorageKind::Bool:
        c.i = s.intValue(r, f);
        break;
    case StorageKind::Float:
        c.f = s.floatValue(r, f);
        break;
    case StorageKind::Text:
        c.s = s.textValue(r, f);
        break;
    case StorageKind::Bytes:
        c.b = s.bytesValue(r, f);
        break;
    case StorageKind::Nested:
        // A nested field has no value a cell can hold, so the flag cleared above is set again.
        c.null = true;
        break;
    }
    return c;
}

void storeSetCell(Store &s, RowId r, int f, const Cell &c)
{
    // Handled before the storage kind is looked at, so a null cell clears a field of any kind.
    if (c.null) {
        s.setNull(r, f);
        return;
    }
    switch (storageKind(s.def().field(f).type)) {
    case StorageKind::Int32:
    case StorageKind::Int64:
    case StorageKind::Bool:
        s.setInt(r, f, c.i);
        break;
    case StorageKind::Float:
        s.setFloat(r, f, c.f);
        break;
    case StorageKind::Text:
        s.setText(r, f, c.s);
        break;
    case StorageKind::Bytes:
        s.setBytes(r, f, c.b);
        break;
    // A nested field is left untouched by a cell that is not null.
    case StorageKind::Nested:
        break;
    }
}

// Gives a view on the characters without copying them, so it must not outlive the memory `t`
// points to. The length counts characters, not bytes, in both the UTF-16 and the Latin-1 case.
static QAnyStringView viewOf(const Store::TextRef &t)
{
    if (t.wide)
        return QStringView(reinterpret_cast<const QChar *>(t.data), qsizetype(t.len));
    return QLatin1StringView(t.data, qsizetype(t.len));
}

template <typename T> static int cmp3(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// UInt64 values have to be compared as unsigned: the largest one is held as -1 and would otherwise
// sort before 0.
static int compareInts(FieldType t, qint64 a, qint64 b)
{
    if (t == FieldType::UInt64)
        return cmp3(quint64(a), quint64(b));
    return cmp3(a, b);
}

// Returns -1, 0 or 1 for numbers and bytes and a negative, zero or positive number for text, so
// callers should test only the sign. `ci` affects text alone.
int compareStoreCell(const Store &s, RowId r, int f, const Cell &c, bool ci)
{
    const bool an = s.isNull(r, f);
    // Null sorts before every value and equals another null, so an empty field comes ahead of 0 or
    // of a negative number.
    if (an || c.null)
        return an == c.null ? 0 : (an ? -1 : 1);
    const FieldType t = s.def().field(f).type;
    switch (storageKind(t)) {
    case StorageKind::Int32:
    case StorageKind::Int64:
    case StorageKind::Bool:
        return compareInts(t, s.intValue(r, f), c.i);
    case StorageKind::Float:
        return cmp3(s.floatValue(r, f), c.f);
    case StorageKind::Text:
        // Latin-1 and UTF-16 text can be compared directly, so the stored text need not be
        // converted to a QString first.
        return QAnyStringView::compare(viewOf(s.textRef(r, f)), QStringView(c.s),
                                       ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case StorageKind::Bytes: {
        const QByteArray a = s.bytesValue(r, f);
        // Bytes are ordered from the first one that differs, and a prefix comes before the longer
        // array.
        return a < c.b ? -1 : (c.b < a ? 1 : 0);
    }
    case StorageKind::Nested:
        return 0;
    }
    return 0;
}

// Compares one field of two rows in the same store. The field type is looked up once, as both rows
// share it.
int compareStoreStore(const Store &s, RowId a, RowId b, int f, bool ci)
{
    const bool an = s.isNull(a, f);
    const bool bn = s.isNull(b, f);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const FieldType t = s.def().field(f).type;
    switch (storageKind(t)) {
    case StorageKind::Int32:
    case StorageKind::Int64:
    case StorageKind::Bool:
        return compareInts(t, s.intValue(a, f), s.intValue(b, f));
    case StorageKind::Float:
        return cmp3(s.floatValue(a, f), s.floatValue(b, f));
    case StorageKind::Text:
        return QAnyStringView::compare(viewOf(s.textRef(a, f)), viewOf(s.textRef(b, f)),
                                       ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case StorageKind::Bytes: {
        const QByteArray x = s.bytesValue(a, f);
        const QByteArray y = s.bytesValue(b, f);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case StorageKind::Nested:
        return 0;
    }
    return 0;
}

// A cell does not know its own type, so the caller passes it; both cells must have been made for
// that type, or the wrong parts of them are compared.
int compareCells(FieldType t, const Cell &a, const Cell &b, bool ci)
{
    if (a.null || b.null)
        return a.null == b.null ? 0 : (a.null ? -1 : 1);
    switch (storageKind(t)) {
    case StorageKind::Int32:
    case StorageKind::Int64:
    case StorageKind::Bool:
        return compareInts(t, a.i, b.i);
    case StorageKind::Float:
        return cmp3(a.f, b.f);
    case StorageKind::Text:
        return a.s.compare(b.s, ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case StorageKind::Bytes:
        return a.b < b.b ? -1 : (b.b < a.b ? 1 : 0);
    case StorageKind::Nested:
        return 0;
    }
    return 0;
}

} // namespace ds
