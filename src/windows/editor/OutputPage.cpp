/*
 * Drives the outputs page: painting of its grids, clicks on the link rows, and the pane that
 * offers zones or users to link, depending on the current output's function. Attach connects
 * everything and wraps the link panel in a scroll area; from then on row changes, column changes
 * and painting lead to ShowLinkPanel, which shows the matching group and lets fitLinkPane open or
 * close the pane. A press on a link grid passes an event filter first and the click handler
 * second, and both set the add command, so their order matters. The group page's link grids borrow
 * only the painting.
 */
#include "windows/editor/OutputPage.h"

#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/OutputRules.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/ZonePage.h"
#include "windows/editor/ZoneRules.h"

#include <QAction>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QSplitter>
#include <QStyle>

namespace {

constexpr int OutputPageIndex = 2;
constexpr QStringView OutputGrids[] = {ctl::OutputWordsGrid, ctl::OutputFunctionsGrid, ctl::OutputPhonesGrid,
                                       ctl::OutputLinkListGrid};
// paintLinks chooses its text by comparing names with these six, so a grid added here without a
// branch there is drawn with an empty face.
constexpr QStringView LinkGrids[] = {ctl::OutputZoneCandidatesGrid, ctl::OutputZoneLinksGrid,
                                     ctl::OutputUserCandidatesGrid, ctl::OutputUserLinksGrid,
                                     ctl::GroupPartitionCandidatesGrid, ctl::GroupPartitionLinksGrid};

// The prefix has 11 characters and one digit follows: "_AssociaTel3" gives 3, while
// "_EnableAssociaTelx" fails the length test and gives 0. A last character that is no digit gives
// -1, which is why the caller tests for more than 0.
int phoneOf(QStringView field)
{
    if (field.size() == 12 && field.startsWith(u"_AssociaTel"))
        return field.back().digitValue();
    return 0;
}

// The narrowest a grid can be with its columns at their minimums and no scrolling
// of its own, as the column fitting counts them.
int narrowestFit(const widgets::DataGrid &g)
{
    // Room for the vertical scroll bar is counted whether or not it is showing, so its appearance
    // does not make the columns too wide.
    int width = 2 * g.frameWidth() + g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    if (g.testOption(widgets::DataGrid::Indicator))
        width += widgets::DataGrid::kIndicatorWidth;
    for (int c = 0; c < g.columnCount(); ++c) {
        const widgets::GridColumn col = g.gridColumn(c);
        // A positive tag is the column's minimum; without one its present width counts. With
        // column lines on, a column of tag 40 and an untagged one 60 wide add 41 + 61 = 102.
        // Hidden columns add nothing.
        if (col.visible)
            width += (col.tag > 0 ? col.tag : col.width) + (g.testOption(widgets::DataGrid::ColumnLines) ? 1 : 0);
    }
    return width;
}

// A mouse press on a link grid, before its click is handled: only a right press with
// rows chosen leaves adding on.
class SelMouseDown : public QObject {
public:
    // The grid is the filter's parent and deletes it, so the bare grid pointer holds. The action
    // belongs elsewhere and may go first; the guarded pointer then turns null.
    SelMouseDown(widgets::DataGrid *grid, QAction *add) : QObject(grid), m_grid(grid), m_add(add) {}

protected:
    // Returning false lets the press travel on to the grid, so selection and click handling still
    // take place.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && m_add) {
            const auto *press = static_cast<QMouseEvent *>(event);
            // This runs before LinkGridClicked, which reads the add command's state as it stands
            // after the press and passes it to AfterLinkClick.
            m_add->setEnabled(outputrules::AddAfterPress(press->button() == Qt::RightButton,
                                                         m_grid->selectedRowCount()));
        }
        return false;
    }

private:
    widgets::DataGrid *m_grid;
    QPointer<QAction> m_add;
};

} // namespace

OutputPage::OutputPage() : PageBehaviour(OutputPageIndex) {}

