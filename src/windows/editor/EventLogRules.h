#pragma once
// What the event-log page decides, without a widget: the order a title click sets,
// the filter text of a cell, the page and row an event leads to, and the CSV file of
// the visible rows. The page (EventLogPage) only wires these to its grid and menus.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace ds {
class DataSet;
class Field;
} // namespace ds

namespace eventlog {

// Orders the table by one field: FieldName + "__IdxA" ascending, or "__IdxD"
// descending when the ascending one is in use; the indexes stay defined. False, and
// nothing changes, for an unknown field or one of a kind that cannot be ordered.
bool SortClientDataSet(ds::DataSet &table, QStringView fieldName);

// Back to date order, no range, no filter.
void ClearFilter(ds::DataSet &log);

// A text as a quoted literal of a filter text (inner quotes doubled).
QString QuotedLiteral(QStringView text);

// The filter text that keeps the rows like the cell of `fieldName` showing `cellText`:
// equality on the date and time, "contains" on the texts (the cell's "%" and "_" taken
// literally); nothing for the other columns.
std::optional<QString> FilterText(QStringView fieldName, QStringView cellText);

// The caption of the filter command in the context menu.
QString FilterMenuCaption(QStringView cellText);

// Where a click on an event leads in jump mode.
struct JumpTarget {
    enum Table { None, Partitions, Zones, Users, WirelessDevices };
    int page = -1;       // -1: no page
    Table table = None;  // the table to move, None: stays
    int row = 0;         // 1-based
};
JumpTarget JumpFor(int eventCode, int argument);
// The caption of the jump-mode command in its state.
QString JumpModeCaption(bool on);

// The CSV text of the visible rows in the table's order, filter and range, as
// Windows-1252 bytes; the header alone for an empty table. A value holding ";" or a
// line break is quoted.
inline constexpr int CsvHeaderSize = 68;
QByteArray CsvHeader();
QByteArray CsvBytes(ds::DataSet &log);

// Writes the CSV beside `path` and renames it over only once complete; an empty
// result when written, the message otherwise. The table keeps its current row.
QString ExportTableCvs(ds::DataSet &log, const QString &path);

} // namespace eventlog
