/*
 * Runs the wireless page, where 433 MHz and 868 MHz devices are listed in grids and edited through
 * boxes laid over the clicked cell. The constructor fills the lists and connects the signals; from
 * then on clicks place a box, moves of the current cell hide the boxes of other columns, and tab
 * changes set the filter of the one dataset behind the 868 MHz grids. The option panel follows the
 * current 868 MHz device, with its name kept in m_inFront. Zone links are chosen by row index from
 * a list rebuilt at each drop-down, so the index is valid for that list alone.
 */
#include "windows/editor/WirelessPage.h"

#include "model/ControlNames.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "platform/widgets/DbRadioGroup.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/LevelBar.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/WirelessRules.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

namespace {

// The limits of the data module's model; the initial ones without a data module.
const TSystemLimits &limitsOf(const TDM *dm)
{
    return dm ? dm->SystemLimits : InitialSystemLimits;
}

const QColor ActiveCaptionGradient{0xB9, 0xD1, 0xEA};   // the system's gradient of an active caption
const QColor InactiveCaptionGradient{0xD7, 0xE4, 0xF2}; // and of an inactive one

// The zone-link lookup of input `input` (from 1) of a 433 MHz device or of an 868 MHz one.
QStringView zoneLinkBox(bool zirel, int input)
{
    // The arrays are indexed straight from `input`, so callers keep it within 1 to 5 for 433 MHz
    // and 1 to 3 for 868 MHz.
    static constexpr QStringView Radio433[] = {ctl::Radio433Input1Editor, ctl::Radio433Input2Editor,
                                               ctl::Radio433Input3Editor, ctl::Radio433Input4Editor,
                                               ctl::Radio433Input5Editor};
    static constexpr QStringView Radio868[] = {ctl::RadioDeviceInput1Editor, ctl::RadioDeviceInput2Editor,
                                               ctl::RadioDeviceInput3Editor};
    return zirel ? Radio868[input - 1] : Radio433[input - 1];
}

// "_Input3" has seven characters and gives 3; a field of another length or prefix gives 0. Callers
// take a value above 0 as an input column.
int inputOf(const QString &field)
{
    if (field.size() == 7 && field.startsWith(QLatin1String("_Input")))
        return field.back().digitValue();
    return 0;
}

QStringList numbers(int from, int to)
{
    // Both ends are included: 1 to 4 gives four entries.
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}

// A cell that does not apply: shrunk by a pixel, filled and crossed.
void crossOut(QPainter &p, const QRect &cell, const QColor &fill)
{
    const QRect r = cell.adjusted(1, 1, -1, -1);
    p.fillRect(r, fill);
    // The pen is put back afterwards, so what the caller draws next keeps its own.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // Each arm reaches a third of the shorter side from the centre: a 30 by 18 cell shrinks to 28
    // by 16, so s is 5 and the cross spans 10 pixels.
    const int s = std::min(r.width(), r.height()) / 3;
    const QPoint c = r.center();
    p.drawLine(c.x() - s, c.y() - s, c.x() + s, c.y() + s);
    p.drawLine(c.x() - s, c.y() + s, c.x() + s, c.y() - s);
    p.restore();
}

void textAt(QPainter &p, const QRect &cell, const QString &text, int dx = 5, int dy = 2)
{
    // Only the left and top edges move in, so the text starts inside the cell while the right edge
    // stays where it was.
    p.drawText(cell.adjusted(dx, dy, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

// The form is the parent and so deletes the page. Controls are looked up by name and skipped when
// the form lacks them; `dm` may be null, which the grid and tab handlers test before they touch a
// dataset.
WirelessPage::WirelessPage(TForm6 *form, TDM *dm) : QObject(form), m_form(form), m_dm(dm)
{
    // Lists of the option panels.
    auto items = [form](QStringView name, const QStringList &list) {
        if (auto *c = form->Control<widgets::DbComboBox>(name))
            c->setItems(list);
    };
    items(ctl::DeviceType1SwitchBox, numbers(0, 32));
    items(ctl::DeviceType3PulsesBox, numbers(1, 4));
    items(ctl::DeviceType5PulsesBox, numbers(1, 4));
    items(ctl::DeviceType6SensitivityBox, numbers(0, 7));
    items(ctl::DeviceType7SensitivityBox, numbers(0, 15));
    // The groups are found by their numbered names, "DBRadioGroup21" to "DBRadioGroup30", so
    // renaming one on the form silently leaves it without items.
    for (int g = 21; g <= 30; ++g)
        if (auto *r = form->Control<widgets::DbRadioGroup>(QStringLiteral("DBRadioGroup%1").arg(g)))
            r->setItems(numbers(1, 4));
    for (QStringView n : {ctl::DeviceType3LedCheck, ctl::DeviceType5LedCheck, ctl::DeviceType6LedCheck})
        if (auto *c = form->Control<widgets::DbCheckBox>(n))
            c->setText(QStringLiteral("LED"));
    // Keys 3 and 4 get the labels of partitions 5 to 8 here: "DBCheckBoxZirel_T3P5" reads "5".
    for (int key = 3; key <= 4; ++key)
        for (int part = 5; part <= 8; ++part)
            if (auto *c = form->Control<widgets::DbCheckBox>(QStringLiteral("DBCheckBoxZirel_T%1P%2").arg(key).arg(part)))
                c->setText(QString::number(part));
    // The remote's panel holds four keys of options: set close, they fit the page's height.
    if (QWidget *remote = form->Control(ctl::RemoteOptionsPanel))
        for (QLayout *l : remote->findChildren<QLayout *>()) {
            l->setContentsMargins(4, 2, 4, 2);
            if (auto *grid = qobject_cast<QGridLayout *>(l))
                grid->setVerticalSpacing(2);
            else
                l->setSpacing(4);
        }
    // At most one repeater relays a device.
    static const QRegularExpression repeater(QStringLiteral("^_Repeater[1-4]$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The boxes are found by the field they are bound to, not by name, so a repeater box in
    // whichever panel of the sheet is included.
    if (QWidget *wireless = form->Control(ctl::WirelessSheet))
        for (widgets::DbCheckBox *c : wireless->findChildren<widgets::DbCheckBox *>())
            if (repeater.match(c->dataField()).hasMatch())
                GridEngine::BindExcluder(c);
    // These lookups store the record's _ID and show its name, unlike the zone links below, whose
    // key is the name itself.
    auto lookup = [form](const QString &name, const char16_t *source) {
        if (auto *l = form->Control<widgets::DbLookupComboBox>(name)) {
            l->setListSource(form->Source(source));
            l->setKeyField(QStringLiteral("_ID"));
            l->setListField(QStringLiteral("_Nome"));
        }
    };
    lookup(ctl::RemoteUserBox.toString(), u"DataSource_Utenti");
    for (int key = 1; key <= 4; ++key)
        lookup(QStringLiteral("DBLookupComboBoxZirel_OutT%1").arg(key), u"DataSource_Uscite");

    // The zone links.
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9}) {
        // One loop serves both radios: 1 to 5 are the 433 MHz inputs, and 7 to 9 become inputs 1
        // to 3 of an 868 MHz device, so 8 is input 2.
        const bool zirel = k >= 7;
        const int input = zirel ? k - 6 : k;
        auto *box = form->Control<widgets::DbLookupComboBox>(zoneLinkBox(zirel, input));
        if (!box)
            continue;
        box->setListSource(form->Source(u"DataSource_ZoneRadio"));
        // Key and shown text are the same field, so two zones of one name cannot be told apart by
        // key; the chosen index settles which was meant.
        box->setKeyField(QStringLiteral("_Nome"));
        box->setListField(QStringLiteral("_Nome"));
        connect(box, &widgets::BoundComboBox::droppedDown, this,
                [this, box, zirel, input] { ZoneLinkDropDown(box, zirel, input); });
        // The index as chosen: once stored, the box shows the first entry of that name.
        connect(box, &QComboBox::activated, this,
                [this, box, zirel, input](int index) { ZoneLinkChosen(box, zirel, input, index); });
        // The box belongs over a cell only while it is in use, so closing the list puts it away
        // even when nothing was chosen.
        connect(box, &widgets::BoundComboBox::closedUp, box, &QWidget::hide);
    }

    if (auto *g = form->Control<widgets::DataGrid>(ctl::Radio433Grid)) {
        g->setOption(widgets::DataGrid::Indicator, false);
        for (int c = 0; c < g->columnCount(); ++c) {
            widgets::GridColumn col = g->gridColumn(c);
            // Names are typed and inputs are chosen through a box; the other columns show values
            // the user does not edit here.
            col.readOnly = !(col.fieldName == QLatin1String("_Nome") || inputOf(col.fieldName) > 0);
            g->setGridColumn(c, col);
        }
        g->setDrawCellHandler([this](widgets::DrawCell &cell) { DBGridWirelessDrawColumnCell(cell); });
        // The level bars' and supervision's texts, written 5 pixels in.
        const QString none = QStringLiteral(" INDISPONIBL");
        const QString noneLevel = QStringLiteral("INDISPONIBL %");
        gridutils::FitColumnToTexts(g, u"_Batt", {none, noneLevel, QStringLiteral("100 %")}, true);
        gridutils::FitColumnToTexts(g, u"_Segnale",
                                    {none, noneLevel, QStringLiteral("Suficiente %"), QStringLiteral("Excelente %")},
                                    true);
        gridutils::FitColumnToTexts(g, u"_Supervisione", {none, QStringLiteral(" No calculado"),
                                                          QStringLiteral(" 253  Min.")}, true);
        connect(g, &widgets::DataGrid::cellClicked, this, &WirelessPage::DBGridWirelessCellClick);
        // Entering a column and moving the current cell lead to the same handler, which can run
        // twice for one move: by the second run the edit is posted and the boxes are hidden.
        connect(g, &widgets::DataGrid::columnEntered, this, [this, g] { currentCellChanged(g, false); });
        connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, g] { currentCellChanged(g, false); });
    }
    // A device is edited on its own: no multi-row choice here.
    if (auto *g = form->Control<widgets::DataGrid>(ctl::Radio433Grid))
        g->setOption(widgets::DataGrid::MultiSelect, false);
    for (const wireless::ZirelSubPage &sub : wireless::ZirelSubPages) {
        auto *g = form->Control<widgets::DataGrid>(sub.grid);
        if (!g)
            continue;
        g->setOption(widgets::DataGrid::MultiSelect, false);
        if (g->columnCount() > 0) {
            widgets::GridColumn col = g->gridColumn(0);
            // The first column of an 868 MHz grid takes no typing; the grid may have no columns,
            // hence the test before it is fetched.
            col.readOnly = true;
            g->setGridColumn(0, col);
        }
        g->setDrawCellHandler([this](widgets::DrawCell &cell) { DBGridWirelessZirelColumnCell(cell); });
        connect(g, &widgets::DataGrid::cellClicked, this, [this, g](int column, int) { DBGridWirelessZirelCellClick(g, column); });
        connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, g] { currentCellChanged(g, true); });
        if (auto *type = form->Control<widgets::DbComboBox>(sub.typeBox)) {
            // A new device type changes which options apply, so the handler renews them and the
            // panel along with it.
            connect(type, &widgets::BoundComboBox::changed, this, &WirelessPage::MultiSelectWirelessZirel);
            connect(type, &widgets::BoundComboBox::closedUp, type, &QWidget::hide);
        }
    }

