/*
 * Turns a panel model into visibility, enabling, column widths and titles by walking one table of
 * rows. The table is built on first use and shared afterwards; EffectFor reads a row's letter for
 * the model and Apply carries it out on the editor. Rows are applied in table order, so where two
 * rows touch the same property of a control the later one decides. Controls are looked up by name
 * at that moment, and a widget or grid that is not found is passed over.
 */
#include "windows/editor/ModelLayout.h"

#include "model/ControlNames.h"
#include "platform/widgets/DataGrid.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TPannello115.h"

#include <QTabWidget>

namespace modellayout {

namespace {

Row widget(QStringView name, const char16_t *models)
{
    return Row{Target::Widget, name, 0, 0, models};
}
// The index fills both first and last, though Apply reads only first for a tab.
Row tab(QStringView tabs, int index, const char16_t *models)
{
    return Row{Target::Tab, tabs, index, index, models};
}
// With the defaults the shown columns keep their own widths: widthFrom is -1 and no model is
// marked W.
Row columns(QStringView grid, int first, int last, const char16_t *models, int widthFrom = -1,
            const char16_t *widthModels = u"        ")
{
    return Row{Target::Columns, grid, first, last, models, widthFrom, widthModels};
}

// Each letter string needs eight characters, because modelColumn can return 7 and the string is
// indexed without a check. The names are views, so the text behind them must live as long as the
// table.
std::vector<Row> makeRows()
{
    // Models:         1234567o
    std::vector<Row> rows{
        Row{Target::LiveTab, ctl::LiveStatusFrame, 0, 0, u"SSSSSSHS"},
        tab(ctl::MainPages, 18, u"SSSSSSHS"),
        tab(ctl::WirelessPages, 0, u"SSSSSSHS"),
        columns(ctl::ReceiversGrid, 2, 3, u"SSSSSSHS"),
        columns(ctl::PhoneBookGrid, 2, 3, u"SSSSSSHS"),
        columns(ctl::PhoneBookGrid, 4, 4, u"-------S"),
        columns(ctl::PhoneBookGrid, 5, 6, u"HHHSSSSS"),
        columns(ctl::PhoneBookGrid, 7, 7, u"SSSSSSS-"),
        columns(ctl::PhoneBookGrid, 8, 8, u"HHHSSSS-"),
        widget(ctl::ResetCodeGroup, u"HHHSSSS-"),
        widget(ctl::AnswerRingsGroup, u"HHHSSSS-"),
        widget(ctl::EventDelayGroup, u"HHHSSSS-"),
        widget(ctl::AnsweringMachineGroup, u"HHHSSSSS"),
        widget(ctl::SpeakerphoneGroup, u"HHHSSSHS"),
        columns(ctl::ZoneFunctionsGrid, 4, 4, u"HSSSSSHS", 3, u" WWWWWW "),
        columns(ctl::ZoneFunctionsGrid, 11, 11, u"SSSSSSSH", 10, u"WWWWWWW "),
        widget(ctl::ZoneFunctionsSplitter, u"SSSSSSSH"),
        columns(ctl::UsersGrid, 8, 11, u"HHSHHSSS", 7, u"WWWWWWWW"),
        columns(ctl::ZonePartitionsGrid, 6, 9, u"HHSHHSSS", 5, u"WWWWWWWW"),
        tab(ctl::MainPages, 14, u"SSSSSSHH"),
        widget(ctl::PstnFailureBlockGroup, u"SSSSSSHH"),
        tab(ctl::ContactIdPages, 1, u"SSSSSSSH"),
        widget(ctl::CodeLengthRadio, u"SSSSSSSH"),
        widget(ctl::RestoreDelayCheck, u"EEEEEEED"),
        widget(ctl::AcceptCallsCheck, u"DDDDDDDE"),
        widget(ctl::PassingRingCheck, u"DDDDDDDE"),
        widget(ctl::SpeakerphoneCheck, u"-------E"),
        Row{Target::Title, ctl::MessageWordsGrid, 0, 0, u"TTTTTTT-"},
        // The same for every model.
        widget(ctl::LanGroup, u"SSSSSSSS"),
        widget(ctl::CallParametersGroup, u"SSSSSSSS"),
        tab(ctl::TelephonePages, 1, u"SSSSSSSS"),
        widget(ctl::ShowZonesCheck, u"EEEEEEEE"),
        widget(ctl::VoiceCallGroup, u"HHHHHHHH"),
        widget(ctl::ContactIdCallGroup, u"HHHHHHHH"),
        columns(ctl::ContactIdEventsGrid, 4, 10, u"HHHHHHHH"),
    };
    // Contact ID account codes and local/remote keys of partitions 5..8.
    for (QStringView name : {ctl::PartitionId5Edit, ctl::PartitionId6Edit, ctl::PartitionId7Edit, ctl::PartitionId8Edit,
                             ctl::PartitionId5Label, ctl::PartitionId6Label, ctl::PartitionId7Label,
                             ctl::PartitionId8Label})
        rows.push_back(widget(name, u"HHSHHSS-"));
    // These differ from the account code rows only in the last letter: a model outside 1..7 shows
    // the keys but leaves the code fields unchanged.
    for (QStringView name : {ctl::LocalSquawkPartition5Check, ctl::LocalSquawkPartition6Check,
                             ctl::LocalSquawkPartition7Check, ctl::LocalSquawkPartition8Check,
                             ctl::RemoteSquawkPartition5Check, ctl::RemoteSquawkPartition6Check,
                             ctl::RemoteSquawkPartition7Check, ctl::RemoteSquawkPartition8Check})
        rows.push_back(widget(name, u"HHSHHSSS"));
    return rows;
}

// Model 1 gives index 0 and model 7 gives 6; 0, 8 or a negative number gives 7, the "other"
// letter.
int modelColumn(int model)
{
    return model >= 1 && model <= 7 ? model - 1 : 7;
}

// The live frame and the main pages are reached through the form's members, other tab widgets by
// name. The result can be null, for instance when the form has no live frame.
QTabWidget *tabsOf(TForm6 &editor, const Row &row)
{
    if (row.target == Target::LiveTab)
        return editor.Pannello1151 ? editor.Pannello1151->PageControl1 : nullptr;
    if (row.name == ctl::MainPages)
        return editor.PageControl;
    return editor.Control<QTabWidget>(row.name);
}

} // namespace

const std::vector<Row> &Rows()
{
    static const std::vector<Row> rows = makeRows();
    return rows;
}

// A letter not listed here counts as unchanged. For "EEEEEEED", model 3 reads index 2 and gives
// On, while model 0 reads index 7 and gives Off.
Effect EffectFor(const Row &row, int model)
{
    switch (row.models[modelColumn(model)]) {
    case u'S': return Effect::Shown;
    case u'H': return Effect::Hidden;
    case u'E': return Effect::On;
    case u'D': return Effect::Off;
    case u'T': return Effect::Titled;
    default: return Effect::Unchanged;
    }
}

// A W counts only where the columns are shown. Column 4 of the zone functions grid has "HSSSSSHS"
// and " WWWWWW ": model 2 takes the width of column 3, model 7 is marked W but hidden and takes
// none, and model 0 shows the column at its own width.
bool TakesWidth(const Row &row, int model)
{
    return row.widthFrom >= 0 && row.widthModels[modelColumn(model)] == u'W'
           && EffectFor(row, model) == Effect::Shown;
}

// An unchanged row keeps whatever state the control already has, including what an earlier call
// for another model left there.
void Apply(TForm6 &editor, int model)
{
    for (const Row &row : Rows()) {
        const Effect effect = EffectFor(row, model);
        if (effect == Effect::Unchanged)
            continue;
        const bool on = effect == Effect::Shown || effect == Effect::On;
        switch (row.target) {
        case Target::Widget:
            if (QWidget *w = editor.Control(row.name)) {
                // On and Off touch only the enabled state, Shown and Hidden only the visibility,
                // so one control can have a row for each without the two disturbing each other.
                if (effect == Effect::On || effect == Effect::Off)
                    w->setEnabled(on);
                else
                    w->setVisible(on);
            }
            break;
        case Target::Tab:
        case Target::LiveTab:
            gridutils::SetTabShown(tabsOf(editor, row), row.first, on);
            break;
        case Target::Columns:
            if (auto *grid = editor.Control<widgets::DataGrid>(row.name)) {
                // Read once before the loop; -1 means no width to take. For the zone partitions
                // grid, columns 6 to 9 all get the width of column 5.
                const int width = TakesWidth(row, model) ? grid->gridColumn(row.widthFrom).width : -1;
                // Stops at the grid's last column, so a range longer than the grid is cut short.
                for (int c = row.first; c <= row.last && c < grid->columnCount(); ++c) {
                    widgets::GridColumn column = grid->gridColumn(c);
                    column.visible = on;
                    if (width > 0)
                        column.width = width;
                    grid->setGridColumn(c, column);
                }
            }
            break;
        case Target::Title:
            if (auto *grid = editor.Control<widgets::DataGrid>(row.name)) {
                widgets::GridColumn column = grid->gridColumn(row.first);
                column.title = QString::fromUtf16(WordTitle);
                grid->setGridColumn(row.first, column);
            }
            break;
        }
    }
}

} // namespace modellayout
