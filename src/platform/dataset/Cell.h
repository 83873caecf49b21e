#pragma once
// One value outside storage (the row being edited, range limits, filter constants)
// and the conversions between QVariant, text and stored values that fields share.
#include "Store.h"

#include <QDateTime>

namespace ds {

struct Cell {
    bool null = true;
    qint64 i = 0;  // Int32, Int64 and Bool kinds (dates as Julian day, times as ms of day)
    double f = 0;  // Float kind
    QString s;     // Text kind
    QByteArray b;  // Bytes kind

    static Cell ofInt(qint64 v) { Cell c; c.null = false; c.i = v; return c; }
};

// A value for field def from a QVariant; throws Error (naming table and field) when it
// cannot be converted. Texts are cut to the field's size.
Cell toCell(const QString &table, const FieldDef &def, const QVariant &v);
// Integer field values with the type's and the field's range checked; texts cut to size.
Cell intCell(const QString &table, const FieldDef &def, qint64 v);
Cell textCell(const FieldDef &def, QString v);
QVariant cellToVariant(FieldType t, const Cell &c);
QString cellToText(FieldType t, const Cell &c);

Cell storeCell(const Store &s, RowId r, int f);
void storeSetCell(Store &s, RowId r, int f, const Cell &c);

// Orders a stored value against a cell of the same field (nulls first).
int compareStoreCell(const Store &s, RowId r, int f, const Cell &c, bool caseInsensitive);
int compareStoreStore(const Store &s, RowId a, RowId b, int f, bool caseInsensitive);
int compareCells(FieldType t, const Cell &a, const Cell &b, bool caseInsensitive);

// Date and time coding shared by storage and fields. Date-times are wall-clock values
// without a zone: a QDateTime's own date() and time() are stored, whatever its spec,
// and values come back with Qt::UTC so that no daylight-saving rule shifts them.
qint64 dateTimeToMs(const QDateTime &dt);
QDateTime msToDateTime(qint64 ms);
QString formatDate(const QDate &d);
QString formatTime(const QTime &t);
QString formatDateTime(const QDateTime &dt); // the time is left out at exactly midnight
QDate parseDate(const QString &text);        // invalid when not a date
QTime parseTime(const QString &text);
QDateTime parseDateTime(const QString &text);

} // namespace ds
