/*
 * Fits grid columns, panes and drop-down lists to their contents, paints cells, and guards table
 * posts and page changes. The functions keep no state between calls; what links the fitting ones
 * is GridColumn::tag, a column's least width. The content fitters raise it, while
 * FixDBGridColumnsWidth and LeastWidth read it, so texts have to be measured before columns are
 * spread or panes shared for the new minimums to count. A tag of 0 takes a column out of the
 * spreading. Painting goes through ColoraGriglia for text cells and DrawCheckBox for Boolean ones.
 */
#include "windows/editor/GridUtils.h"

#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "windows/shell/ShellDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

#include <algorithm>

namespace gridutils {

// One pass of the spreading, free of any widget. Widths {40, 100, 100} with minimums {0, 80, 80},
// client width 300, lines and no indicator: the sum is 240 + 3, the spare 57, and the two
// stretchable columns gain 28 each, giving {40, 128, 128}. With client width 200 the spare is -43,
// each share -21, and both columns stop at 80.
void FitColumnWidths(std::vector<int> &widths, const std::vector<int> &minimums, int clientWidth,
                     bool columnLines, bool indicator)
{
    int sum = 0;
    int k = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        sum += widths[i];
        // A column past the end of minimums counts as having minimum 0, so the shorter vector is
        // never read out of range. The second loop must use the same test, or the divisor k would
        // not match the columns that receive a share.
        if (i < minimums.size() && minimums[i] != 0)
            ++k;
    }
    // The grid line is counted for fixed columns too, one pixel each.
    if (columnLines)
        sum += int(widths.size());
    if (indicator)
        sum += widgets::DataGrid::kIndicatorWidth;
    int spare = clientWidth - sum;
    // With k at 0 the spare stays undivided, but then no column passes the test below and nothing
    // is widened.
    if (k > 0)
        spare /= k; // truncates toward zero
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i >= minimums.size() || minimums[i] == 0)
            continue;
        widths[i] += spare;
        if (widths[i] < minimums[i])
            widths[i] = minimums[i];
    }
}

// Copies the shown columns' widths and tags into plain vectors, runs FitColumnWidths over them
// until they fit or settle, then writes back the ones that changed. The data set's controls are
// disabled for the whole run, so every path after that point has to reach enableControls at the
// end.
void FixDBGridColumnsWidth(widgets::DataGrid *grid)
{
    if (!grid)
        return;
    ds::DataSet *set = grid->dataSet();
    if (set)
        set->disableControls();
    // Hidden and fieldless columns are left out, so positions in widths differ from grid column
    // numbers; this vector maps them back when the widths are written.
    std::vector<int> columns;
    std::vector<int> widths;
    std::vector<int> minimums;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const widgets::GridColumn col = grid->gridColumn(c);
        if (!col.visible || col.fieldName.isEmpty())
            continue;
        columns.push_back(c);
        widths.push_back(col.width);
        minimums.push_back(col.tag);
    }
    const bool lines = grid->testOption(widgets::DataGrid::ColumnLines);
    const bool indicator = grid->testOption(widgets::DataGrid::Indicator);
    // Has to count lines and indicator exactly as FitColumnWidths does, or the loop would stop too
    // early or run on for nothing.
    const auto total = [&] {
        int sum = 0;
        for (int w : widths)
            sum += w;
        return sum + (lines ? int(widths.size()) : 0) + (indicator ? widgets::DataGrid::kIndicatorWidth : 0);
    };
    // A column held at its minimum leaves its share of the shortfall to the others: the
    // spread runs again, a few times at most, while the columns still overflow the grid.
    for (int pass = 0; pass < 8; ++pass) {
        // Widths {100, 100} with minimums {90, 20} in 150 pixels, without lines or indicator: the
        // first pass gives {90, 75}, still 165 wide, the second {90, 68}, the third {90, 64}. A
        // pass that changes nothing ends the loop, since another would give the same result.
        const std::vector<int> before = widths;
        FitColumnWidths(widths, minimums, grid->clientWidth(), lines, indicator);
        if (widths == before || total() <= grid->clientWidth())
            break;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        widgets::GridColumn col = grid->gridColumn(columns[i]);
        if (col.width != widths[i]) {
            col.width = widths[i];
            grid->setGridColumn(columns[i], col);
        }
    }
    if (set)
        set->enableControls();
}

