#pragma once
// The rules of the peripheral grids, free of widgets: which cells are yes/no cells,
// a click on one of them (the keypads' and readers' coupling of sound and enabling,
// the first keypad that cannot be disabled), the keys a keypad key may still be given
// read from the tables, and the name a reader's LED row shows.
#include <QString>
#include <QStringList>
#include <QStringView>

class TDM;

struct TSystemLimits;

namespace ds {
class DataSet;
}

namespace peripherals {

// _Enable, _Sound1.._Sound4, _Led1.._Led4: the cells a click flips.
bool IsCheckField(QStringView field);
bool IsSoundField(QStringView field);

// A click on a yes/no cell of the current row of an expansion, keypad, reader or LED
// table: a sound flag of a silent keypad or reader enables it first, disabling one
// clears its sound flags, the first keypad stays enabled (its sound flags kept), and
// the row is posted. Nothing happens on an empty or opening table.
void DBGridExpCellClick(ds::DataSet &table, QStringView field);

// A plain flip of a yes/no cell of the current row, posted.
void FlipAndPost(ds::DataSet &table, QStringView field);

// Some keypad row holds the name on M1 or M2.
bool TestKeyM2M2(ds::DataSet &keypads, QStringView name);

// The items of the keypad-key drop-down for a cell holding `own`, read from the zone,
// output and keypad tables by record number.
QStringList GetListM1M2(TDM &dm, const QString &own);

// A reader's LED row r (from 1): its name with the message word of partition r, when
// the partitions table is open and holds one row per partition; the plain name otherwise.
QString LedRowName(const QString &ledName, ds::DataSet *partitions, int r, const TSystemLimits &limits);

} // namespace peripherals
