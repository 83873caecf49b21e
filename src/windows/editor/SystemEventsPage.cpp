/*
 * Prepares the system events grid when the editor attaches its page behaviours. The typing rule
 * and column widths are set once in Attach, while the cell painter asks the data module for the
 * panel type at each cell it draws, so a change of type shows at the next repaint.
 */
#include "windows/editor/SystemEventsPage.h"

#include "model/Captions.h"
#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/EventReportRules.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/ReceiverRules.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TelephonePage.h"
#include "windows/editor/ZonePage.h"

SystemEventsPage::SystemEventsPage() : PageBehaviour(9) {}

void SystemEventsPage::Attach(TForm6 &w)
{
    GridEngine *engine = w.Engine();
    // The window creates the engine before it attaches behaviours; without one the page keeps its
    // standard look.
    if (!engine)
        return;
    if (auto *g = w.Control<widgets::DataGrid>(ctl::SystemEventsGrid)) {
        ReadOnlyColumns(g, {u"_ID"});
        engine->SetTypingColumns(ctl::SystemEventsGrid, {}, false);
        engine->SetRowNumberRule(ctl::SystemEventsGrid);
        // Every event's name and call type reads whole.
        QStringList names;
        // Both name lists are measured, since the width is set once and must suit whichever panel
        // type is opened later.
        for (const auto *list : {&SystemEventNames, &SystemEventNamesType7})
            for (QStringView n : *list)
                names << n.toString();
        gridutils::FitColumnToTexts(g, u"_Nome", names);
        if (const PickList *types = EditorItemList(ctl::EventCallTypeEditor))
            for (int k = 1; k <= 8; ++k)
                gridutils::FitColumnToTexts(g, QStringLiteral("_Tel%1").arg(k), types->Items(), true);
    }
    const TDM *dm = w.DataModule();
    engine->SetCellPainter(ctl::SystemEventsGrid, [dm](widgets::DrawCell &cell) {
        // The standard colours go first, so each early return below leaves a finished cell.
        gridutils::ColoraGriglia(cell);
        if (!cell.field || !cell.painter)
            return;
        const int type = dm ? dm->GetSystemType() : 0;
        // Grid rows count from 0 and events from 1: row 0 is event 1.
        const int event = cell.row + 1;
        const QString name = cell.field->name();
        if (name.compare(u"_Nome", Qt::CaseInsensitive) == 0) {
            if (eventreports::SystemEventUnreachable(type, event))
                celllooks::ButtonFace(cell, celllooks::StoredText(cell), false, true);
            return;
        }
        // Of the first two columns, only an unreachable event's name gets a look of its own.
        if (cell.column < 2)
            return;
        if (eventreports::SystemEventCallRefused(type, event, cell.raw.toString()))
            celllooks::StruckOutRed(cell, celllooks::StoredText(cell));
        else
            celllooks::ButtonFace(cell, celllooks::StoredText(cell), true);
        // The columns carry the names the user gave the numbers.
        if (const int k = receivers::PhoneColumn(name))
            SetPhoneTitle(dm, cell, k);
    });
}