// Takes the widest of the title and the texts, then raises both width and tag to it. Because the
// tag becomes non-zero, a column that was fixed with tag 0 takes part in the spreading from then
// on. A null grid or a field without a column changes nothing.
void FitColumnToTexts(widgets::DataGrid *grid, QStringView field, const QStringList &texts, bool bold)
{
    const int column = grid ? grid->columnOfField(field) : -1;
    if (column < 0)
        return;
    // A face's text starts 5 pixels in; the rest leaves room for the line.
    constexpr int Margin = 10;
    QFont font = grid->font();
    font.setBold(bold);
    const QFontMetrics text(font);
    widgets::GridColumn col = grid->gridColumn(column);
    int width = grid->titleWidth(column) + Margin;
    for (const QString &t : texts)
        width = std::max(width, text.horizontalAdvance(t) + Margin);
    // Both must already suffice: a column wide enough now but with a smaller tag could still be
    // shrunk below its texts by a later fit.
    if (width <= col.width && width <= col.tag)
        return;
    col.width = std::max(col.width, width);
    col.tag = std::max(col.tag, width);
    grid->setGridColumn(column, col);
}

// Measures the title, the displayed texts and, for name columns, the message words drawn with
// them, and raises each column to the largest. Unlike FitColumnToTexts it leaves a tag of 0 alone,
// so a fixed column stays fixed.
void FitColumnsToContents(widgets::DataGrid *grid)
{
    if (!grid)
        return;
    // A cell's text starts a few pixels in (5 on a button face) and keeps clear of the grid line.
    constexpr int Margin = 9;
    // Enough rows to see the texts a column holds; the grids hold a few hundred at most.
    constexpr int RowsMeasured = 300;
    constexpr int WordsIndent = 32;
    // The drawn check box, 15 pixels with its outline, and a few pixels either side.
    constexpr int CheckBoxRoom = 21;
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics text(bold);
    QAbstractItemModel *model = grid->model();
    const int rows = std::min(model->rowCount(), RowsMeasured);
    // An inactive data set counts as none, which skips the message-word measuring below.
    const ds::DataSet *set = grid->dataSet() && grid->dataSet()->isActive() ? grid->dataSet() : nullptr;
    for (int c = 0; c < grid->columnCount(); ++c) {
        widgets::GridColumn col = grid->gridColumn(c);
        if (!col.visible || col.fieldName.isEmpty())
            continue;
        int need = grid->horizontalHeader()->sectionSizeHint(c);
        // A Boolean cell shows a drawn box, never its value's text.
        const ds::Field *field = grid->columnField(c);
        if (field && field->type() == ds::FieldType::Boolean)
            need = std::max(need, CheckBoxRoom);
        else
            for (int r = 0; r < rows; ++r)
                need = std::max(need, text.horizontalAdvance(model->index(r, c).data(Qt::DisplayRole).toString()) + Margin);
        // A name of a table with message words shows the words after it.
        if (set && col.fieldName == QLatin1String("_Nome") && set->fieldIndex(u"_Msg4") >= 0) {
            const int name = set->fieldIndex(u"_Nome");
            // Words 1 to 3 may be missing from the table and give -1; those are skipped when the
            // texts are joined.
            const int words[] = {set->fieldIndex(u"_Msg1"), set->fieldIndex(u"_Msg2"), set->fieldIndex(u"_Msg3"),
                                 set->fieldIndex(u"_Msg4")};
            for (int r = 0; r < std::min(set->rowCount(), RowsMeasured); ++r) {
                QStringList shown;
                for (int w : words)
                    if (w >= 0)
                        shown << set->textAt(r, w);
                const QString joined = shown.join(QLatin1Char(' '));
                need = std::max(need, text.horizontalAdvance(set->textAt(r, name) + QLatin1Char(' ') + joined) + Margin);
                // Or the words alone beside an icon.
                need = std::max(need, text.horizontalAdvance(joined) + WordsIndent + Margin);
            }
        }
        // Read before the tag can change, and used twice: a fixed column is judged by its width
        // alone and never gains a minimum.
        const bool fixed = col.tag == 0;
        if (col.width >= need && (fixed || col.tag >= need))
            continue;
        col.width = std::max(col.width, need);
        if (!fixed)
            col.tag = std::max(col.tag, need);
        grid->setGridColumn(c, col);
    }
}