// Without an engine or a data module nothing is connected, and the handlers rely on that: they use
// both without testing again. They also keep this object and the form by bare pointer, so both
// must outlive the grids' signals.
void OutputPage::Attach(TForm6 &w)
{
    m_form = &w;
    GridEngine *engine = w.Engine();
    TDM *dm = w.DataModule();
    if (!engine || !dm)
        return;
    engine->SetRowNumberRule(ctl::OutputWordsGrid);
    // The system type is read each time the items are asked for, not once here, so a later change
    // of it is followed.
    engine->SetItemSource(ctl::OutputFunctionEditor, [this](QStringView field) {
        return outputrules::ItemsFor(field, m_form->DataModule()->GetSystemType());
    });
    for (int k = 1; k <= 8; ++k) {
        const QString tel = QStringLiteral("_AssociaTel%1").arg(k);
        engine->SetCheckControl(ctl::OutputPhonesGrid, tel, u"_EnableAssociaTelx");
        // The answer comes from the current record of the outputs table; the two arguments passed
        // in are not used.
        engine->SetCheckFilter(ctl::OutputPhonesGrid, tel, [this](int, int) {
            return m_form->DataModule()->CDSet_Uscite->fieldByName(u"_EnableAssociaTelx").asBoolean();
        });
    }
    for (QStringView name : OutputGrids) {
        auto *g = w.Control<widgets::DataGrid>(name);
        if (!g)
            continue;
        // The grids with in-place editors paint through the engine, which lays them afterwards.
        if (name == ctl::OutputWordsGrid || name == ctl::OutputFunctionsGrid)
            engine->SetCellPainter(name, [this](widgets::DrawCell &cell) { paintOutputs(cell); });
        else
            g->setDrawCellHandler([this](widgets::DrawCell &cell) { paintOutputs(cell); });
        // This listens to the selection model the grid has at this moment, so the grid needs its
        // final model before Attach runs; a selection model set later would not be heard.
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentChanged, g, [this, g] {
            outputColumnEntered(g);
        });
    }
    for (QStringView name : LinkGrids) {
        auto *g = w.Control<widgets::DataGrid>(name);
        if (!g)
            continue;
        g->setDrawCellHandler([this](widgets::DrawCell &cell) { paintLinks(cell); });
        if (name == ctl::GroupPartitionCandidatesGrid || name == ctl::GroupPartitionLinksGrid)
            continue; // the group page's grids only share the painting
        QObject::connect(g, &widgets::DataGrid::cellClicked, g, [this, g] { LinkGridClicked(g); });
        // The filter sits on the viewport because that is the widget that receives the mouse
        // presses of an item view.
        g->viewport()->installEventFilter(new SelMouseDown(g, w.Action2));
    }
    // The telephones' grid has no editor, but its values spread over the rows chosen too.
    if (auto *phones = w.Control<widgets::DataGrid>(ctl::OutputPhonesGrid))
        phones->setOption(widgets::DataGrid::MultiSelect);
    // The pulse grid is typed into only in the pulse times, yet its auto-reset cell
    // flips on a click all the same.
    if (auto *pulses = w.Control<widgets::DataGrid>(ctl::OutputFunctionsGrid))
        QObject::connect(pulses, &widgets::DataGrid::cellClicked, pulses, [this, pulses](int column) {
            autoResetClicked(pulses, column);
        });
    // The output list of the link sub-page picks one whole row and is never typed into.
    if (auto *list = w.Control<widgets::DataGrid>(ctl::OutputLinkListGrid)) {
        // Whole-row selection and no typing are set apart from the title below, which is copied
        // only when this column has none of its own and the words grid has a _Nome column.
        list->setOption(widgets::DataGrid::RowSelect);
        list->setOption(widgets::DataGrid::Editing, false);
        // Its name column is titled as the other output grids title theirs, not by the field's name.
        const int name = list->columnOfField(u"_Nome");
        if (auto *words = w.Control<widgets::DataGrid>(ctl::OutputWordsGrid); words && name >= 0) {
            const int titled = words->columnOfField(u"_Nome");
            widgets::GridColumn col = list->gridColumn(name);
            if (col.title.isEmpty() && titled >= 0) {
                col.title = words->gridColumn(titled).title;
                list->setGridColumn(name, col);
            }
        }
    }
    // Must come before the first ShowLinkPanel: fitLinkPane looks for the scroll area made here
    // and does nothing without it.
    scrollLinkPanels();
    // The panel follows the current output and its function as they change.
    if (widgets::DataSource *outputs = w.Source(u"DataSource_Uscite")) {
        QObject::connect(outputs, &widgets::DataSource::currentRowChanged, outputs, [this] { ShowLinkPanel(); });
        QObject::connect(outputs, &widgets::DataSource::rowChanged, outputs, [this] { ShowLinkPanel(); });
        QObject::connect(outputs, &widgets::DataSource::reset, outputs, [this] { ShowLinkPanel(); });
    }
    // The signals above report only later changes, so the output that is already current needs
    // this call.
    ShowLinkPanel();
}

