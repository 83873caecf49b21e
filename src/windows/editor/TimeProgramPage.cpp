/*
 * Ties the grids of the time programs page together once Attach has stored the form and the grids
 * and hooked up painting, clicks and data source signals. A change of day goes to dayShown, which
 * carries the remembered timer over, sets the group title and goes on to timerShown. The two share
 * m_shownDay and m_remembered, which keep a reload of the timers from being taken for a choice by
 * the user. The names of the exclusion periods flow separately, through titleExclusions, into the
 * column titles of the timers grid. The handlers first check that their table holds rows, because
 * signals can arrive while tables are opening.
 */
#include "windows/editor/TimeProgramPage.h"

#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/BoundComboBox.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>

using namespace timeprograms;

namespace {

// This list and the next are walked separately; nothing pairs a grid with its editor by position.
constexpr QStringView ActionGrids[] = {ctl::TimerUsersGrid, ctl::TimerPartitionsGrid, ctl::TimerOutputsGrid};
constexpr QStringView ActionEditors[] = {ctl::TimerUserActionEditor, ctl::TimerPartitionActionEditor,
                                         ctl::TimerOutputActionEditor};

// The order matters: TableOpening is asked first, with a table that may be null, and isEmpty runs
// only when it says no.
bool holdsRows(const ds::DataSet *t)
{
    return !gridutils::TableOpening(t) && !t->isEmpty();
}

// A cell without a column gives an empty name, so the painters can compare names without a null
// check of their own.
QString fieldOf(const widgets::DrawCell &cell)
{
    return cell.gridColumn ? cell.gridColumn->fieldName : QString();
}

// A set flag: a pushed caption close button, its cross inside the cell.
void drawCross(QPainter &p, const QRect &cell)
{
    // The button sits 2 pixels inside the cell on each side: a 20 by 16 cell gives a 16 by 12
    // button. A cell under 7 pixels either way gets no button at all.
    const QRect r = cell.adjusted(2, 2, -2, -2);
    if (r.width() < 3 || r.height() < 3)
        return;
    QStyleOptionButton o;
    o.rect = r;
    o.state = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On;
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &o, &p);
    // The cross takes half the button's shorter side, centred and moved 1 pixel right and down to
    // follow the sunken look. For a 16 by 12 button it is a 6 by 6 square.
    const int side = std::min(r.width(), r.height()) / 2;
    const QRect x(r.center().x() - side / 2 + 1, r.center().y() - side / 2 + 1, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
}

// Null means there is no table to look names up in, either because there is no data module or
// because the target is none of the three cases; paintActions then keeps the row's own text.
ds::DataSet *targetTable(TDM *dm, ActionTarget target)
{
    if (!dm)
        return nullptr;
    switch (target) {
    case ActionTarget::Users: return dm->CDSet_Utenti;
    case ActionTarget::Partitions: return dm->CDSet_Parziali;
    case ActionTarget::Outputs: return dm->CDSet_Uscite;
    }
    return nullptr;
}

} // namespace

TimeProgramPage::TimeProgramPage() : PageBehaviour(PageIndex) {}

