/*
 * Sets up the phone book grid when Attach runs: which columns take typing, how cells are painted
 * and what a click on a flag does. Painting and clicking both ask isFlag, so the columns drawn as
 * check boxes are the ones that flip. A flip goes from the cell click through RunShown to
 * FlipPhoneFlag on the grid's table, and the viewport is then repainted.
 */
#include "windows/editor/TelephonePage.h"

#include "model/ControlNames.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/ReceiverRules.h"
#include "windows/editor/TForm6.h"

namespace {

constexpr int PhoneBookPage = 4;
constexpr const char16_t *Flags[] = {u"_ConfermaRisposta", u"_AccessoDiretto", u"_ResetAutomatico", u"_TelProg"};

// Case is ignored here, while the button-face fields in the draw handler are matched by exact
// spelling.
bool isFlag(QStringView field)
{
    for (const char16_t *f : Flags)
        if (field.compare(QStringView(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void ReadOnlyColumns(widgets::DataGrid *g, std::initializer_list<const char16_t *> fields)
{
    for (const char16_t *f : fields)
        if (const int column = g->columnOfField(f); column >= 0) {
            // The column is read, altered and written back whole, so its other settings survive.
            // Fields without a column are skipped.
            widgets::GridColumn c = g->gridColumn(column);
            c.readOnly = true;
            g->setGridColumn(column, c);
        }
}

TelephonePage::TelephonePage() : PageBehaviour(PhoneBookPage) {}

void TelephonePage::Attach(TForm6 &w)
{
    auto *g = w.Control<widgets::DataGrid>(ctl::PhoneBookGrid);
    if (!g)
        return;
    GridEngine *engine = w.Engine();
    if (!engine)
        return;
    engine->SetTypingColumns(ctl::PhoneBookGrid, receivers::NumberColumns(), false);
    engine->SetRowNumberRule(ctl::PhoneBookGrid);
    g->setDrawCellHandler([g](widgets::DrawCell &cell) {
        gridutils::ColoraGriglia(cell);
        if (!cell.painter || !cell.gridColumn)
            return;
        const QString field = cell.gridColumn->fieldName;
        if (field == u"_PrefixPSTN" || field == u"_PrefixGSM" || field == u"_Tel")
            celllooks::ButtonFace(cell, celllooks::StoredText(cell));
        else if (isFlag(field) && !gridutils::TableOpening(g))
            gridutils::DrawCheckBoxes(cell, true);
    });
    // The flags flip here, with the row's number kept; the engine's own flip stays out.
    for (const char16_t *f : Flags)
        engine->SetCheckFilter(ctl::PhoneBookGrid, f, [](int, int) { return false; });
    // The grid is also the connection's context object, so the captured pointer cannot outlive it.
    QObject::connect(g, &widgets::DataGrid::cellClicked, g, [g](int column, int) {
        ds::DataSet *t = g->dataSet();
        const QString field = g->gridColumn(column).fieldName;
        if (gridutils::TableOpening(g) || !isFlag(field))
            return;
        gridutils::RunShown(g->window(), [&] { receivers::FlipPhoneFlag(*t, field); });
        g->viewport()->update();
    });
}
