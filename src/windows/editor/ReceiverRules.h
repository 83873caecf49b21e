#pragma once
// What the phone book and the alarm-receiver pages decide, without a widget: the
// columns typed into, which receivers carry a coding, which 4+2 code box serves a
// column, the phone-book flag click and the rule that keeps _ID on the row's place.
#include <QStringView>

namespace ds {
class DataSet;
} // namespace ds

namespace receivers {

// A column of the phone book or of the receiver numbers that takes typed text
// (name, prefixes and number); every other column is chosen or flipped.
bool NumberColumnTyped(QStringView field);

// A receiver row (1-based) whose coding is set: the main numbers 1, 3, 5 and 7. The
// even rows are their backups and share the main number's coding.
bool ReceiverHasCoding(int row);

// k of a _Tel<k> column (1..8) of the system or Contact ID events; 0 for any other.
int PhoneColumn(QStringView field);

// The 4+2 code box that serves a column of the zone, user or report code grids;
// empty for a column none serves.
QStringView CodeEditorFor(QStringView field);

// The row being edited takes its record number as _ID and is posted; false when
// the row was not being edited.
bool ApplyRowNumber(ds::DataSet &t);

// A click on a phone-book flag: the current row's flag flips, the row takes its
// record number as _ID and is posted at once.
void FlipPhoneFlag(ds::DataSet &phone, QStringView field);

// A pending edit of the table is posted (typed text is stored as soon as the typing
// switch moves); false when nothing was pending.
bool PostPending(ds::DataSet &t);

} // namespace receivers