    if (auto *pages = form->PageControl)
        connect(pages, &QTabWidget::currentChanged, this, [this, pages](int i) {
            if (pages->widget(i) == m_form->Control(ctl::WirelessSheet))
                TabSheet10Show();
        });
    if (auto *pc1 = form->Control<QTabWidget>(ctl::WirelessPages))
        connect(pc1, &QTabWidget::currentChanged, this, [this, pc1](int i) {
            if (pc1->widget(i) == m_form->Control(ctl::Radio868Sheet))
                TabSheet45Show();
            // The panel is cleared last, because setting the filter can move the current device
            // and bring its panel up.
            ShowOptionPanel(0);
        });
    if (auto *pc2 = form->Control<QTabWidget>(ctl::Radio868Pages)) {
        // The new sub-page's filter goes first here too, and then the page starts with no device's
        // options in front.
        connect(pc2, &QTabWidget::currentChanged, this, [this](int i) {
            ZirelSubPageShow(i);
            ShowOptionPanel(0);
        });
    }
    ShowOptionPanel(0);
}

void WirelessPage::TabSheet10Show()
{
    ShowOptionPanel(0);
}

// The sub-pages share one dataset, so showing a page means filtering that dataset down to its
// devices. The index may be -1 when the tab widget has no current page; it is then ignored and the
// earlier filter stays.
void WirelessPage::ZirelSubPageShow(int index)
{
    ds::DataSet *t = m_dm ? m_dm->CDSet_DeviceRadioZirel : nullptr;
    if (!t || index < 0 || index >= int(wireless::ZirelSubPages.size()))
        return;
    const wireless::ZirelSubPage &sub = wireless::ZirelSubPages[size_t(index)];
    t->setFilter(QString::fromUtf16(sub.filter));
    t->setFiltered(true);
    // Fitted once it has its width: a grid first laid out hidden has none.
    if (auto *g = m_form->Control<widgets::DataGrid>(sub.grid))
        gridutils::FixDBGridColumnsWidth(g);
}

