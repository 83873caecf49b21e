#include "windows/editor/ReceiverPage.h"

#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/EventReportRules.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/ReceiverRules.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TelephonePage.h"

namespace {

constexpr int ContactIdPage = 10;
constexpr QStringView CodeGrids[] = {ctl::ZoneReportCodesGrid, ctl::UserReportCodesGrid, ctl::SystemReportCodesGrid};
constexpr QStringView CodeBoxes[] = {ctl::UserReportCodeEditor, ctl::ZoneReportCodeEditor, ctl::SystemReportCodeEditor};

int systemType(const TForm6 &w)
{
    return w.DataModule() ? w.DataModule()->GetSystemType() : 0;
}

} // namespace

ReceiverPage::ReceiverPage() : PageBehaviour(ContactIdPage) {}

void ReceiverPage::Attach(TForm6 &w)
{
    if (!w.Engine())
        return;
    attachReceivers(w);
    attachContactIdEvents(w);
    attachCodeGrids(w);
}

void ReceiverPage::attachReceivers(TForm6 &w)
{
    auto *g = w.Control<widgets::DataGrid>(ctl::ReceiversGrid);
    if (!g)
        return;
    // A coding chosen for one receiver stays with it.
    g->setOption(widgets::DataGrid::MultiSelect, false);
    ReadOnlyColumns(g, {u"_ID"});
    GridEngine *engine = w.Engine();
    engine->SetTypingColumns(ctl::ReceiversGrid, receivers::NumberColumns(), false);
    engine->SetCellPainter(ctl::ReceiversGrid, [](widgets::DrawCell &cell) {
        gridutils::ColoraGriglia(cell);
        if (!cell.painter || !cell.gridColumn || cell.column < 1)
            return;
        celllooks::ButtonFace(cell, celllooks::StoredText(cell));
        // A backup number follows its main number's coding: its own cell is blank.
        if (cell.gridColumn->fieldName == u"_FPT_Cod" && !receivers::ReceiverHasCoding(cell.row + 1))
            celllooks::ButtonFace(cell, QString());
    });
    engine->SetPlaceFilter(ctl::ReceiverProtocolEditor,
                           [](int, int row) { return receivers::ReceiverHasCoding(row + 1); });
    // Leaving the coding box with its list closed hides it; nothing is stored.
    if (widgets::BoundComboBox *coding = engine->Editor(ctl::ReceiverProtocolEditor)) {
        GridEngine::EditorRules rules;
        rules.exited = [coding](gridrules::EditorBox &) {
            if (coding->isVisible() && !coding->isListOpen())
                coding->hide();
        };
        engine->SetEditorRules(ctl::ReceiverProtocolEditor, std::move(rules));
    }
}

void ReceiverPage::attachContactIdEvents(TForm6 &w)
{
    auto *g = w.Control<widgets::DataGrid>(ctl::ContactIdEventsGrid);
    if (!g)
        return;
    ReadOnlyColumns(g, {u"_ID", u"_Nome"});
    GridEngine *engine = w.Engine();
    engine->SetTypingColumns(ctl::ContactIdEventsGrid, {}, false);
    engine->SetRowNumberRule(ctl::ContactIdEventsGrid);
    const auto inert = [&w](int row) { return eventreports::ContactIdRowInert(systemType(w), row + 1); };
    engine->SetCellPainter(ctl::ContactIdEventsGrid, [g, inert](widgets::DrawCell &cell) {
        gridutils::ColoraGriglia(cell);
        if (!cell.painter || !cell.gridColumn)
            return;
        const QString field = cell.gridColumn->fieldName;
        const bool notAllowed = inert(cell.row);
        if (field == u"_CodiceIDC")
            celllooks::ButtonFace(cell, notAllowed ? QString() : celllooks::StoredText(cell), true);
        else if (field == u"_Nome" && notAllowed)
            celllooks::ButtonFace(cell, QStringLiteral("INDISPONIBL"));
        else if (receivers::PhoneColumn(field) != 0 && !gridutils::TableOpening(g)) {
            if (notAllowed)
                celllooks::ButtonFace(cell, QString());
            else
                gridutils::DrawCheckBoxes(cell, true);
        }
    });
    engine->SetPlaceFilter(ctl::ContactIdCodeEditor, [inert](int, int row) { return !inert(row); });
    // A receiver flips only on an allowed row.
    for (int k = 1; k <= 8; ++k)
        engine->SetCheckFilter(ctl::ContactIdEventsGrid, QStringLiteral("_Tel%1").arg(k),
                               [inert](int, int row) { return !inert(row); });
    // A code or receiver spreads over the selected rows: a row not allowed is never
    // among them, so a spread cannot set what a click there may not.
    QObject::connect(g, &widgets::DataGrid::rowSelectionChanged, g, [g, inert] {
        ds::DataSet *t = g->dataSet();
        if (!t || !t->isActive() || g->selectedRowCount() == 0)
            return;
        for (int row = 0; row < t->rowCount(); ++row)
            if (inert(row))
                if (const ds::Bookmark b = t->bookmarkAt(row); g->isRowSelected(b))
                    g->setRowSelected(b, false);
    });
}

void ReceiverPage::attachCodeGrids(TForm6 &w)
{
    GridEngine *engine = w.Engine();
    QStringList reports;
    for (QStringView n : FptEventNames)
        reports << n.toString();
    gridutils::FitColumnToTexts(w.Control<widgets::DataGrid>(ctl::SystemReportCodesGrid), u"_Nome", reports);
    for (QStringView name : CodeGrids) {
        auto *g = w.Control<widgets::DataGrid>(name);
        if (!g)
            continue;
        ReadOnlyColumns(g, {u"_ID"});
        engine->SetTypingColumns(name, {}, false);
        // The names read as stored (a user name's blanks are no mask places), the codes
        // on a bold face.
        engine->SetCellPainter(name, [](widgets::DrawCell &cell) {
            cell.text = celllooks::StoredText(cell);
            gridutils::ColoraGriglia(cell);
            if (cell.painter && cell.column >= 2)
                celllooks::ButtonFace(cell, cell.text, true);
        });
        // Every report's name and every code title reads whole.
        for (int c = 2; c < g->columnCount(); ++c)
            gridutils::FitColumnToTexts(g, g->gridColumn(c).fieldName, {QStringLiteral("FF")}, true);
        // One code box at most is up on the page: the one serving the clicked column.
        QObject::connect(g, &widgets::DataGrid::cellClicked, g, [g, engine](int column, int) {
            const QStringView serving = receivers::CodeEditorFor(g->gridColumn(column).fieldName);
            for (QStringView box : CodeBoxes)
                if (widgets::BoundComboBox *b = engine->Editor(box); b && serving != box)
                    b->hide();
        });
    }
}