// Clicking the auto-reset column makes it current, and outputColumnEntered then turns Editing off
// for it, which is what lets the click through here. Were typing still on, flipping here as well
// would undo the engine's flip.
void OutputPage::autoResetClicked(widgets::DataGrid *g, int column)
{
    ds::Field *f = g->columnField(column);
    // With typing on, the grid engine flips the cell itself.
    if (!f || f->name() != u"_AutoReset" || g->testOption(widgets::DataGrid::Editing) || gridutils::TableOpening(g))
        return;
    gridutils::RunShown(m_form, [this, f, g] { m_form->Engine()->Rules().FlipCheck(*f, g->objectName()); });
}

// The panel is the parent of the zone links group and must sit directly in a splitter, otherwise
// nothing is changed. After one run its parent is the scroll area's viewport, so a second call
// returns early instead of wrapping it twice.
void OutputPage::scrollLinkPanels()
{
    // The link panels sit in a scroll box, so a narrow pane scrolls instead of
    // squeezing the link grids below a usable width.
    QWidget *zones = m_form->Control(ctl::OutputZoneLinksGroup);
    QWidget *panel = zones ? zones->parentWidget() : nullptr;
    auto *splitter = panel ? qobject_cast<QSplitter *>(panel->parentWidget()) : nullptr;
    if (!splitter)
        return;
    // These minimums go in before the pane is ever sized, since fitLinkPane measures the panel
    // that holds the grids.
    for (QStringView name : {ctl::OutputZoneCandidatesGrid, ctl::OutputZoneLinksGrid, ctl::OutputUserCandidatesGrid,
                             ctl::OutputUserLinksGrid})
        if (auto *g = m_form->Control<widgets::DataGrid>(name))
            g->setMinimumWidth(narrowestFit(*g));
    // Taken while the panel is still in the splitter: setWidget moves it into the scroll area,
    // after which indexOf would give -1 and its place would be lost.
    const int at = splitter->indexOf(panel);
    auto *scroll = new QScrollArea;
    // fitLinkPane finds the scroll area by this name, so the two strings must stay equal.
    scroll->setObjectName(QStringLiteral("ScrollBox_Links"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The panel grows with the pane and scrolls only once the pane is smaller than the panel's
    // minimum.
    scroll->setWidgetResizable(true);
    scroll->setWidget(panel);
    splitter->insertWidget(at, scroll);
    // The outputs take the page's width; the links take what their grids need, the
    // list to choose from above the links it makes.
    splitter->setStretchFactor(splitter->indexOf(scroll), 0);
    splitter->setStretchFactor(0, 1);
    for (QStringView name : {ctl::OutputZoneLinksSplitter, ctl::OutputUserLinksSplitter})
        if (auto *links = m_form->Control<QSplitter>(name))
            links->setOrientation(Qt::Vertical);
}

// Relies on the explicit hidden flags of the two groups, not on whether they are on screen, so it
// also gives the right result while the page itself is not showing.
void OutputPage::fitLinkPane()
{
    QWidget *zones = m_form->Control(ctl::OutputZoneLinksGroup);
    QWidget *users = m_form->Control(ctl::OutputUserLinksGroup);
    auto *scroll = m_form->PageControl->findChild<QScrollArea *>(QStringLiteral("ScrollBox_Links"));
    auto *splitter = scroll ? qobject_cast<QSplitter *>(scroll->parentWidget()) : nullptr;
    if (!zones || !users || !splitter)
        return;
    // No links for this output: the pane goes and the outputs have the whole width.
    const bool any = !zones->isHidden() || !users->isHidden();
    // Nothing to do when the pane is already as wanted. This keeps a width the user has dragged
    // while moving between outputs that both have links, and makes frequent calls cheap.
    if (any == !scroll->isHidden())
        return;
    scroll->setVisible(any);
    if (any) {
        // The panel's minimum plus a vertical scroll bar, so that the bar does not cover the grids
        // or force sideways scrolling.
        const int links = scroll->widget()->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
        const int all = splitter->width() - splitter->handleWidth();
        // With a splitter 1000 wide, a handle of 5 and links of 400, the outputs get 595. When the
        // links need more than there is, the outputs' share is 0 rather than negative. The two
        // sizes assume the outputs come first and the scroll area second.
        splitter->setSizes({std::max(0, all - links), links});
    }
}

// Reads the function of the table's current record, whichever grid or signal made the call. With
// no record to read, the groups stay as they were. At most one group is shown; a function that
// needs neither hides both.
void OutputPage::ShowLinkPanel()
{
    ds::DataSet *t = m_form->DataModule()->CDSet_Uscite;
    if (!t || !t->isActive() || t->isEmpty())
        return;
    const outputrules::LinkPanel panel = outputrules::LinkPanelFor(t->fieldByName(u"_FunzioneUscita").asString());
    if (QWidget *zones = m_form->Control(ctl::OutputZoneLinksGroup))
        zones->setVisible(panel == outputrules::LinkPanel::Zones);
    if (QWidget *users = m_form->Control(ctl::OutputUserLinksGroup))
        users->setVisible(panel == outputrules::LinkPanel::Users);
    // Comes last because it reads the visibility just set on the two groups.
    fitLinkPane();
}

// The flip comes first, so the count handed to AfterLinkClick already includes this row, or no
// longer does. An action that does not exist is passed on as disabled.
void OutputPage::LinkGridClicked(widgets::DataGrid *g)
{
    ds::DataSet *t = g->dataSet();
    if (!t || !t->isActive() || t->isEmpty())
        return;
    g->selectCurrentRow(!g->isCurrentRowSelected());
    QAction *add = m_form->Action2;
    QAction *remove = m_form->Action3;
    const outputrules::LinkCommands now = outputrules::AfterLinkClick(
        g->objectName(), g->selectedRowCount(),
        {add && add->isEnabled(), remove && remove->isEnabled()});
    if (add)
        add->setEnabled(now.add);
    if (remove)
        remove->setEnabled(now.remove);
    // paintLinks takes the band from the row selection, so the view is redrawn after the flip and
    // the commands.
    g->viewport()->update();
}

void OutputPage::outputColumnEntered(widgets::DataGrid *g)
{
    ShowLinkPanel();
    if (g->objectName() != ctl::OutputFunctionsGrid)
        return;
    const int column = g->selectedColumn();
    const QString field = column >= 0 ? g->gridColumn(column).fieldName : QString();
    // Typing is switched per column: on for the two pulse times, off for the rest. With no column
    // selected the field name is empty and typing goes off too.
    g->setOption(widgets::DataGrid::Editing, field == u"_PulseDuration" || field == u"_PulseDelay");
}

// Painting also updates things outside the cell: the titles of the candidate groups, the link
// panel and the telephone column titles. The steps run in layers, colours first, then faces, then
// names with icons and check boxes, so a later step draws over an earlier one.
void OutputPage::paintOutputs(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (!cell.gridColumn || !cell.painter)
        return;
    widgets::DataGrid *g = cell.grid();
    const QString grid = g->objectName();
    const QString field = cell.gridColumn->fieldName;
    const bool open = !gridutils::TableOpening(g);
    TDM *dm = m_form->DataModule();
    const QString function = cell.value(u"_FunzioneUscita").toString();
    // Both candidate groups take the focused output's name as title, whichever of them is showing.
    // While the table opens the titles are left alone.
    if (open && cell.has(widgets::CellState::Focused))
        for (QStringView box : {ctl::OutputZoneCandidatesGroup, ctl::OutputUserCandidatesGroup})
            if (auto *b = m_form->Control<QGroupBox>(box))
                b->setTitle(cell.value(u"_Nome").toString());
    if (grid == ctl::OutputLinkListGrid && field == u"_Nome") {
        cell.painter->fillRect(cell.rect, cell.background);
        cell.painter->setPen(cell.foreground);
        cell.painter->drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, NameWithWords(cell));
    }
    // Reached on each repaint of a selected cell, so it leans on fitLinkPane returning early when
    // the pane need not change.
    if (cell.has(widgets::CellState::Selected))
        ShowLinkPanel();
    // Has to come before the check boxes below, which would otherwise be covered by the face.
    if ((grid == ctl::OutputFunctionsGrid || grid == ctl::OutputPhonesGrid) && cell.column >= 2)
        celllooks::ButtonFace(cell, cell.text);
    if (open && grid == ctl::OutputPhonesGrid && field == u"_Nome")
        PaintNameCell(cell, -1);
    if (open && grid == ctl::OutputFunctionsGrid && field == u"_Nome") {
        const int key = zonerules::GetM1M2Key(*dm->CDSet_Tastiere, cell.value(u"_Nome").toString());
        // The row is counted from 0 and the output number from 1, hence the + 1: the first row
        // asks for output 1. With no icon the name is painted with -1, as on the telephones' grid.
        const std::optional<int> icon = outputrules::OutputIcon(key, cell.row + 1, dm->CDSet_ExpUscite, dm->SystemLimits);
        PaintNameCell(cell, icon.value_or(-1));
    }
    if (grid == ctl::OutputFunctionsGrid && field == u"_AutoReset")
        gridutils::DrawCheckBoxes(cell, true);
    // Only the telephone columns get here, with k from 1 upwards; the output's function decides
    // through PhonesLive how their boxes are drawn.
    if (const int k = phoneOf(field); open && grid == ctl::OutputPhonesGrid && k > 0) {
        gridutils::DrawCheckBoxes(cell, outputrules::PhonesLive(function));
        SetPhoneTitle(dm, cell, k);
    }
}

// The candidate grids show values of their own row. The link grids hold only a reference, so their
// _ID is looked up in another table: an _ID of 3 in the zone links grid asks for record 3 of
// CDSet_Ingressi. The general colouring runs for every column, the rest for _Nome alone.
void OutputPage::paintLinks(widgets::DrawCell &cell)
{
    widgets::DataGrid *g = cell.grid();
    ds::DataSet *t = g->dataSet();
    // Every cell is coloured and drawn, so the number column shows its numbers.
    gridutils::ColoraGriglia(cell);
    if (!cell.gridColumn || cell.gridColumn->fieldName != u"_Nome" || !cell.painter || !t || !t->isActive()
        || t->isEmpty())
        return;
    const QString grid = g->objectName();
    bool chosen = false;
    // A row outside the table has no bookmark to ask for and counts as not chosen.
    if (cell.row >= 0 && cell.row < t->rowCount())
        chosen = g->isRowSelected(t->bookmarkAt(cell.row));
    // A chosen row's colour is the brush the text is written opaque on, over the face:
    // a band behind the text.
    if (const std::optional<std::uint32_t> band = outputrules::LinkBand(grid, chosen))
        cell.background = widgets::Colors::fromBgr(*band);
    // Fills the cell after the band has been chosen and before the face is drawn; white stands in
    // when no valid colour was set.
    cell.painter->fillRect(cell.rect, cell.background.isValid() ? cell.background : QColor(Qt::white));
    TDM *dm = m_form->DataModule();
    const int id = cell.value(u"_ID").toInt();
    QString text;
    if (grid == ctl::OutputZoneCandidatesGrid)
        text = NameWithWords(cell);
    else if (grid == ctl::OutputUserCandidatesGrid)
        text = cell.value(u"_Nome").toString();
    else if (grid == ctl::OutputZoneLinksGrid)
        text = RecordText(dm->CDSet_Ingressi, id, true);
    else if (grid == ctl::OutputUserLinksGrid)
        text = RecordText(dm->CDSet_Utenti, id, false);
    else if (grid == ctl::GroupPartitionCandidatesGrid)
        text = cell.value(u"_Msg1").toString();
    else if (grid == ctl::GroupPartitionLinksGrid)
        text = RecordText(dm->CDSet_Parziali, id, false, u"_Msg1");
    celllooks::ButtonFace(cell, text);
}
