#pragma once
// What the wireless pages decide, without a widget: the 868 MHz sub-pages and their
// filters, what choosing a device type does to the row, which zone inputs each type
// offers and which cells are crossed, the level captions of the 433 MHz cells, and
// the zone-link list and choice. WirelessPage wires these to the grids.
#include <QString>
#include <QStringView>

#include <array>
#include <functional>

namespace ds {
class DataSet;
} // namespace ds

namespace wireless {

struct ZirelSubPage {
    QStringView sheet;
    QStringView grid;
    QStringView typeBox;
    const char16_t *filter;
};
// In tab order of PageControl2.
extern const std::array<ZirelSubPage, 5> ZirelSubPages;

// The index of the type name among the 868 MHz type names (exact case); 0 for none.
int GetIdxDevZirel(QStringView name);

// Applies the type name stored in the current row's _NomeDevice to the whole row and
// posts it: a known type gets the device defaults (applyDefaults, on the row under
// edit), its radio code and its name; the empty or an unknown one resets the row.
// Returns the type.
int MultiSelectWirelessZirel(ds::DataSet &devices, const std::function<void()> &applyDefaults);

// Zone inputs (1..5) each type offers: a click opens the zone link there, the cell is
// painted as available.
bool InputOffered433(int type, int input);
bool InputOfferedZirel(int type, int input);
// Cells painted crossed out on the 868 MHz grids: _Input1.._Input3 (1..3), and the
// radio code (input 0).
bool CrossedZirel(int type, int input);
// A type beyond the table: its crossed cells are filled blue first.
inline bool InvalidZirelType(int type) { return type < 0 || type >= 12; }
// The option panel of a type: "Panel_DevType<n>", or "Panel_Blank".
QString OptionPanelOf(int type);

// The name of a device input in the zone list; empty when the type has none.
QString InputName433(int type, int input);
QString InputNameZirel(int type, int input);

// A cell of the 433 MHz grid painted as a level bar, or as plain text.
struct LevelCell {
    bool bar = false;
    QString text;
    float level = 0;
};
LevelCell BatteryCell(int type, int value);
LevelCell SignalCell(int type, int value);
QString SupervisionText(int value);
// Whether an _ExpNum cell shows the first expansion's colour: rows (433 MHz) or device
// numbers (868 MHz) up to half the table.
inline bool FirstExpansion(int number, int tableRows) { return number <= tableRows / 2; }

// Rewrites the names of the zone list rows (all but the placeholder first row) as the
// zone's name and the input's name in brackets, reading the zones through a clone so
// their current row stays.
void RebuildZoneLinkNames(ds::DataSet &zones, ds::DataSet &zoneList, QStringView inputName);

// A zone-link choice accepted on input k (1..5) of the current device row under edit:
// _In k := the zone number of the chosen list row (its _ID, since names repeat); posted.
// Nothing when the row is not under edit (the list closed without a choice).
bool ZoneLinkChosen(ds::DataSet &devices, int input, int zoneId);

} // namespace wireless
