#pragma once
// What the phone book and the alarm-receiver pages decide, without a widget: the
// columns typed into, which receivers carry a coding, which 4+2 code box serves a
// column, and the phone-book flag click.
#include <QStringList>
#include <QStringView>

namespace ds {
class DataSet;
} // namespace ds

namespace receivers {

// The columns of the phone book and of the receiver numbers that take typed text
// (name, prefixes and number); every other column is chosen or flipped.
QStringList NumberColumns();

// A receiver row (1-based) whose coding is set: the main numbers 1, 3, 5 and 7. The
// even rows are their backups and share the main number's coding.
bool ReceiverHasCoding(int row);

// k of a _Tel<k> column (1..8) of the system or Contact ID events; 0 for any other.
int PhoneColumn(QStringView field);

// The 4+2 code box that serves a column of the zone, user or report code grids;
// empty for a column none serves.
QStringView CodeEditorFor(QStringView field);

// A click on a phone-book flag: the current row's flag flips, the row takes its
// record number as _ID and is posted at once.
void FlipPhoneFlag(ds::DataSet &phone, QStringView field);

} // namespace receivers