void TimeProgramPage::Attach(TForm6 &w)
{
    m_form = &w;
    GridEngine *engine = w.Engine();
    m_days = w.Control<widgets::DataGrid>(ctl::DaysGrid);
    m_timers = w.Control<widgets::DataGrid>(ctl::TimersGrid);
    m_periods = w.Control<widgets::DataGrid>(ctl::ExclusionPeriodsGrid);
    m_dayBox = w.Control<QGroupBox>(ctl::DayTimersGroup);
    m_timerBox = w.Control<QGroupBox>(ctl::TimerActionsGroup);
    // The engine and these three grids are required, and without them nothing is connected. The
    // two group boxes are optional and are tested wherever their titles are set.
    if (!engine || !m_days || !m_timers || !m_periods)
        return;

    // The three action grids get half the page, and what a wider window adds goes to
    // the timers with their eight exclusion columns; the seven days take only what they need.
    if (auto *panes = w.Control<QSplitter>(ctl::TimeProgramsSplitter)) {
        panes->setStretchFactor(0, 1);
        panes->setStretchFactor(1, 0);
        // The equal numbers act as weights: QSplitter shares out its real length by them, so this
        // means half each and not 500 pixels.
        panes->setSizes({500, 500});
    }
    if (QWidget *dayGroup = w.Control(ctl::DaysGroup))
        if (auto *column = qobject_cast<QBoxLayout *>(dayGroup->parentWidget()->layout())) {
            column->setStretchFactor(dayGroup, 1);
            if (QWidget *timerGroup = w.Control(ctl::TimersGroup))
                column->setStretchFactor(timerGroup, 3);
        }

    // The days are chosen whole; nothing is typed into them.
    m_days->setOption(widgets::DataGrid::RowSelect);
    m_days->setOption(widgets::DataGrid::Editing, false);
    m_days->setDrawCellHandler([this](widgets::DrawCell &cell) { paintDays(cell); });
    QObject::connect(m_days, &widgets::DataGrid::cellClicked, m_days, [this] { daysClicked(); });
    // All three signals end in dayShown, so a renamed day refreshes the group title just as a move
    // to another day does.
    if (widgets::DataSource *days = m_days->dataSource()) {
        QObject::connect(days, &widgets::DataSource::currentRowChanged, m_days, [this] { dayShown(); });
        QObject::connect(days, &widgets::DataSource::rowChanged, m_days, [this] { dayShown(); });
        QObject::connect(days, &widgets::DataSource::reset, m_days, [this] { dayShown(); });
    }

    m_timers->setDrawCellHandler([this](widgets::DrawCell &cell) { paintTimers(cell); });
    QObject::connect(m_timers, &widgets::DataGrid::cellClicked, m_timers,
                     [this](int column, int row) { timerClicked(column, row); });
    // The exclusion flags flip here, and post at once; the engine leaves them alone.
    for (int k = 1; k <= ExclusionPeriods; ++k)
        engine->SetCheckFilter(ctl::TimersGrid, ExclusionField(k), [](int, int) { return false; });
    // A move or a reset may change the remembered timer, hence true. An edit within a row passes
    // false and only refreshes the title.
    if (widgets::DataSource *timers = m_timers->dataSource()) {
        QObject::connect(timers, &widgets::DataSource::currentRowChanged, m_timers, [this] { timerShown(true); });
        QObject::connect(timers, &widgets::DataSource::rowChanged, m_timers, [this] { timerShown(false); });
        QObject::connect(timers, &widgets::DataSource::reset, m_timers, [this] { timerShown(true); });
    }

    m_periods->setDrawCellHandler([this](widgets::DrawCell &cell) { paintPeriods(cell); });
    // Inserted and removed rows count too: period row r titles exclusion column r + 1, so either
    // one can shift the titles after it.
    if (widgets::DataSource *periods = m_periods->dataSource()) {
        QObject::connect(periods, &widgets::DataSource::rowChanged, m_periods, [this] { titleExclusions(); });
        QObject::connect(periods, &widgets::DataSource::reset, m_periods, [this] { titleExclusions(); });
        QObject::connect(periods, &widgets::DataSource::rowsInserted, m_periods, [this] { titleExclusions(); });
        QObject::connect(periods, &widgets::DataSource::rowsRemoved, m_periods, [this] { titleExclusions(); });
    }

    for (QStringView name : ActionGrids) {
        auto *g = w.Control<widgets::DataGrid>(name);
        if (!g)
            continue;
        // An action goes to the current row only.
        g->setOption(widgets::DataGrid::MultiSelect, false);
        g->setOption(widgets::DataGrid::Editing, false);
        engine->SetCellPainter(name, [this](widgets::DrawCell &cell) { paintActions(cell); });
        // A Qt view gets a new selection model when its model is set, so Attach has to run after
        // the grid has its model.
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentChanged, g, [this, g] { cellEntered(g); });
    }
    for (QStringView name : {ctl::DaysGrid, ctl::TimersGrid, ctl::ExclusionPeriodsGrid, ctl::TimerUsersGrid,
                             ctl::TimerPartitionsGrid, ctl::TimerOutputsGrid}) {
        engine->SetRowNumberRule(name);
        // The numbers are the rows' positions: shown, never typed.
        if (auto *g = w.Control<widgets::DataGrid>(name))
            if (const int column = g->columnOfField(u"_ID"); column >= 0) {
                widgets::GridColumn c = g->gridColumn(column);
                c.readOnly = true;
                g->setGridColumn(column, c);
            }
    }
    for (widgets::DataGrid *g : {m_days.data(), m_timers.data(), m_periods.data()})
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentChanged, g, [this, g] { cellEntered(g); });

    // The signals report later changes only, so the state the page starts with is applied by hand
    // here. cellEntered sets whether typing is allowed, and dayShown records the first shown day,
    // without which timerShown would not remember a timer.
    cellEntered(m_timers);
    cellEntered(m_periods);
    titleExclusions();
    dayShown();
}

void TimeProgramPage::paintDays(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
}