// Works down the widget tree: a grid adds up its own columns, a widget holding no grid at any
// depth answers with its minimum size hint, and the rest combine their direct children's results.
// The widget must not be null.
int LeastWidth(const QWidget *w)
{
    if (auto *g = qobject_cast<const widgets::DataGrid *>(w)) {
        int sum = 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g)
            + (g->testOption(widgets::DataGrid::Indicator) ? widgets::DataGrid::kIndicatorWidth : 0);
        const int line = g->testOption(widgets::DataGrid::ColumnLines) ? 1 : 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            const widgets::GridColumn col = g->gridColumn(c);
            // The tag wins over the present width, so a column stretched by an earlier fit counts
            // at its minimum; a fixed column, having none, counts at its width.
            if (col.visible && !g->isColumnHidden(c))
                sum += (col.tag > 0 ? col.tag : col.width) + line;
        }
        return sum;
    }
    if (!w->findChild<const widgets::DataGrid *>())
        return w->minimumSizeHint().width();
    const auto *split = qobject_cast<const QSplitter *>(w);
    const auto *row = qobject_cast<const QHBoxLayout *>(w->layout());
    // Only a horizontal splitter or a QHBoxLayout adds its children up; any other arrangement
    // counts as stacked and takes the widest.
    const bool across = (split && split->orientation() == Qt::Horizontal) || row;
    // A page control's pages are hidden but the one shown; each may be shown.
    const bool pages = qobject_cast<const QStackedWidget *>(w) != nullptr;
    int inside = 0;
    int panes = 0;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<const QWidget *>(o);
        // Splitter handles are children as well; they are skipped here because the gaps between
        // panes are added after the loop.
        if (!c || c->isWindow() || (c->isHidden() && !pages) || (split && qobject_cast<const QSplitterHandle *>(c)))
            continue;
        const int least = LeastWidth(c);
        inside = across ? inside + least : std::max(inside, least);
        ++panes;
    }
    // Panes of 200 and 300 with a handle of 4 need 504, before frame and margins.
    if (across && panes > 1)
        inside += (panes - 1) * (split ? split->handleWidth() : row->spacing());
    const QMargins frame = w->contentsMargins();
    const QMargins margins = w->layout() ? w->layout()->contentsMargins() : QMargins();
    return inside + frame.left() + frame.right() + margins.left() + margins.right();
}

// QSplitter scales the given sizes to the room it has, so least widths of 200 and 300 act as a
// ratio of 2 to 3. A hidden pane gives 0 and claims no share. Null or vertical splitters are left
// as they are.
void ShareByLeastWidths(QSplitter *splitter)
{
    if (!splitter || splitter->orientation() != Qt::Horizontal)
        return;
    QList<int> least;
    for (int i = 0; i < splitter->count(); ++i)
        least << (splitter->widget(i)->isHidden() ? 0 : LeastWidth(splitter->widget(i)));
    splitter->setSizes(least);
}

// The order of the tests decides: a chosen row comes first, then read-only, then focus, so a
// focused read-only cell keeps the read-only colours and is not bold. Colours and font must be set
// before drawDefault, which does the drawing.
void ColoraGriglia(widgets::DrawCell &cell)
{
    // A chosen row keeps the grid's own selection colours; the cell is still drawn, or
    // the rows of a multi-row choice would show blank.
    if (cell.has(widgets::CellState::RowSelected)) {
        cell.drawDefault();
        return;
    }
    if (cell.has(widgets::CellState::ReadOnly)) {
        cell.background = ReadOnlyCellColor;
        cell.foreground = Qt::black;
    } else if (cell.has(widgets::CellState::Selected)) {
        cell.background = Qt::white;
        cell.foreground = SelectedTextColor;
        cell.font.setBold(true);
    } else {
        cell.background = Qt::white;
        cell.foreground = Qt::black;
    }
    cell.drawDefault();
}