// Returning to the sheet leaves the inner tab as it was, so that tab's own signal does not fire
// and the filter has to be set from here.
void WirelessPage::TabSheet45Show()
{
    if (auto *pc2 = m_form->Control<QTabWidget>(ctl::Radio868Pages))
        ZirelSubPageShow(pc2->currentIndex());
}

// Brings the options of a device type to the front; 0 stands for no device.
void WirelessPage::ShowOptionPanel(int type)
{
    const QString front = wireless::OptionPanelOf(type);
    // A repeated call for the panel in front ends here, so moving between devices that share a
    // panel does not go through the controls again.
    if (front == m_inFront)
        return;
    // The panels share the option group; the one in front is the one shown.
    for (int n = 0; n <= 11; ++n)
        if (QWidget *p = m_form->Control(wireless::OptionPanelOf(n)))
            p->setVisible(wireless::OptionPanelOf(n) == front);
    m_inFront = front;
    if (type == 4) {
        // The keys' partitions 5 to 8 only where the model has them.
        if (QWidget *panel = m_form->Control(front))
            for (auto *c : panel->findChildren<widgets::DbCheckBox *>()) {
                // In "_RemCrt_T2P6" the key is at index 9, the P at 10 and the partition last.
                // Partition 6 shows only when the model has at least 8 partitions, while 1 to 4
                // show on every model.
                const QString f = c->dataField();
                if (f.size() == 12 && f.startsWith(QLatin1String("_RemCrt_T")) && f[10] == QLatin1Char('P'))
                    c->setVisible(f.back().digitValue() <= 4 || limitsOf(m_dm).Partitions >= 8);
            }
    }
    // With no device the group has nothing to name, so its caption goes too.
    if (type == 0)
        if (auto *g = m_form->Control<QGroupBox>(ctl::DeviceOptionsGroup))
            g->setTitle(QString());
}