void TimeProgramPage::paintTimers(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    ds::DataSet *t = cell.grid()->dataSet();
    if (!cell.painter || !holdsRows(t))
        return;
    // Exclusion columns are tested before the column number, since they would otherwise be drawn
    // as buttons too. Columns 0 and 1 keep the plain look from ColoraGriglia.
    if (ExclusionPeriod(fieldOf(cell)) > 0) {
        const QColor brush = cell.background.isValid() ? cell.background : QColor(Qt::white);
        // The fill covers whatever was painted in the cell before, so an unset flag shows as bare
        // background.
        cell.painter->fillRect(cell.rect, brush);
        if (cell.raw.toBool())
            drawCross(*cell.painter, cell.rect);
    } else if (cell.column >= 2) {
        celllooks::ButtonFace(cell, cell.text, true);
    }
}

void TimeProgramPage::paintPeriods(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (cell.painter && cell.column >= 1 && holdsRows(cell.grid()->dataSet()))
        celllooks::ButtonFace(cell, cell.text, true);
}

// Columns from 2 on become buttons. Before them, only the name column is drawn again, with the
// installation's current name in place of the one copied into the action row.
void TimeProgramPage::paintActions(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    widgets::DataGrid *g = cell.grid();
    if (!cell.painter || !holdsRows(g->dataSet()))
        return;
    if (cell.column >= 2) {
        celllooks::ButtonFace(cell, cell.text, true);
        return;
    }
    if (fieldOf(cell).compare(u"_Nome", Qt::CaseInsensitive) != 0)
        return;
    // The action rows are copies of the installation's rows in order: row R names
    // whatever the installation's row R is called now.
    const std::optional<ActionTarget> target = ActionTargetOf(g->objectName());
    const ds::DataSet *table = target ? targetTable(m_form->DataModule(), *target) : nullptr;
    // Cell rows count from 0 and TargetName takes numbers from 1, so the top row asks for number
    // 1. With no name found, the cell stays as ColoraGriglia painted it.
    const std::optional<QString> name = table ? TargetName(*table, *target, cell.row + 1) : std::nullopt;
    if (!name)
        return;
    QPainter &p = *cell.painter;
    p.fillRect(cell.rect, cell.background.isValid() ? cell.background : QColor(Qt::white));
    p.save();
    p.setFont(cell.font);
    p.setPen(cell.foreground.isValid() ? cell.foreground : QColor(Qt::black));
    p.drawText(cell.rect, Qt::AlignLeft | Qt::AlignTop, *name);
    p.restore();
}

void TimeProgramPage::dayShown()
{
    ds::DataSet *days = m_days ? m_days->dataSet() : nullptr;
    ds::DataSet *timers = m_timers ? m_timers->dataSet() : nullptr;
    if (!holdsRows(days))
        return;
    // The bookmark is taken before the timer row is moved: a timerShown triggered by setRecNo then
    // finds this day already marked as shown.
    m_shownDay = days->bookmark();
    hideActionEditors();
    if (holdsRows(timers)) {
        // CarryTo gets the number of timers and whether the days grid has the focus; 0 or less
        // means stay. With 3 returned and row 1 current, the table moves to row 3; with row 3
        // already current, the needless move and its signals are spared.
        if (const int to = m_remembered.CarryTo(timers->recordCount(), m_days->hasFocus()); to > 0 && to != timers->recNo())
            timers->setRecNo(to);
        // The number is read back from the table, so what is remembered is the row really reached.
        m_remembered.Shown(timers->recNo());
    }
    if (m_dayBox)
        m_dayBox->setTitle(days->fieldByName(u"_Nome").asString());
    // False, because the timer has just been remembered above; only the title is left to set.
    timerShown(false);
}

void TimeProgramPage::timerShown(bool remember)
{
    ds::DataSet *timers = m_timers ? m_timers->dataSet() : nullptr;
    if (!holdsRows(timers))
        return;
    // While another day's timers come in, the remembered timer waits for that day to be shown.
    ds::DataSet *days = m_days->dataSet();
    // Say timer 4 was remembered under the first day and the user moves to the second. If its
    // timers arrive at row 1 before dayShown has run, the current bookmark differs from
    // m_shownDay, so 4 is kept for CarryTo instead of being replaced by 1.
    if (remember && holdsRows(days) && days->bookmark() == m_shownDay)
        m_remembered.Shown(timers->recNo());
    if (m_timerBox)
        m_timerBox->setTitle(timers->fieldByName(u"_Nome").asString());
}

