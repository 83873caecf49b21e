#pragma once
// What the output pages and the link grids decide, without a widget: the function
// and condition lists per panel type, which link panel an output's function shows,
// the output-name icon, which telephone cells are live, the band colour of a chosen
// link row, and when the add and remove commands are on. OutputPage wires these.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

struct TSystemLimits;

namespace ds {
class DataSet;
} // namespace ds

namespace outputrules {

// The items of DBComboBox3 for a column on a panel of `panelType` (empty on type 0).
QStringList ItemsFor(QStringView field, int panelType);

// An output's function, recognised by the name of its code.
enum class Function { Zone, User, Multifunction, Pilot, Other };
Function FunctionOf(QStringView functionName);

enum class LinkPanel { None, Zones, Users };
LinkPanel LinkPanelFor(QStringView functionName);
// The telephone cells of DBGrid29 are live check boxes only for these functions.
bool PhonesLive(QStringView functionName);

// The icon of an output's name cell; none when its expansion is not in the table.
std::optional<int> OutputIcon(int keypadKey, int output, ds::DataSet *expansions, const TSystemLimits &limits);

// The link grids: candidates are banded green when chosen, links red.
bool IsCandidateGrid(QStringView grid);
bool IsLinksGrid(QStringView grid);
std::optional<std::uint32_t> LinkBand(QStringView grid, bool selected); // $BBGGRR

// The add (Action2) and remove (Action3) commands after a click on a link grid with
// `chosen` selected rows; the other command keeps its state (`current`).
struct LinkCommands {
    bool add = false;
    bool remove = false;
};
LinkCommands AfterLinkClick(QStringView grid, int chosen, LinkCommands current);
// A mouse press on a link grid, before its click: a right press with rows chosen
// enables adding; any other press disables it.
bool AddAfterPress(bool rightButton, int chosen);

} // namespace outputrules
