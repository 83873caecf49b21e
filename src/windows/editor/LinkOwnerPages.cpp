/*
 * Prepares the grids of two pages, each made of an owner grid, a source grid and a link grid, and
 * then works through the handlers it installs. Attach sets the grid options, hands out the
 * painters and connects the clicks. Clicks on owner and link rows go through m_owner, whose
 * answers decide when a selection is dropped and whether Action3 is enabled; clicks on source rows
 * depend on the row count alone. Painting has an effect beyond the cell: drawing the current owner
 * row also retitles the link grid beside it.
 */
#include "windows/editor/LinkOwnerPages.h"

#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/ZonePage.h"

#include <QAction>
#include <QPainter>

namespace {

// A missing grid, a closed table and an empty one give 0, so the click handlers can pass the
// result on unchecked.
int currentId(widgets::DataGrid *g)
{
    ds::DataSet *t = g ? g->dataSet() : nullptr;
    if (!t || !t->isActive() || t->isEmpty())
        return 0;
    return t->fieldByName(u"_ID").asInteger();
}

// Stricter than currentId: a table still in its Opening state is refused too, so a click during
// loading changes neither selection nor commands.
bool usable(widgets::DataGrid *g)
{
    ds::DataSet *t = g ? g->dataSet() : nullptr;
    return t && t->isActive() && t->state() != ds::State::Opening && !t->isEmpty();
}

// Runs from paintOwners, so an unchanged title returns early; otherwise each repaint of the
// current row would write the column again. The column is a copy and takes effect only through
// setGridColumn.
void setTitle(widgets::DataGrid *g, QStringView field, const QString &title)
{
    const int column = g ? g->columnOfField(field) : -1;
    if (column < 0 || g->gridColumn(column).title == title)
        return;
    widgets::GridColumn col = g->gridColumn(column);
    col.title = title;
    g->setGridColumn(column, col);
}

// Locks column 0 alone; the other columns keep their own setting. A grid without columns has
// nothing to lock and is left as it is.
void readOnlyNumbers(widgets::DataGrid *g)
{
    if (!g || g->columnCount() == 0)
        return;
    widgets::GridColumn col = g->gridColumn(0);
    col.readOnly = true;
    g->setGridColumn(0, col);
}

} // namespace

LinkOwnerPages::LinkOwnerPages() : PageBehaviour(6) {}

// The handlers keep this object and the form by bare pointer, so both must stay alive as long as
// the grids can paint or be clicked.
void LinkOwnerPages::Attach(TForm6 &w)
{
    m_form = &w;
    // The partitions are chosen here, not typed; the zone grids only show.
    for (QStringView name : {ctl::PartitionsGrid, ctl::PartitionZoneCandidatesGrid, ctl::PartitionZoneLinksGrid})
        if (auto *g = w.Control<widgets::DataGrid>(name))
            g->setOption(widgets::DataGrid::Editing, false);
    for (QStringView name : {ctl::PartitionsGrid, ctl::GroupsGrid, ctl::GroupPartitionCandidatesGrid,
                             ctl::GroupPartitionLinksGrid})
        readOnlyNumbers(w.Control<widgets::DataGrid>(name));
    // An exit time or a word goes to the current partition or group alone.
    for (QStringView name : {ctl::PartitionsGrid, ctl::GroupsGrid})
        if (auto *g = w.Control<widgets::DataGrid>(name))
            g->setOption(widgets::DataGrid::MultiSelect, false);
    if (GridEngine *engine = w.Engine()) {
        engine->SetCellPainter(ctl::PartitionsGrid, [this](widgets::DrawCell &cell) { paintOwners(cell, false); });
        engine->SetCellPainter(ctl::GroupsGrid, [this](widgets::DrawCell &cell) { paintOwners(cell, true); });
        engine->SetRowNumberRule(ctl::GroupsGrid);
    }
    for (QStringView name : {ctl::PartitionZoneCandidatesGrid, ctl::PartitionZoneLinksGrid})
        if (auto *g = w.Control<widgets::DataGrid>(name))
            g->setDrawCellHandler([this](widgets::DrawCell &cell) { paintZoneLinks(cell); });
    // One page's three grids; the groups flag picks which rule of m_owner a click on the owner
    // grid goes to.
    struct Page {
        QStringView owners, source, links;
        bool groups;
    };
    for (const Page &p :
         {Page{ctl::PartitionsGrid, ctl::PartitionZoneCandidatesGrid, ctl::PartitionZoneLinksGrid, false},
          Page{ctl::GroupsGrid, ctl::GroupPartitionCandidatesGrid, ctl::GroupPartitionLinksGrid, true}}) {
        auto *owners = w.Control<widgets::DataGrid>(p.owners);
        auto *source = w.Control<widgets::DataGrid>(p.source);
        auto *links = w.Control<widgets::DataGrid>(p.links);
        // A page that lacks one of its grids is skipped whole, which lets the handlers below use
        // all three pointers without a test.
        if (!owners || !source || !links)
            continue;
        TForm6 *form = &w;
        const bool groups = p.groups;
        QObject::connect(owners, &widgets::DataGrid::cellClicked, owners, [this, form, owners, source, links, groups] {
            if (!usable(owners))
                return;
            const int id = currentId(owners);
            if (groups) {
                // A new group drops only the chosen links. The source rows and Action2 stay, so
                // partitions chosen for one group can still be added to the next; the partition
                // branch resets both sides.
                if (m_owner.GroupClicked(id)) {
                    links->clearRowSelection();
                    form->Action3->setEnabled(false);
                }
            } else if (m_owner.PartitionClicked(id)) {
                source->clearRowSelection();
                links->clearRowSelection();
                form->Action2->setEnabled(false);
                form->Action3->setEnabled(false);
            }
        });
        QObject::connect(source, &widgets::DataGrid::cellClicked, source, [form, source] {
            if (!usable(source))
                return;
            source->selectCurrentRow(!source->isCurrentRowSelected());
            // The count is read after the flip: a first click on a row gives 1 and enables
            // Action2, a second click on it gives 0 and disables it again.
            form->Action2->setEnabled(source->selectedRowCount() > 0);
        });
        QObject::connect(links, &widgets::DataGrid::cellClicked, links, [this, form, owners, links] {
            if (!usable(links))
                return;
            links->selectCurrentRow(!links->isCurrentRowSelected());
            // The owner's id goes along with the count, so the answer can depend on whose links
            // are chosen; it is 0 when the owner table is empty.
            form->Action3->setEnabled(m_owner.LinkClicked(currentId(owners), links->selectedRowCount()));
        });
    }
}

