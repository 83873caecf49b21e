#pragma once
// What the editor's grids and pages share: the standard cell colours, the drawn
// check box of a Boolean cell, fitting column widths to a grid, widening drop-down
// lists to their longest item, finding a column by field, reading a name from
// another table without moving it, and keeping hidden pages out of reach.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

class QWidget;

class QObject;
class QPainter;
class QSplitter;
class QTabWidget;

namespace ds {
class DataSet;
}
namespace widgets {
class DataGrid;
class DrawCell;
} // namespace widgets

namespace gridutils {

// Colours of the grids and cells.
inline const QColor GridColor{0xED, 0xF2, 0xFC};        // $FCF2ED
inline const QColor ReadOnlyCellColor{0xF4, 0xF7, 0xFC}; // the system's inactive border
inline const QColor SelectedTextColor{0x99, 0xB4, 0xD1}; // the system's active caption
inline const QColor TitleColor{0xB4, 0xB4, 0xB4};       // the system's active border
inline const QColor CheckFrameColor{0x00, 0x00, 0x00};
inline const QColor CheckMagenta{0xFF, 0x00, 0xFF};
inline const QColor CheckYellow{0xFF, 0xFF, 0x00};
inline const QColor CrossedCellColor{0xC0, 0xC0, 0xC0};

// Spreads the spare client width equally over the columns with a minimum (above 0),
// never below it; a column with minimum 0 keeps its width. Widths change in place.
void FitColumnWidths(std::vector<int> &widths, const std::vector<int> &minimums, int clientWidth,
                     bool columnLines, bool indicator);

// The same over a grid's columns; each column's minimum is its own GridColumn::tag,
// so two grids over one field keep their own minimums.
void FixDBGridColumnsWidth(widgets::DataGrid *grid);
// Widens the column on the field to show its title and each of the texts (on a
// button face, bold or not), and keeps that as its least width when columns are fitted.
void FitColumnToTexts(widgets::DataGrid *grid, QStringView field, const QStringList &texts, bool bold = false);

// Gives every shown column at least the width its title needs in the title font and
// its rows' texts need in bold (as the focused cell shows them), and keeps that as
// its least width; column 0, which keeps its width when columns are fitted, is only
// widened. Widths never shrink here.
void FitColumnsToContents(widgets::DataGrid *grid);

// The width a widget needs to show its grids' columns whole at their least widths,
// with the grids' lines, indicators, frames and vertical scroll bars, and the frames
// and margins around them: panes side by side add up, stacked ones take the widest.
int LeastWidth(const QWidget *widget);
// The splitter's panes share its width in proportion to their least widths, so that
// where they all fit, each shows its columns whole.
void ShareByLeastWidths(QSplitter *splitter);

// Standard colours of a cell, then the grid's own drawing; rows of the grid's
// multi-selection keep the selection painting.
void ColoraGriglia(widgets::DrawCell &cell);

// A raised face, as the size grip or (with arrow) the arrow button of a scroll bar shows it.
void DrawButtonFace(QPainter &p, const QRect &r, bool arrow = false);

// A Boolean cell as an 11 x 11 box centred in rect: ticked when value; with enable
// false a silver crossed cell whatever the value.
void DrawCheckBox(QPainter &painter, const QRect &rect, bool enable, bool value);
// The cell's own value through DrawCheckBox.
void DrawCheckBoxes(widgets::DrawCell &cell, bool enable);

// Widens the list of a data-bound drop-down or lookup drop-down to its longest item;
// any other object is left alone. The list width, or 0 when it was left alone.
int ComboBox_AutoWidth(QObject *component);

// The first column showing the field; 0 when none does.
int SearchIndexColumn(const widgets::DataGrid *grid, QStringView fieldName);

// The display text of a field in record idxRecords (1-based) of the table, read
// through a clone so the table stays where it is; empty when there is no such record.
QString GetNameTable(ds::DataSet *table, QStringView recName, int idxRecords);

// The row number rule of the grids that keep _ID equal to the row's position: a row
// in edit or insert state takes its record number as _ID and is posted. Whether it ran.
bool RowNumberRule(ds::DataSet *table);

// The table has no rows to show yet, or is being filled: its cells are not live.
bool TableOpening(const ds::DataSet *table);
bool TableOpening(const widgets::DataGrid *grid);

// Shows or hides a page's tab. A hidden tab is disabled as well, so that no key,
// wheel turn or shortcut of the tab bar moves onto its page.
void SetTabShown(QTabWidget *tabs, int index, bool shown);
// A page change onto a hidden page is refused: the page control goes back to
// `previous` (or to its first shown page) and true is returned.
bool RefuseHiddenPage(QTabWidget *tabs, int previous);

// Runs a rule over the tables; a table's refusal is shown over `parent`, never lost,
// and the row keeps what was typed for the user to mend. Whether it ran through.
bool RunShown(QWidget *parent, const std::function<void()> &rule);

} // namespace gridutils