// A raised face, as the size grip or the arrow button of a scroll bar shows it.
void DrawButtonFace(QPainter &p, const QRect &r, bool arrow)
{
    QStyleOptionButton o;
    o.rect = r;
    o.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &o, &p);
    if (arrow) {
        QStyleOption a;
        // A square at the right end, 4 pixels less than the face's height: on a face 100 by 20 at
        // the origin it covers x 81 to 96 and y 2 to 17.
        a.rect = QRect(r.right() - r.height() + 2, r.top() + 2, r.height() - 4, r.height() - 4);
        a.palette.setColor(QPalette::ButtonText, Qt::black);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &a, &p);
    }
}


namespace {

// A closed one-pixel outline through both corners, as a polyline draws it.
void outline(QPainter &p, int left, int top, int right, int bottom, const QColor &c)
{
    // Right and bottom are inclusive, hence the + 1 in the lengths. Filled strips do not depend on
    // the painter's pen.
    p.fillRect(left, top, right - left + 1, 1, c);
    p.fillRect(left, bottom, right - left + 1, 1, c);
    p.fillRect(left, top, 1, bottom - top + 1, c);
    p.fillRect(right, top, 1, bottom - top + 1, c);
}

// One vertical piece of the tick, measured from the box's top left corner; y2 is exclusive, so {2,
// 4, 7} fills rows 4 to 6.
struct Stroke {
    int x, y1, y2;
};
// The second seven repeat the first one pixel higher, which together makes a tick four pixels
// thick in each column.
constexpr Stroke TickStrokes[] = {{2, 4, 7}, {3, 5, 8}, {4, 6, 9}, {5, 5, 8}, {6, 4, 7}, {7, 3, 6}, {8, 2, 5},
                                  {2, 3, 6}, {3, 4, 7}, {4, 5, 8}, {5, 4, 7}, {6, 3, 6}, {7, 2, 5}, {8, 1, 4}};

} // namespace

// In a cell 40 by 20 at the origin the box covers x 14 to 24 and y 4 to 14, and the outer frame,
// two pixels further out, makes it 15 across. The whole rect is filled first in both cases, so
// whatever was painted in the cell is covered. Pen and render hint are restored on leaving.
void DrawCheckBox(QPainter &p, const QRect &rect, bool enable, bool value)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int left = rect.left() + (rect.width() - 11) / 2;
    const int top = rect.top() + (rect.height() - 11) / 2;
    const int right = left + 10;
    const int bottom = top + 10;
    if (enable) {
        p.fillRect(rect, Qt::white);
        outline(p, left + 1, top + 1, right - 1, bottom - 1, CheckYellow);
        outline(p, left, top, right, bottom, CheckMagenta);
        outline(p, left - 2, top - 2, right + 2, bottom + 2, CheckFrameColor);
        if (value) {
            for (const Stroke &s : TickStrokes)
                p.fillRect(left + s.x, top + s.y1, 1, s.y2 - s.y1, Qt::black);
        }
    } else {
        // A crossed-out cell: neither box nor value applies.
        p.fillRect(rect, CrossedCellColor);
        p.setPen(QPen(Qt::black, 1));
        const QRect r = rect.adjusted(rect.width() / 3, rect.height() / 4, -rect.width() / 3, -rect.height() / 4);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }
    p.restore();
}

void DrawCheckBoxes(widgets::DrawCell &cell, bool enable)
{
    if (!cell.painter)
        return;
    DrawCheckBox(*cell.painter, cell.rect, enable, cell.raw.toBool());
}

