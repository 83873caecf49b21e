/*
 * Sets up the users grid once, in Attach, and leaves handlers that read the current state whenever
 * they run. The reveal box and the code length are looked up at each paint, so a change of either
 * needs just a repaint. An open cell editor is not painted that way, so CodeEcho and the toggle
 * set its echo mode. The code mask is worked out again when the current cell enters the code
 * column or the length changes there.
 */
#include "windows/editor/UsersPage.h"

#include "model/Captions.h"
#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/MaskedLineEdit.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/UserRules.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QLayout>
#include <QPointer>

namespace {

// The length test leaves one character for the number: "_Pz5" has four characters, "_Grp1" has
// five.
bool isCheckColumn(QStringView f)
{
    return (f.size() == 4 && f.startsWith(u"_Pz", Qt::CaseInsensitive))
           || (f.size() == 5 && f.startsWith(u"_Grp", Qt::CaseInsensitive));
}

// Gives 0 when the form has no data module.
int systemType(const TForm6 *form)
{
    const TDM *dm = form->DataModule();
    return dm ? dm->GetSystemType() : 0;
}

bool onCode(const widgets::DataGrid *g)
{
    const int column = g->selectedColumn();
    return column >= 0 && g->gridColumn(column).fieldName.compare(u"_Codice", Qt::CaseInsensitive) == 0;
}

// A code typed into its cell shows as the codes are shown: masked until revealed.
void echoCode(widgets::DataGrid *g, QLineEdit *edit, const QCheckBox *reveal)
{
    if (onCode(g))
        edit->setEchoMode(reveal && reveal->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

// The grid is the parent and deletes the filter, so a plain pointer to it is enough. The check box
// lives under another parent and may go first, hence the QPointer.
class CodeEcho : public QObject {
public:
    CodeEcho(widgets::DataGrid *grid, QCheckBox *reveal) : QObject(grid), m_grid(grid), m_reveal(reveal) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The cell's editor is whole only once it is polished.
        if (event->type() == QEvent::ChildPolished)
            if (auto *edit = qobject_cast<widgets::MaskedLineEdit *>(static_cast<QChildEvent *>(event)->child()))
                echoCode(m_grid, edit, m_reveal);
        // The event is observed, not consumed, so the viewport still handles its new child.
        return false;
    }

private:
    widgets::DataGrid *m_grid;
    QPointer<QCheckBox> m_reveal;
};

} // namespace

UsersPage::UsersPage() : PageBehaviour(editorpages::UsersPage) {}

void UsersPage::Attach(TForm6 &w)
{
    auto *grid = w.Control<widgets::DataGrid>(ctl::UsersGrid);
    GridEngine *engine = w.Engine();
    if (!grid || !engine)
        return;
    // The choice may be missing: the reveal box then goes beside the grid, and the codes are drawn
    // as with no length chosen.
    QPointer<widgets::DbRadioGroup> length = w.Control<widgets::DbRadioGroup>(ctl::CodeLengthRadio);

    // The reveal toggle sits beside the code-length choice.
    QPointer<QCheckBox> reveal = new QCheckBox(QStringLiteral("Mostrar códigos"), length ? length->parentWidget() : grid->parentWidget());
    reveal->setObjectName(ctl::ShowCodesCheck.toString());
    if (length) {
        if (QLayout *l = length->parentWidget()->layout())
            l->addWidget(reveal);
        else
            reveal->move(length->geometry().bottomLeft() + QPoint(0, 4));
    }
    // Editors already open get their echo mode changed here; the repaint takes care of the drawn
    // cells.
    QObject::connect(reveal, &QCheckBox::toggled, grid, [grid, reveal] {
        for (auto *edit : grid->viewport()->findChildren<widgets::MaskedLineEdit *>(Qt::FindDirectChildrenOnly))
            echoCode(grid, edit, reveal);
        grid->viewport()->update();
    });
    // The filter sits on the viewport because the cell editors are its children.
    grid->viewport()->installEventFilter(new CodeEcho(grid, reveal));

    // The names' title and every user type read whole; a check column needs no more
    // than its title, so more of the partitions and groups are in view.
    gridutils::FitColumnToTexts(grid, u"_Nome", {});
    if (const PickList *types = EditorItemList(ctl::UserTypeEditor))
        gridutils::FitColumnToTexts(grid, u"_TipolUtenti", types->Items());
    for (int c = 0; c < grid->columnCount(); ++c) {
        widgets::GridColumn col = grid->gridColumn(c);
        if (!isCheckColumn(col.fieldName))
            continue;
        col.width = col.tag = 0;
        // `col` is a copy, so the change counts only once it is written back, and that has to come
        // before the fit.
        grid->setGridColumn(c, col);
        gridutils::FitColumnToTexts(grid, col.fieldName, {});
    }

    // Names and codes are typed; every other column is chosen, on as many rows as selected.
    engine->SetTypingColumns(ctl::UsersGrid, {QStringLiteral("_Nome"), QStringLiteral("_Codice")}, true);
    engine->SetRowNumberRule(ctl::UsersGrid);
    TForm6 *form = &w;
    const auto codeMask = [form, grid] {
        if (!onCode(grid))
            return;
        TDM *dm = form->DataModule();
        const int type = dm ? dm->GetSystemType() : 0;
        // Type 0, which also stands for no data module, ends here, so `dm` can be used below
        // without another test.
        if (type < 1 || type > 7 || !dm->CDSet_ParVari_Lunghezza_codici)
            return;
        const ds::DataSet &parameters = dm->CDSet_ParVari_Lunghezza_codici->dataSet();
        // With no parameter row the length counts as 0, which gives the six-digit mask.
        const int stored = parameters.isActive() && !parameters.isEmpty() ? dm->CDSet_ParVari_Lunghezza_codici->asInteger() : 0;
        SetCodeMasks(*dm, users::CodeMask(stored));
        // The installer code shows the new length at once, unless it is being typed.
        if (auto *installer = form->Control<widgets::DbEdit>(ctl::InstallerCodeEdit);
            installer && !installer->isModified())
            installer->reload();
    };
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid, codeMask);
    if (length) {
        // The codes show at the chosen length at once.
        QObject::connect(length, &widgets::DbRadioGroup::changed, grid, [grid] { grid->viewport()->update(); });
        QObject::connect(length, &widgets::DbRadioGroup::changed, grid, codeMask);
    }