// The title covers the whole selection. With no rows selected the list stays empty, and
// DaysCaption still gets the current day's name.
void TimeProgramPage::daysClicked()
{
    ds::DataSet *days = m_days->dataSet();
    if (!holdsRows(days))
        return;
    QStringList selected;
    if (m_days->selectedRowCount() > 0) {
        const int nome = days->fieldIndex(u"_Nome");
        // Each bookmark is looked up by walking the rows, and the name is read by row index, so
        // the current day does not have to move. A bookmark that matches no row adds nothing.
        for (const ds::Bookmark &b : m_days->selectedBookmarks())
            for (int r = 0; r < days->rowCount(); ++r)
                if (days->bookmarkAt(r) == b)
                    selected << days->textAt(r, nome);
    }
    if (m_dayBox)
        m_dayBox->setTitle(DaysCaption(selected, days->fieldByName(u"_Nome").asString()));
    hideActionEditors();
}

void TimeProgramPage::timerClicked(int column, int row)
{
    ds::DataSet *timers = m_timers->dataSet();
    if (!holdsRows(timers))
        return;
    // Clicked rows count from 0 and the remembered number from 1, so a click on the top row stores
    // 1. This happens before the flip, so the choice is kept even if RunShown reports failure and
    // the repaint is skipped.
    m_remembered.Shown(row + 1);
    const QString field = m_timers->gridColumn(column).fieldName;
    if (!gridutils::RunShown(m_form, [&] { TimerClick(*timers, field); }))
        return;
    m_timers->viewport()->update();
}

void TimeProgramPage::titleExclusions()
{
    ds::DataSet *periods = m_periods ? m_periods->dataSet() : nullptr;
    if (gridutils::TableOpening(periods) || !m_timers)
        return;
    const int nome = periods->fieldIndex(u"_Nome");
    // Rows beyond the number of exclusion columns are ignored. With fewer rows than columns, the
    // remaining columns keep the titles they have.
    const int rows = std::min(periods->rowCount(), ExclusionPeriods);
    bool changed = false;
    for (int r = 0; r < rows; ++r) {
        const int column = m_timers->columnOfField(ExclusionField(r + 1));
        if (column < 0)
            continue;
        widgets::GridColumn c = m_timers->gridColumn(column);
        const QString title = periods->textAt(r, nome);
        // Only a title that differs is written, so an edit that leaves the names alone also leaves
        // the widths alone.
        if (c.title != title) {
            c.title = title;
            m_timers->setGridColumn(column, c);
            changed = true;
        }
    }
    if (!changed)
        return;
    // The widths are spread again from the columns' own: each exclusion column's is its
    // title's, so the free width goes to them all alike and a long name keeps its room.
    const QHeaderView *header = m_timers->horizontalHeader();
    const QFontMetrics titles(header->font());
    // Room for the header's margin on both sides plus 2 pixels. With a margin of 4 that is 10, so
    // a 70 pixel title needs 80, and a column whose tag is 60 starts at 80.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    for (int column = 0; column < m_timers->columnCount(); ++column) {
        widgets::GridColumn c = m_timers->gridColumn(column);
        // The tag serves as the column's own width. A column with tag 0 has none to go back to and
        // is left as it is.
        if (c.tag == 0)
            continue;
        c.width = ExclusionPeriod(c.fieldName) > 0 ? std::max(c.tag, titles.horizontalAdvance(c.title) + margins) : c.tag;
        m_timers->setGridColumn(column, c);
    }
    // This comes last because it spreads the grid's space from the widths set in the loop;
    // starting from already spread widths would let them drift with each renaming.
    gridutils::FixDBGridColumnsWidth(m_timers);
}

// Editing is an option of the whole grid, so it is set again whenever the current cell changes,
// according to that cell's field. With no current column the field name is empty. For the days
// grid, entering a cell just puts the action editors away.
void TimeProgramPage::cellEntered(widgets::DataGrid *g)
{
    ds::DataSet *t = g->dataSet();
    if (!holdsRows(t))
        return;
    const int column = g->selectedColumn();
    const QString field = column >= 0 ? g->gridColumn(column).fieldName : QString();
    if (g == m_timers)
        g->setOption(widgets::DataGrid::Editing, TimerTyping(field));
    else if (g == m_periods)
        g->setOption(widgets::DataGrid::Editing, PeriodTyping(field));
    else if (g == m_days)
        hideActionEditors();
}

// Called when the day changes or is clicked, so that no action combo box stays open over a row
// that now belongs to another day. Before Attach there is no form, and nothing happens.
void TimeProgramPage::hideActionEditors()
{
    GridEngine *engine = m_form ? m_form->Engine() : nullptr;
    if (!engine)
        return;
    for (QStringView name : ActionEditors)
        if (widgets::BoundComboBox *box = engine->Editor(name))
            box->hide();
}