// The two kinds are measured differently. A lookup list is estimated at 6 pixels a character plus
// 8, so a name of 20 characters takes 128, and always gets scroll bar room; a plain list is
// measured in its own font.
int ComboBox_AutoWidth(QObject *component)
{
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (auto *lookup = qobject_cast<widgets::DbLookupComboBox *>(component)) {
        int widest = 0;
        if (lookup->listSource() && lookup->listSource()->dataSet()) {
            ds::DataSet *list = lookup->listSource()->dataSet();
            ds::Field *name = list->findField(u"_Nome");
            if (name) {
                for (int n = 1; n <= list->recordCount(); ++n) {
                    // This steps the list's own data set through its records, not a clone, so its
                    // current record changes.
                    list->setRecNo(n);
                    widest = std::max(widest, 6 * int(name->asString().size()) + 8);
                }
            }
        }
        const int width = std::max(widest + scrollBar, lookup->width());
        lookup->view()->setMinimumWidth(width);
        return width;
    }
    if (auto *combo = qobject_cast<widgets::DbComboBox *>(component)) {
        const QFontMetrics fm(combo->font());
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)) + 28);
        // Items that fit the closed box leave the list untouched, and its present minimum width is
        // returned.
        if (widest <= combo->width())
            return combo->view()->minimumWidth();
        if (combo->count() > combo->maxVisibleItems())
            widest += scrollBar;
        combo->view()->setMinimumWidth(widest);
        return widest;
    }
    return 0;
}

// An answer of 0 may mean the first column, no match or no grid; a caller that must tell them
// apart needs columnOfField, which gives a negative number for no match.
int SearchIndexColumn(const widgets::DataGrid *grid, QStringView fieldName)
{
    if (!grid)
        return 0;
    const int c = grid->columnOfField(fieldName);
    return c < 0 ? 0 : c;
}

QString GetNameTable(ds::DataSet *table, QStringView recName, int idxRecords)
{
    if (!table || idxRecords < 1 || table->recordCount() < idxRecords)
        return QString();
    // The field belongs to the clone, so its text has to be taken before the clone is destroyed on
    // return.
    std::unique_ptr<ds::DataSet> clone = table->clone();
    clone->setRecNo(idxRecords);
    ds::Field *f = clone->findField(recName);
    return f ? f->displayText() : QString();
}

// A row in any other state is left alone, so merely visiting a row never writes to it. The number
// has to be set before the post for it to be stored with the row.
bool RowNumberRule(ds::DataSet *table)
{
    if (!table || (table->state() != ds::State::Edit && table->state() != ds::State::Insert))
        return false;
    table->fieldByName(u"_ID").setAsInteger(table->recNo());
    table->post();
    return true;
}

bool TableOpening(const ds::DataSet *table)
{
    return !table || !table->isActive() || table->state() == ds::State::Opening;
}

// A null grid and a grid without a data set both count as opening.
bool TableOpening(const widgets::DataGrid *grid)
{
    return TableOpening(grid ? grid->dataSet() : nullptr);
}

void SetTabShown(QTabWidget *tabs, int index, bool shown)
{
    if (!tabs || index < 0 || index >= tabs->count())
        return;
    // Hidden last and shown first: the bar leaves a page it may no longer show for a
    // page it may.
    if (shown) {
        tabs->setTabVisible(index, true);
        tabs->setTabEnabled(index, true);
    } else {
        tabs->setTabEnabled(index, false);
        tabs->setTabVisible(index, false);
    }
}

// Meant to run after the page has changed. The previous page is used only if it is in range and
// still shown; otherwise the first shown tab is taken. True is returned even when no tab is shown
// and the page could not be changed back.
bool RefuseHiddenPage(QTabWidget *tabs, int previous)
{
    const int page = tabs ? tabs->currentIndex() : -1;
    if (page < 0 || tabs->isTabVisible(page))
        return false;
    int back = previous >= 0 && previous < tabs->count() && tabs->isTabVisible(previous) ? previous : -1;
    for (int i = 0; back < 0 && i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            back = i;
    if (back >= 0)
        tabs->setCurrentIndex(back);
    return true;
}

// Only ds::Error is turned into a warning and a false result; any other exception passes through
// to the caller. Steps the rule completed before the error are not undone here.
bool RunShown(QWidget *parent, const std::function<void()> &rule)
{
    try {
        rule();
        return true;
    } catch (const ds::Error &e) {
        Dialogs().Warning(parent, e.message());
        return false;
    }
}

} // namespace gridutils
