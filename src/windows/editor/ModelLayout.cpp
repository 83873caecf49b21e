#include "windows/editor/ModelLayout.h"

#include "platform/widgets/DataGrid.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TPannello115.h"

#include <QTabWidget>

namespace modellayout {

namespace {

Row widget(const char16_t *name, const char16_t *models)
{
    return Row{Target::Widget, name, 0, 0, models};
}
Row tab(const char16_t *tabs, int index, const char16_t *models)
{
    return Row{Target::Tab, tabs, index, index, models};
}
Row columns(const char16_t *grid, int first, int last, const char16_t *models, int widthFrom = -1,
            const char16_t *widthModels = u"        ")
{
    return Row{Target::Columns, grid, first, last, models, widthFrom, widthModels};
}

std::vector<Row> makeRows()
{
    // Models:         1234567o
    std::vector<Row> rows{
        Row{Target::LiveTab, u"Pannello1151", 0, 0, u"SSSSSSHS"},
        tab(u"PageControl", 18, u"SSSSSSHS"),
        tab(u"PageControl1", 0, u"SSSSSSHS"),
        columns(u"DBGrid30", 2, 3, u"SSSSSSHS"),
        columns(u"DBGrid3", 2, 3, u"SSSSSSHS"),
        columns(u"DBGrid3", 4, 4, u"-------S"),
        columns(u"DBGrid3", 5, 6, u"HHHSSSSS"),
        columns(u"DBGrid3", 7, 7, u"SSSSSSS-"),
        columns(u"DBGrid3", 8, 8, u"HHHSSSS-"),
        widget(u"GroupBox67", u"HHHSSSS-"),
        widget(u"GroupBox99", u"HHHSSSS-"),
        widget(u"GroupBox98", u"HHHSSSS-"),
        widget(u"GroupBox80", u"HHHSSSSS"),
        widget(u"GroupBox37", u"HHHSSSHS"),
        columns(u"DBGrid15", 4, 4, u"HSSSSSHS", 3, u" WWWWWW "),
        columns(u"DBGrid15", 11, 11, u"SSSSSSSH", 10, u"WWWWWWW "),
        widget(u"Splitter2", u"SSSSSSSH"),
        columns(u"DBGrid6", 8, 11, u"HHSHHSSS", 7, u"WWWWWWWW"),
        columns(u"DBGrid26", 6, 9, u"HHSHHSSS", 5, u"WWWWWWWW"),
        tab(u"PageControl", 14, u"SSSSSSHH"),
        widget(u"GroupBox55", u"SSSSSSHH"),
        tab(u"PageControl_FPT", 1, u"SSSSSSSH"),
        widget(u"DBRadioGroup1", u"SSSSSSSH"),
        widget(u"DBCheckBox9", u"EEEEEEED"),
        widget(u"DBCheckBox36", u"DDDDDDDE"),
        widget(u"DBCheckBox37", u"DDDDDDDE"),
        widget(u"DBCheckBox38", u"-------E"),
        Row{Target::Title, u"DBGrid43", 0, 0, u"TTTTTTT-"},
        // The same for every model.
        widget(u"GroupBox121", u"SSSSSSSS"),
        widget(u"GroupBox104", u"SSSSSSSS"),
        tab(u"PageControl_telefoni", 1, u"SSSSSSSS"),
        widget(u"DBCheckBox10", u"EEEEEEEE"),
        widget(u"GroupBox45", u"HHHHHHHH"),
        widget(u"GroupBox46", u"HHHHHHHH"),
        columns(u"DBGrid31", 4, 10, u"HHHHHHHH"),
    };
    // Contact ID account codes and local/remote keys of partitions 5..8.
    for (const char16_t *name : {u"DBEdit29", u"DBEdit30", u"DBEdit31", u"DBEdit32", u"Label36", u"Label37",
                                 u"Label38", u"Label39"})
        rows.push_back(widget(name, u"HHSHHSS-"));
    for (const char16_t *name : {u"DBCheckBox25", u"DBCheckBox26", u"DBCheckBox27", u"DBCheckBox28", u"DBCheckBox33",
                                 u"DBCheckBox41", u"DBCheckBox48", u"DBCheckBox49"})
        rows.push_back(widget(name, u"HHSHHSSS"));
    return rows;
}

int modelColumn(int model)
{
    return model >= 1 && model <= 7 ? model - 1 : 7;
}

QTabWidget *tabsOf(TForm6 &editor, const Row &row)
{
    if (row.target == Target::LiveTab)
        return editor.Pannello1151 ? editor.Pannello1151->PageControl1 : nullptr;
    if (QStringView(row.name) == u"PageControl")
        return editor.PageControl;
    return editor.Control<QTabWidget>(row.name);
}

} // namespace

const std::vector<Row> &Rows()
{
    static const std::vector<Row> rows = makeRows();
    return rows;
}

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

bool TakesWidth(const Row &row, int model)
{
    return row.widthFrom >= 0 && row.widthModels[modelColumn(model)] == u'W'
           && EffectFor(row, model) == Effect::Shown;
}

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
                const int width = TakesWidth(row, model) ? grid->gridColumn(row.widthFrom).width : -1;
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