QString WirelessPage::OptionPanelInFront() const
{
    return m_inFront;
}

void WirelessPage::MultiSelectWirelessZirel()
{
    ds::DataSet *t = m_dm ? m_dm->CDSet_DeviceRadioZirel : nullptr;
    if (!t || t->isEmpty())
        return;
    // The callback restores the default options through the data module, which is not null here
    // because the dataset came from it.
    wireless::MultiSelectWirelessZirel(*t, [this] { m_dm->DefaultOpzioniRadioZirel(); });
    // The group's caption names the device as it now is.
    showSelectedDevice(*t);
}

// Shows the options and caption of the dataset's current record, so the caller makes sure the
// dataset is not empty.
void WirelessPage::showSelectedDevice(ds::DataSet &t)
{
    const int type = t.field(u"_Tipo").asInteger();
    // A type that is not valid shows the panel for no device. This has to come before the caption
    // is set, because panel 0 clears the caption.
    ShowOptionPanel(wireless::InvalidZirelType(type) ? 0 : type);
    if (auto *g = m_form->Control<QGroupBox>(ctl::DeviceOptionsGroup))
        g->setTitle(t.field(u"_Nome").asString() + QLatin1String("  ") + QString::number(t.field(u"_ID").asInteger()));
}

// Lays an editor over the cell of the current row in `column`. With no current row the box stays
// as it was.
void WirelessPage::placeBox(widgets::DataGrid *grid, QWidget *box, int column)
{
    const int row = grid->currentRowIndex();
    if (row < 0)
        return;
    const QRect cell = grid->cellRect(column, row);
    // The box becomes a child of the viewport so that it is clipped with the cells. Changing a
    // widget's parent hides it, so show() is needed below even if it was visible.
    box->setParent(grid->viewport());
    // The cell's rectangle is in the grid's coordinates, while the box is placed in the
    // viewport's, which begins below the headers.
    const QPoint at = grid->viewport()->mapFrom(grid, cell.topLeft());
    box->setGeometry(at.x() + 2, at.y() + 2, cell.width(), cell.height());
    box->show();
    box->raise();
}