    engine->SetCellPainter(ctl::UsersGrid, [form, length, reveal](widgets::DrawCell &cell) {
        gridutils::ColoraGriglia(cell);
        if (!cell.field || cell.column == 0 || !cell.painter)
            return;
        const QString name = cell.field->name();
        QString text = celllooks::StoredText(cell);
        // The code is built from the raw value, so the masking does not depend on the text the
        // cell carries.
        if (name.compare(u"_Codice", Qt::CaseInsensitive) == 0)
            text = users::CodeText(cell.raw.toString(), length ? length->itemIndex() : users::NoLength,
                                   reveal && reveal->isChecked());
        if (isCheckColumn(name)) {
            // The face is drawn with no text and before the check box, which would otherwise be
            // covered by it.
            celllooks::ButtonFace(cell, QString());
            gridutils::DrawCheckBoxes(cell, !users::PartitionFieldCrossed(systemType(form), name));
        } else {
            celllooks::ButtonFace(cell, text);
        }
    });
    // A crossed partition cell (a partition the panel type lacks) does not flip.
    for (const char16_t *field : {u"_Pz5", u"_Pz6", u"_Pz7", u"_Pz8"})
        engine->SetCheckFilter(ctl::UsersGrid, field, [form, field](int, int) {
            return !users::PartitionFieldCrossed(systemType(form), field);
        });
}

void UsersPage::SetCodeMasks(TDM &dm, const QString &mask)
{
    // Users' and installer codes share one length, so both fields take the same mask; a field that
    // does not exist is skipped.
    for (ds::Field *f : {dm.CDSet_Utenti_Codice, dm.CDSet_Tremavo_PswInstallatore})
        if (f)
            f->setEditMask(mask);
}