void LinkOwnerPages::paintOwners(widgets::DrawCell &cell, bool groups)
{
    widgets::DataGrid *g = cell.grid();
    // The link grid names the partition or group whose links it shows.
    const bool current = cell.has(widgets::CellState::Selected) || (groups && cell.has(widgets::CellState::Focused));
    // The title is left alone while the table opens, as the row's values may not be there yet.
    // Groups also count the focused cell as current, partitions the selected state only.
    if (current && !gridutils::TableOpening(g)) {
        const QStringView links = groups ? ctl::GroupPartitionLinksGrid : ctl::PartitionZoneLinksGrid;
        setTitle(m_form->Control<widgets::DataGrid>(links), u"_Nome",
                 users::OwnerTitle(cell.value(u"_Nome").toString(), cell.value(u"_Msg1").toString()));
    }
    gridutils::ColoraGriglia(cell);
    // The first two columns keep the plain look from ColoraGriglia; faces begin at column index 2.
    if (cell.painter && cell.column >= 2)
        celllooks::ButtonFace(cell, celllooks::StoredText(cell));
}

// Columns other than _Nome stop after the general colouring. A _Nome cell is then painted in
// layers: the band, the row's own name on the link grid, and the face on top.
void LinkOwnerPages::paintZoneLinks(widgets::DrawCell &cell)
{
    widgets::DataGrid *g = cell.grid();
    gridutils::ColoraGriglia(cell);
    ds::DataSet *t = g->dataSet();
    if (!cell.painter || !cell.gridColumn || cell.gridColumn->fieldName != u"_Nome" || gridutils::TableOpening(g) || t->isEmpty())
        return;
    const bool candidates = g->objectName() == ctl::PartitionZoneCandidatesGrid;
    // The row is checked against the table before its bookmark is taken, so a row outside it
    // counts as not chosen. This must follow ColoraGriglia, whose colours the band replaces.
    if (cell.row >= 0 && cell.row < t->rowCount() && g->isRowSelected(t->bookmarkAt(cell.row))) {
        cell.background = widgets::Colors::fromBgr(candidates ? users::CandidateBrush : users::LinkBrush);
        cell.foreground = Qt::white;
    }
    QPainter &p = *cell.painter;
    p.fillRect(cell.rect, cell.background.isValid() ? cell.background : QColor(Qt::white));
    if (candidates) {
        celllooks::ButtonFace(cell, NameWithWords(cell));
        return;
    }
    const QString own = cell.value(u"_Nome").toString();
    // Font and pen are restored here so that they do not carry over into the face drawn next.
    p.save();
    p.setFont(cell.font);
    p.setPen(cell.foreground.isValid() ? cell.foreground : QColor(Qt::black));
    p.drawText(cell.rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, own);
    p.restore();
    TDM *dm = m_form->DataModule();
    // When no text comes back, no face is drawn and the link's own name painted above stays
    // visible.
    const QString zone = ZoneLinkText(dm ? dm->CDSet_Ingressi : nullptr, cell.value(u"_ID").toInt());
    if (!zone.isEmpty())
        celllooks::ButtonFace(cell, zone);
}

QString LinkOwnerPages::ZoneLinkText(ds::DataSet *zones, int linkId)
{
    // The link's _ID is the zone's record number in the zone table's order; a link
    // naming no zone that exists (a file edited elsewhere) shows nothing over its name.
    return linkId > 0 ? RecordText(zones, linkId, true) : QString();
}