void WirelessPage::DBGridWirelessCellClick(int column, int)
{
    auto *g = m_form->Control<widgets::DataGrid>(ctl::Radio433Grid);
    ds::DataSet *t = m_dm ? m_dm->CDSet_DeviceRadio : nullptr;
    if (!g || !t || t->isEmpty())
        return;
    const int input = inputOf(g->gridColumn(column).fieldName);
    // The loop goes through all five boxes, so the one placed is the only one left visible. A
    // click outside the input columns gives input 0, which matches none and hides them all.
    for (int k = 1; k <= 5; ++k) {
        QWidget *box = m_form->Control(zoneLinkBox(false, k));
        if (!box)
            continue;
        // An input that the device type does not offer gets no box; its cell is drawn crossed out.
        if (k == input && wireless::InputOffered433(t->field(u"_Tipo").asInteger(), k))
            placeBox(g, box, column);
        else
            box->hide();
    }
}

void WirelessPage::DBGridWirelessZirelCellClick(widgets::DataGrid *grid, int column)
{
    ds::DataSet *t = m_dm ? m_dm->CDSet_DeviceRadioZirel : nullptr;
    if (!t || t->isEmpty())
        return;
    const QString field = grid->gridColumn(column).fieldName;
    const int type = t->field(u"_Tipo").asInteger();
    const int input = inputOf(field);
    // One set of three boxes serves the 868 MHz grids; placeBox moves the box to the grid that was
    // clicked.
    for (int k = 1; k <= 3; ++k) {
        QWidget *box = m_form->Control(zoneLinkBox(true, k));
        if (!box)
            continue;
        if (k == input && wireless::InputOfferedZirel(type, k))
            placeBox(grid, box, column);
        else
            box->hide();
    }
    for (const wireless::ZirelSubPage &sub : wireless::ZirelSubPages) {
        QWidget *box = m_form->Control(sub.typeBox);
        if (!box)
            continue;
        // Each sub-page names its own type box, so the grid is compared as well as the column: a
        // click in one grid must not open the box of another.
        if (field == QLatin1String("_NomeDevice") && m_form->Control(sub.grid) == grid)
            placeBox(grid, box, column);
        else
            box->hide();
    }
}

void WirelessPage::currentCellChanged(widgets::DataGrid *grid, bool zirel)
{
    // The dataset is taken from the grid, which lets one handler serve both radios.
    ds::DataSet *t = grid->dataSet();
    if (!t || t->isEmpty())
        return;
    const int column = grid->selectedColumn();
    const QString field = column >= 0 ? grid->gridColumn(column).fieldName : QString();
    const int type = t->field(u"_Tipo").asInteger();
    // Leaving a name typed on the 433 MHz grid posts it; _ID is never renumbered.
    if (!zirel && field != QLatin1String("_Nome") && t->state() == ds::State::Edit)
        t->post();
    // A row of type 0 holds no device and takes no typing. Names can be typed in both kinds of
    // grid, the radio's _ID_Radio only in the 868 MHz ones.
    const bool typing = type != 0
        && (field == QLatin1String("_Nome") || (zirel && field == QLatin1String("_ID_Radio")));
    grid->setOption(widgets::DataGrid::Editing, typing);
    if (zirel)
        showSelectedDevice(*t);
    // Boxes of other columns go away.
    const int input = inputOf(field);
    // The box of the current input is spared, since a click on that cell may just have placed it.
    for (int k = 1; k <= (zirel ? 3 : 5); ++k)
        if (QWidget *box = m_form->Control(zoneLinkBox(zirel, k)))
            if (k != input)
                box->hide();
    // Type boxes exist for 868 MHz devices alone, and stay up only while the current cell is in
    // the device-name column.
    if (zirel && field != QLatin1String("_NomeDevice"))
        for (const wireless::ZirelSubPage &sub : wireless::ZirelSubPages)
            if (QWidget *box = m_form->Control(sub.typeBox))
                box->hide();
}

void WirelessPage::ZoneLinkDropDown(widgets::DbLookupComboBox *box, bool zirel, int input)
{
    ds::DataSet *devices = zirel ? m_dm->CDSet_DeviceRadioZirel : m_dm->CDSet_DeviceRadio;
    const int type = devices->field(u"_Tipo").asInteger();
    // The input's name depends on the type as well as the number, so it is worked out at each
    // drop-down from the current device.
    const QString name = zirel ? wireless::InputNameZirel(type, input) : wireless::InputName433(type, input);
    wireless::RebuildZoneLinkNames(*m_dm->CDSet_Ingressi, *m_dm->CDSet_ZoneRadio, name);
    // The width is fitted after the rebuild, because it has to suit the new names.
    gridutils::ComboBox_AutoWidth(box);
}

