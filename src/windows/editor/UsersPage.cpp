#include "windows/editor/UsersPage.h"

#include "model/TDM.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbRadioGroup.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/UserRules.h"

#include <QCheckBox>
#include <QLayout>
#include <QPointer>

namespace {

constexpr char16_t RevealName[] = u"CheckBoxMostrarCodigos";

bool isCheckColumn(QStringView f)
{
    return (f.size() == 4 && f.startsWith(u"_Pz", Qt::CaseInsensitive))
           || (f.size() == 5 && f.startsWith(u"_Grp", Qt::CaseInsensitive));
}

int systemType()
{
    return DM ? DM->GetSystemType() : 0;
}

} // namespace

UsersPage::UsersPage() : PageBehaviour(editorpages::UsersPage) {}

void UsersPage::Attach(TForm6 &w)
{
    auto *grid = w.Control<widgets::DataGrid>(u"DBGrid6");
    GridEngine *engine = w.Engine();
    if (!grid || !engine)
        return;
    QPointer<widgets::DbRadioGroup> length = w.Control<widgets::DbRadioGroup>(u"DBRadioGroup1");

    // The reveal toggle sits beside the code-length choice.
    QPointer<QCheckBox> reveal = new QCheckBox(QStringLiteral("Mostrar códigos"), length ? length->parentWidget() : grid->parentWidget());
    reveal->setObjectName(QString::fromUtf16(RevealName));
    if (length) {
        if (QLayout *l = length->parentWidget()->layout())
            l->addWidget(reveal);
        else
            reveal->move(length->geometry().bottomLeft() + QPoint(0, 4));
    }
    QObject::connect(reveal, &QCheckBox::toggled, grid, [grid] { grid->viewport()->update(); });

    engine->SetCellPainter(u"DBGrid6", [length, reveal](widgets::DrawCell &cell) {
        gridutils::ColoraGriglia(cell);
        if (!cell.field || cell.column == 0 || !cell.painter)
            return;
        const QString name = cell.field->name();
        QString text = cell.text;
        if (name.compare(u"_Codice", Qt::CaseInsensitive) == 0)
            text = users::CodeText(cell.raw.toString(), length ? length->itemIndex() : users::NoLength,
                                   reveal && reveal->isChecked());
        if (isCheckColumn(name)) {
            celllooks::ButtonFace(cell, QString());
            gridutils::DrawCheckBoxes(cell, !users::PartitionFieldCrossed(systemType(), name));
        } else {
            celllooks::ButtonFace(cell, text);
        }
    });
    // A crossed partition cell (a partition the panel type lacks) does not flip.
    for (const char16_t *field : {u"_Pz5", u"_Pz6", u"_Pz7", u"_Pz8"})
        engine->SetCheckFilter(u"DBGrid6", field,
                               [field](int, int) { return !users::PartitionFieldCrossed(systemType(), field); });
}
