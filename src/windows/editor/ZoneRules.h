#pragma once
// What the zone pages and the message-word page decide, without a widget: the
// wirings a zone may be given, the zone-name icon, the colour a multi-zone wiring
// shares with its twins, the labels over the wiring picture, and which words of
// the word table may be typed into. ZonePage wires these to the grids.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

class PickList;

struct TSystemLimits;

namespace ds {
class DataSet;
} // namespace ds

namespace zonerules {

// The wirings zone `fieldnum` (record number, from 1) of the zone table `data` may get
// on a panel of `panelType`; none when a two-zone or three-zone wiring of a board zone
// takes it (or the type or zone number is outside the table).
std::optional<QStringList> SelectList(ds::DataSet &data, int fieldnum, int panelType, bool expansionOn);
// The wiring editor's items: SelectList's list, else only the zone's current wiring.
QStringList WiringItems(ds::DataSet &data, int fieldnum, int panelType, bool expansionOn);

// The list of the function and wiring editor for a column other than the wiring; null
// for a column it does not serve.
const PickList *ZoneEditorList(QStringView field);

// The number (_ID) of the user a zone is linked to: the user at position `chosen` of
// the user table when its name is `name` (names may repeat), else the first user of
// that name; 0 when none.
int LinkedUserNumber(ds::DataSet &users, int chosen, QStringView name);

// The list of the zones' user lookup opens this much wider than the box.
inline int LinkUserListWidth(int boxWidth) { return boxWidth + 30; }

// The message words _Msg1 to _Msg4 of record `rec` (from 1) joined by blanks, read
// through a clone so the table stays where it is; empty when there is no such record.
QString RecordWords(ds::DataSet &table, int rec);
// An adaptation row's name: its own name, a blank and the words of the zone with the
// same record number.
QString AdaptationName(QStringView name, ds::DataSet &zones, int rec);

// The number of the first keypad whose _M1 or _M2 is `name`, 0 when none.
int GetM1M2Key(ds::DataSet &keypads, QStringView name);

// Icons of the window's image list.
inline constexpr int IconExpansionOn = 9;
inline constexpr int IconExpansionOff = 12;
inline constexpr int IconBoard = 13;
inline constexpr int IconOutputBoard = 14;
inline constexpr int IconWireless = 15;
inline constexpr int IconKeypadKey = 16;

// The icon of a zone's name cell; `expansions` is the input expansion table.
int ZoneIcon(QStringView wiring, int keypadKey, int zone, ds::DataSet *expansions, const TSystemLimits &limits);

// Whether the multi-zone wirings take twin zones on this installation: panel types
// 1, 2, 4, 5 whose expansion table is complete and has none of the board's ones on.
bool TwinsShown(int panelType, ds::DataSet *expansions, const TSystemLimits &limits);
// The colour ($BBGGRR) of a zone holding a two-zone or three-zone wiring, shared with
// its twins by its place among the board's zones; none for any other zone.
std::optional<std::uint32_t> TwinColour(int panelType, int zone, int wiringIndex);

// The texts of Label_Z, Label_Z1, Label_Z2, Label_Z3; an empty text is a hidden label.
using WiringLabels = std::array<QString, 4>;
WiringLabels WiringLabelsFor(int wiringIndex, int zone, bool expansionOn, int boardZones);
// The height of the wiring panel's group, folded to its title or open.
inline int WiringPanelHeight(bool expanded) { return expanded ? 286 : 30; }
// The picture of a wiring: "B" + its position in the wiring list.
inline QString WiringPicture(int wiringIndex) { return QStringLiteral("B") + QString::number(wiringIndex); }

// The message-word page: whether word `id` may be typed into on a panel of
// `panelType`; on type 0 the grid keeps `current`.
bool WordEditable(int panelType, int id, bool current);
enum class WordShade { Normal, Locked, Reserved };
// On types 4 to 7 words above 30 are drawn locked and word 0 as the reserved one.
WordShade WordShadeOf(int panelType, int id);
inline constexpr std::uint32_t LockedWordColour = 0xD6D6D6;

} // namespace zonerules