void WirelessPage::ZoneLinkChosen(widgets::DbLookupComboBox *box, bool zirel, int input, int index)
{
    ds::DataSet *devices = zirel ? m_dm->CDSet_DeviceRadioZirel : m_dm->CDSet_DeviceRadio;
    ds::DataSet *list = m_dm->CDSet_ZoneRadio;
    // The index counts rows of the list as last rebuilt; one outside it stores nothing.
    if (index < 0 || index >= list->rowCount())
        return;
    // The zone is the chosen row's, not the first row of that name.
    const int zone = list->valueAt(index, list->fieldIndex(u"_ID")).toInt();
    wireless::ZoneLinkChosen(*devices, input, zone);
    box->hide();
}

void WirelessPage::DBGridWirelessDrawColumnCell(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (!cell.gridColumn)
        return;
    QPainter &p = *cell.painter;
    const QString field = cell.gridColumn->fieldName;
    const int type = cell.value(u"_Tipo").toInt();
    const int input = inputOf(field);
    const int value = cell.raw.toInt();
    // Font and pen change from column to column; saving them here keeps one cell's settings out of
    // the next.
    p.save();
    if (field == QLatin1String("_Nome") || input > 0) {
        QFont f = cell.font;
        f.setBold(true);
        p.setFont(f);
        gridutils::DrawButtonFace(p, cell.rect, false);
        p.setPen(Qt::black);
        textAt(p, cell.rect, cell.text);
    } else if (field == QLatin1String("_ExpNum")) {
        // This grid's rows are counted from 0 and the rule's devices from 1, hence the + 1.
        p.fillRect(cell.rect, wireless::FirstExpansion(cell.row + 1, limitsOf(m_dm).RadioDevices) ? ActiveCaptionGradient : InactiveCaptionGradient);
        p.setPen(Qt::black);
        textAt(p, cell.rect, cell.text);
    } else if (field == QLatin1String("_Batt") || field == QLatin1String("_Segnale")) {
        // The rules decide between a bar and plain text from the type and the value together, so a
        // device without a reading gets words instead of a level.
        const wireless::LevelCell l =
            field == QLatin1String("_Batt") ? wireless::BatteryCell(type, value) : wireless::SignalCell(type, value);
        if (l.bar) {
            PaintLevelBar(p, cell.rect, cell.font, l.text, l.level);
        } else {
            p.fillRect(cell.rect, cell.background);
            p.setPen(Qt::black);
            textAt(p, cell.rect, l.text);
        }
    } else if (field == QLatin1String("_Supervisione")) {
        p.fillRect(cell.rect, cell.background);
        p.setPen(Qt::black);
        textAt(p, cell.rect, wireless::SupervisionText(value));
    }
    // The cross comes last because it fills the cell first and so covers the text drawn above.
    if (input > 0 && !wireless::InputOffered433(type, input))
        crossOut(p, cell.rect, cell.background);
    p.restore();
}

// Paints an 868 MHz cell: first the column's own look, then the cross over cells that do not apply
// to the device type.
void WirelessPage::DBGridWirelessZirelColumnCell(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (!cell.gridColumn)
        return;
    QPainter &p = *cell.painter;
    const QString field = cell.gridColumn->fieldName;
    const int type = cell.value(u"_Tipo").toInt();
    p.save();
    if (field == QLatin1String("_Nome") || field == QLatin1String("_NomeDevice")) {
        gridutils::DrawButtonFace(p, cell.rect, field == QLatin1String("_NomeDevice"));
        p.setPen(Qt::black);
        textAt(p, cell.rect, cell.text);
    } else if (field == QLatin1String("_ExpNum")) {
        // The _ID is used, not the row, because the filter leaves out devices and a row's position
        // no longer tells the device number.
        p.fillRect(cell.rect, wireless::FirstExpansion(cell.value(u"_ID").toInt(), limitsOf(m_dm).RadioDevicesZirel) ? ActiveCaptionGradient
                                                                                          : InactiveCaptionGradient);
        p.setPen(Qt::black);
        textAt(p, cell.rect, cell.text, 0, 0);
    }
    // The _ID_Radio column is passed to the crossing rule as input 0, so one call covers it and
    // inputs 1 to 3.
    const int input = field == QLatin1String("_ID_Radio") ? 0 : inputOf(field);
    // Inputs above 3 are left alone, as an 868 MHz device has three at most. The cross stands on
    // blue when the type is not valid, and on the row's own background otherwise.
    if ((input > 0 || field == QLatin1String("_ID_Radio")) && input <= 3 && wireless::CrossedZirel(type, input))
        crossOut(p, cell.rect, wireless::InvalidZirelType(type) ? QColor(0, 0, 255) : cell.background);
    p.restore();
}
