/*
 * Sets up the zone page's grids and paints their cells, with a panel that pictures the wiring of
 * the selected zone. Attach comes first: it stores the form, looks up the panel's controls and
 * hands the grid engine the lists, editor rules, filters and painters that call back into this
 * page later. Painting also drives the panel, since paintZones calls ShowWiring for a selected
 * cell. Lookups of other records go through a clone, so the current zone stays where the user left
 * it. The words grid is apart: its typing is switched on or off as the selection moves.
 */
#include "windows/editor/ZonePage.h"

#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/ZoneRules.h"
#include "windows/shell/ShellDialogs.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int ZonePageIndex = 1;
constexpr QStringView ZoneGrids[] = {ctl::ZoneWordsGrid, ctl::ZoneFunctionsGrid, ctl::ZonePhonesGrid,
                                     ctl::ZonePartitionsGrid};
// Check boxes that paintZones draws as enabled for any zone, unlike the partition boxes, which
// depend on _EnablePzX.
constexpr const char16_t *CheckFields[] = {u"_Test", u"_BloccoEx", u"_AutoEx", u"_BuzzTast", u"_Reinclusion"};

// The wiring pictures are drawn on a 170 x 90 plan at this scale.
constexpr int WiringScale = 2;
// Where the terminal labels sit over the wiring picture (Label_Z .. Label_Z3), on the plan.
constexpr QPoint LabelSpots[4] = {{8, 6}, {60, 6}, {112, 6}, {112, 62}};

// Keys that move the focus or only modify: they leave the adaptation editor's list alone.
bool movesFocusOrModifies(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Shift
           || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The partition number in a field name: "_Pz6" gives 6 and "_Nome" gives 0. A fourth character
// that is no digit gives -1, so callers test for more than 0.
int partitionOf(QStringView field)
{
    if (field.size() == 4 && field.startsWith(u"_Pz"))
        return field.back().digitValue();
    return 0;
}

// Board types with partitions 1 to 4 only. Both the check filter in Attach and the painting rely
// on this test, so a box that is not drawn cannot be ticked either.
bool boardOfFour(int type) { return type == 1 || type == 2 || type == 4 || type == 5; }

int panelType(const TForm6 &w) { return w.DataModule() ? w.DataModule()->GetSystemType() : 0; }

} // namespace

// Draws a 16 x 16 badge afresh at each call, with a letter for the known icons and the number
// itself for others. It needs a running GUI application, as pixmaps do.
QPixmap EditorIcon(int n)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill;
    QString glyph;
    switch (n) {
    case zonerules::IconExpansionOn: fill = QColor(0x2E, 0x9E, 0x3A); glyph = QStringLiteral("E"); break;
    case zonerules::IconExpansionOff: fill = QColor(0xA0, 0xA0, 0xA0); glyph = QStringLiteral("E"); break;
    case zonerules::IconBoard: fill = QColor(0x2F, 0x6F, 0xC8); glyph = QStringLiteral("Z"); break;
    case zonerules::IconOutputBoard: fill = QColor(0xD0, 0x7A, 0x1E); glyph = QStringLiteral("S"); break;
    case zonerules::IconWireless: fill = QColor(0x7B, 0x3F, 0xB5); glyph = QStringLiteral("R"); break;
    case zonerules::IconKeypadKey: fill = QColor(0xC8, 0x2F, 0x2F); glyph = QStringLiteral("T"); break;
    default: fill = QColor(0x60, 0x60, 0x60); glyph = QString::number(n); break;
    }
    p.setBrush(fill);
    p.setPen(fill.darker(140));
    // The half-pixel offset centres the one-pixel outline on the pixel grid, which keeps it sharp
    // under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return pm;
}

QPixmap WiringBitmap(int i)
{
    // A terminal strip with the wiring's resistors: one per terminal the wiring uses.
    QPixmap pm(170 * WiringScale, 90 * WiringScale);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are those of the 170 x 90 plan; the pixmap itself is 340 x 180.
    p.scale(WiringScale, WiringScale);
    p.setPen(QPen(Qt::black, 1));
    // The index in the wiring list decides the picture: 0 lights no terminal, 1 to 15 one, 16 to
    // 21 two, and 22 upwards three. A change in the order of that list shifts these ranges.
    const int terminals = i >= 22 ? 3 : i >= 16 ? 2 : i >= 1 ? 1 : 0;
    for (int t = 0; t < 3; ++t) {
        const QRect screw(10 + t * 52, 24, 26, 18);
        p.setBrush(t < terminals ? QColor(0xE8, 0xC8, 0x60) : QColor(0xDD, 0xDD, 0xDD));
        p.drawRect(screw);
        p.drawLine(screw.center().x() - 5, screw.center().y(), screw.center().x() + 5, screw.center().y());
    }
    // The resistor count has ranges of its own: index 12 draws two resistors under a single lit
    // terminal, and index 15 draws three.
    const int resistors = i >= 4 && i <= 10 ? 1 : i >= 11 && i <= 14 ? 2 : i == 15 ? 3 : i >= 16 ? 2 : 0;
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < resistors; ++r) {
        const int x = 18 + r * 40;
        p.drawLine(x, 42, x, 56);
        p.drawRect(x - 5, 56, 10, 14);
        p.drawLine(x, 70, x, 80);
    }
    // These two have a lit terminal but no resistor, so a bent line from the first terminal tells
    // them from index 1.
    if (i == 2 || i == 3) {
        p.drawLine(23, 42, 23, 62);
        p.drawLine(23, 62, 40, 54);
    }
    p.drawText(QRect(0, 74, 166, 16), Qt::AlignRight | Qt::AlignVCenter, zonerules::WiringPicture(i));
    return pm;
}

// Reads one field of record rec, counted from 1, without moving the table's current row. A null or
// closed table, or a record outside it, gives an empty string, so callers need no test of their
// own.
QString RecordText(ds::DataSet *t, int rec, bool withWords, QStringView field)
{
    if (!t || !t->isActive())
        return {};
    std::unique_ptr<ds::DataSet> look = t->clone();
    if (rec < 1 || rec > look->recordCount())
        return {};
    look->setRecNo(rec);
    const QString text = look->fieldByName(field).asString();
    return withWords ? text + QLatin1Char(' ') + zonerules::RecordWords(*t, rec) : text;
}

void SetPhoneTitle(const TDM *dm, widgets::DrawCell &cell, int k)
{
    const QString phone = gridutils::GetNameTable(dm ? dm->CDSet_Phone : nullptr, u"_Nome", k);
    widgets::DataGrid *g = cell.grid();
    // This runs while a cell is being painted, so the column is written only when the phone's name
    // has changed; repeated paints leave it alone.
    if (g->gridColumn(cell.column).title != phone) {
        widgets::GridColumn col = g->gridColumn(cell.column);
        col.title = phone;
        g->setGridColumn(cell.column, col);
    }
}

// The zone's name and its four message words in one line. Empty words still add their separating
// space, so a name without words ends in four spaces.
QString NameWithWords(const widgets::DrawCell &cell)
{
    QStringList parts{cell.value(u"_Nome").toString()};
    for (const char16_t *m : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
        parts << cell.value(m).toString();
    return parts.join(QLatin1Char(' '));
}

// Paints the message words, not the name, with the icon in front. The text starts 32 pixels in
// even when icon is negative and none is drawn, so the words line up down the column.
void PaintNameCell(widgets::DrawCell &cell, int icon)
{
    QPainter &p = *cell.painter;
    p.fillRect(cell.rect, cell.background.isValid() ? cell.background : QColor(Qt::white));
    QStringList words;
    for (const char16_t *m : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
        words << cell.value(m).toString();
    p.save();
    p.setPen(cell.foreground.isValid() ? cell.foreground : QColor(Qt::black));
    p.setFont(cell.font);
    p.drawText(cell.rect.adjusted(32, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, words.join(QLatin1Char(' ')));
    p.restore();
    if (icon >= 0) {
        // The icon is a square as high as the row, so a row taller than 32 pixels would push it
        // under the words.
        const int side = cell.rect.height();
        p.drawPixmap(QRect(cell.rect.left(), cell.rect.top(), side, side), EditorIcon(icon));
    }
}

ZonePage::ZonePage() : PageBehaviour(ZonePageIndex) {}

void ZonePage::Attach(TForm6 &w)
{
    m_form = &w;
    GridEngine *engine = w.Engine();
    TDM *dm = w.DataModule();
    // Leaving here means no painter or rule is installed; the callbacks below rely on both objects
    // being present.
    if (!engine || !dm)
        return;
    engine->SetRowNumberRule(ctl::ZoneWordsGrid);
    engine->SetRowNumberRule(ctl::ZoneFunctionsGrid);

    // The wiring panel beside the function and wiring grid: the picture with the
    // terminal labels laid over it, in a panel that collapses to its title.
    m_group = w.Control(ctl::WiringPanelGroup);
    m_panel = w.Control<QGroupBox>(ctl::WiringPanel);
    m_picture = w.Control<QLabel>(ctl::WiringPicture);
    static constexpr QStringView names[] = {ctl::WiringLabel0, ctl::WiringLabel1, ctl::WiringLabel2, ctl::WiringLabel3};
    for (int k = 0; k < 4; ++k)
        m_labels[k] = w.Control<QLabel>(names[k]);
    // The panel is set up only if its group, panel, picture and four labels were all found,
    // because the functions that use them later do not test each one.
    const bool labelled = std::all_of(std::begin(m_labels), std::end(m_labels), [](QLabel *l) { return l; });
    if (m_group && m_panel && m_picture && labelled) {
        m_picture->setFixedSize(WiringBitmap(0).size());
        for (int k = 0; k < 4; ++k) {
            // The spots are on the plan and must grow with the picture: the third label, at 112,
            // 6, goes to 224, 12.
            m_labels[k]->move(LabelSpots[k] * WiringScale);
            m_labels[k]->setStyleSheet(QStringLiteral("color: #B00000; font-weight: bold;"));
            m_labels[k]->hide();
        }
        // The panel fills its group; the group's height says open or folded.
        if (auto *box = qobject_cast<QBoxLayout *>(m_group->layout())) {
            // Counting down keeps the remaining indexes valid as items are taken out. takeAt hands
            // over ownership, so the spacer is deleted here.
            for (int i = box->count() - 1; i >= 0; --i)
                if (box->itemAt(i)->spacerItem())
                    delete box->takeAt(i);
            box->setStretchFactor(m_panel, 1);
        }
        // Spare width goes to the grid beside it.
        if (auto *split = w.Control<QSplitter>(ctl::ZoneFunctionsSplitter))
            if (QWidget *grid = w.Control(ctl::ZoneFunctionsGrid); grid && split->indexOf(grid) >= 0)
                split->setStretchFactor(split->indexOf(grid), 1);
        m_panel->setCheckable(true);
        m_panel->setChecked(true);
        // The connection ends with the panel, but the lambda also uses this page, which must
        // therefore live as long as the panel does.
        QObject::connect(m_panel, &QGroupBox::toggled, m_panel, [this](bool expanded) {
            if (expanded)
                CategoryPanel1Expand();
            else
                CategoryPanel1Collapse();
        });
        // The box was checked before the connection was made, so no signal has set the height yet
        // and it is set by hand.
        CategoryPanel1Expand();
        ShowWiring(0);
    } else {
        // A null panel is the sign ShowWiring tests, so painting can go on calling it on a form
        // without the full set of controls.
        m_group = nullptr;
        m_panel = nullptr;
    }

    // The list is built when the engine asks for it, because the wirings on offer depend on the
    // current zone, the board type and the expansion state at that moment. Fields without a list
    // of their own get an empty one.
    engine->SetItemSource(ctl::ZoneFunctionEditor, [this](QStringView field) -> QStringList {
        TDM *data = m_form->DataModule();
        if (field.compare(u"_TipoIngresso", Qt::CaseInsensitive) == 0) {
            ds::DataSet &zones = *data->CDSet_Ingressi;
            return zonerules::WiringItems(zones, zones.recNo(), data->GetSystemType(),
                                          m_form->Engine()->Rules().ExpInActive());
        }
        const PickList *list = zonerules::ZoneEditorList(field);
        return list ? list->Items() : QStringList();
    });
    // The zone's user: a lookup of the users' names that opens its list at a width of
    // its own and hides as the list closes; a choice made while the zones are being
    // edited goes to every selected zone.
    if (auto *lookup = qobject_cast<widgets::DbLookupComboBox *>(engine->Editor(ctl::ZoneUserEditor))) {
        QObject::connect(lookup, &widgets::BoundComboBox::closedUp, lookup, &QWidget::hide);
        if (dm->dataSource(model::TableId::Utenti)) {
            // The users' data source is borrowed from the first grid that shows it. If no grid
            // does, the list source is left unset.
            for (const widgets::DataGrid *g : w.Grids())
                if (g->dataSource() && g->dataSource()->objectName() == u"DataSource_Utenti") {
                    lookup->setListSource(g->dataSource());
                    break;
                }
            // Key and shown text are the same field, so the zone holds the user's name and not a
            // number.
            lookup->setKeyField(QStringLiteral("_Nome"));
            lookup->setListField(QStringLiteral("_Nome"));
        }
        GridEngine::EditorRules rules;
        // A change that comes while the zones are not being edited writes nothing and just hides
        // the box.
        rules.changed = [engine, lookup](gridrules::EditorBox &box) {
            if (lookup->dataSource() && lookup->dataSource()->isEditing())
                engine->Rules().MultiLookUpComboBox(box, ctl::ZonePartitionsGrid);
            else
                box.Hide();
        };
        // The width is worked out at each opening, as the box may have been resized since the last
        // one.
        rules.droppedDown = [lookup] {
            lookup->view()->setMinimumWidth(zonerules::LinkUserListWidth(lookup->width()));
        };
        engine->SetEditorRules(ctl::ZoneUserEditor, std::move(rules));
    }
    // The adaptation editor: any key opens its list, Enter stores and spreads the value
    // shown, and leaving the box stores it as the mouse leaving does.
    if (widgets::BoundComboBox *adaptation = engine->Editor(ctl::ZoneAdaptationEditor)) {
        GridEngine::EditorRules rules;
        rules.exited = [engine](gridrules::EditorBox &box) { engine->Rules().LeaveBox(box); };
        rules.keyPressed = [engine, adaptation](gridrules::EditorBox &box, int key) {
            // Enter is tested before the list rule below, otherwise it would open a closed list
            // instead of storing the value.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                engine->Rules().CommitAdaptation(box);
                return true;
            }
            // Once the list is open, keys go on to their normal handling, so arrows and letters
            // can move within it.
            if (!box.ListOpen() && !movesFocusOrModifies(key)) {
                adaptation->showPopup();
                return true;
            }
            return false;
        };
        engine->SetEditorRules(ctl::ZoneAdaptationEditor, std::move(rules));
    }
    // The linked user is looked up only for a zone whose function takes partitions.
    engine->SetPlaceFilter(ctl::ZoneUserEditor, [dm](int, int) {
        // The cell passed in is ignored: the answer comes from the current zone record, which has
        // to be the row being clicked.
        return dm->CDSet_Ingressi->fieldByName(u"_EnablePzX").asBoolean();
    });
    for (int k = 1; k <= 8; ++k) {
        const QString pz = QStringLiteral("_Pz%1").arg(k);
        engine->SetCheckControl(ctl::ZonePartitionsGrid, pz, u"_EnablePzX");
        // A box can be ticked when the zone takes partitions and the board has that partition. On
        // board type 2, _Pz4 follows _EnablePzX while _Pz5 is refused whatever the zone says.
        engine->SetCheckFilter(ctl::ZonePartitionsGrid, pz, [this, k](int, int) {
            const TDM *data = m_form->DataModule();
            return data->CDSet_Ingressi->fieldByName(u"_EnablePzX").asBoolean()
                   && !(k > 4 && boardOfFour(data->GetSystemType()));
        });
    }
    // The four grids share one painter, which tells them apart by object name.
    for (QStringView g : ZoneGrids)
        engine->SetCellPainter(g, [this](widgets::DrawCell &cell) { paintZones(cell); });
    engine->SetCellPainter(ctl::ZoneAdaptationGrid, [dm](widgets::DrawCell &cell) {
        gridutils::ColoraGriglia(cell);
        if (!cell.gridColumn || !cell.painter)
            return;
        QPainter &p = *cell.painter;
        if (cell.gridColumn->fieldName == u"_Adattamento") {
            celllooks::ButtonFace(cell, cell.text);
        } else if (cell.gridColumn->fieldName == u"_Nome") {
            p.fillRect(cell.rect, cell.background);
            p.setPen(cell.foreground);
            p.drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       zonerules::AdaptationName(cell.value(u"_Nome").toString(), *dm->CDSet_Ingressi,
                                                 cell.row + 1));
        }
    });

    if (auto *words = w.Control<widgets::DataGrid>(ctl::MessageWordsGrid)) {
        // A word fills its field in capitals; its column shows the longest whole.
        const int column = words->columnOfField(u"_Messaggio");
        if (const ds::Field *f = column >= 0 ? words->columnField(column) : nullptr; f && f->size() > 0) {
            widgets::GridColumn col = words->gridColumn(column);
            // W is about the widest capital, so a field of 16 characters gets the width of 16 of
            // them plus 12 pixels. max keeps a column that is already wider.
            col.width = std::max(col.width, words->fontMetrics().horizontalAdvance(QString(f->size(), u'W')) + 12);
            words->setGridColumn(column, col);
        }
        // The handler already on the grid is captured and run first; replacing it outright would
        // lose its painting.
        words->setDrawCellHandler([this, base = words->drawCellHandler()](widgets::DrawCell &cell) {
            if (base)
                base(cell);
            paintWords(cell);
        });
        // Moving to another row and moving to another column are reported by different signals,
        // and either can change whether typing is allowed.
        QObject::connect(words->selectionModel(), &QItemSelectionModel::currentChanged, words, [this] { wordEntered(); });
        QObject::connect(words, &widgets::DataGrid::columnEntered, words, [this] { wordEntered(); });
    }
}

// Paints in layers, with later steps covering earlier ones: base colours, button face, check
// boxes, then the special cells. The order matters, since a button face drawn last would hide the
// boxes. The grid's object name and the column's field name choose the steps.
void ZonePage::paintZones(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (!cell.gridColumn || !cell.painter)
        return;
    const QString grid = cell.grid()->objectName();
    const QString field = cell.gridColumn->fieldName;
    const int type = panelType(*m_form);
    const int zone = cell.row + 1;
    QPainter &p = *cell.painter;
    const int partition = partitionOf(field);
    // A partition the board lacks has no box and no value to show: a bare face.
    const bool absent = partition > 4 && boardOfFour(type);
    if (grid != ctl::ZoneWordsGrid && cell.column >= 2)
        celllooks::ButtonFace(cell, absent ? QString() : cell.text);
    const bool open = !gridutils::TableOpening(cell.grid());
    if (open && (grid == ctl::ZoneFunctionsGrid || grid == ctl::ZonePartitionsGrid)) {
        for (const char16_t *f : CheckFields)
            if (field == f)
                gridutils::DrawCheckBoxes(cell, true);
        // The box is drawn even for a zone that takes no partitions, but then as disabled. For a
        // partition the board lacks there is no box at all.
        if (partition > 0 && !absent)
            gridutils::DrawCheckBoxes(cell, cell.value(u"_EnablePzX").toBool());
    }
    // Without partitions the linked user has no use, so the cell takes the plain button colour.
    // This matches the place filter that keeps the user editor away from such a zone.
    if (grid == ctl::ZonePartitionsGrid && field == u"_LinkUser" && !cell.value(u"_EnablePzX").toBool()) {
        p.fillRect(cell.rect, cell.grid()->palette().color(QPalette::Button));
        p.setPen(Qt::black);
        p.drawText(cell.rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.text);
    }
    // The last character of the field name is the phone's number: "_TipoChiamataTel3" takes its
    // title from phone 3.
    if (grid == ctl::ZonePhonesGrid && field.startsWith(u"_TipoChiamataTel"))
        SetPhoneTitle(m_form->DataModule(), cell, field.back().digitValue());
    if ((grid == ctl::ZonePartitionsGrid || grid == ctl::ZonePhonesGrid) && field == u"_Nome") {
        p.fillRect(cell.rect, cell.background);
        p.setPen(cell.foreground);
        p.drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, NameWithWords(cell));
    }
    TDM *dm = m_form->DataModule();
    if (grid == ctl::ZoneFunctionsGrid && field == u"_TipoIngresso"
        && zonerules::TwinsShown(type, dm->CDSet_ExpIngressi, dm->SystemLimits)) {
        const int wiring = model::Vocabulary::Get().InputTypeList.IndexOf(cell.text);
        // An empty result means the zone has no twin colour, and the button face painted earlier
        // stays.
        if (auto colour = zonerules::TwinColour(type, zone, wiring)) {
            p.fillRect(cell.rect, widgets::Colors::fromBgr(*colour));
            p.setPen(Qt::black);
            p.drawText(cell.rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.text);
        }
    }
    if (open && grid == ctl::ZoneFunctionsGrid && field == u"_Nome") {
        const QString name = cell.value(u"_Nome").toString();
        const int key = zonerules::GetM1M2Key(*dm->CDSet_Tastiere, name);
        PaintNameCell(cell, zonerules::ZoneIcon(cell.value(u"_TipoIngresso").toString(), key, zone,
                                                dm->CDSet_ExpIngressi, dm->SystemLimits));
    }
    // Painting the selected cell is what keeps the wiring panel on the right zone, so no separate
    // row signal is needed. Column 0 is left out. If several rows are selected, the last one
    // painted with a known wiring is shown.
    if (cell.column > 0 && cell.has(widgets::CellState::Selected))
        ShowWiring(zone);
}

// Folding fixes the height of the group, not of the panel, because the panel fills the group. This
// and CategoryPanel1Expand are called only after Attach has found all the controls, so neither
// pointer is tested.
void ZonePage::CategoryPanel1Collapse()
{
    m_picture->hide();
    m_group->setFixedHeight(zonerules::WiringPanelHeight(false));
}

void ZonePage::CategoryPanel1Expand()
{
    m_picture->show();
    m_group->setFixedHeight(zonerules::WiringPanelHeight(true));
}

// Shows the wiring picture, title and terminal labels of a zone, counted from 1. It is called from
// painting, so it reads through a clone: moving the real table there would change the user's
// current row.
void ZonePage::ShowWiring(int zone)
{
    if (!m_panel || !m_form->DataModule())
        return;
    ds::DataSet &zones = *m_form->DataModule()->CDSet_Ingressi;
    std::unique_ptr<ds::DataSet> look = zones.clone();
    // Attach passes 0 to start with the blank picture. The title and labels are left as they were.
    if (zone < 1 || zone > look->recordCount()) {
        m_picture->setPixmap(WiringBitmap(0));
        return;
    }
    look->setRecNo(zone);
    const int i = model::Vocabulary::Get().InputTypeList.IndexOf(look->fieldByName(u"_TipoIngresso").asString());
    // A wiring text that is not in the list leaves the whole panel showing the previous zone.
    if (i < 0)
        return;
    m_picture->setPixmap(WiringBitmap(i));
    QStringList title{look->fieldByName(u"_Nome").asString()};
    for (const char16_t *m : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
        title << look->fieldByName(m).asString();
    m_panel->setTitle(title.join(QStringLiteral("  ")));
    const zonerules::WiringLabels labels = zonerules::WiringLabelsFor(
        i, zone, m_form->Engine()->Rules().ExpInActive(), m_form->DataModule()->SystemLimits.ZonesPerPartition);
    for (int k = 0; k < 4; ++k) {
        m_labels[k]->setText(labels[size_t(k)]);
        // The labels were placed by hand, outside any layout, so each must be resized to its new
        // text or a longer one would be cut off.
        m_labels[k]->adjustSize();
        m_labels[k]->setVisible(!labels[size_t(k)].isEmpty());
    }
}

void ZonePage::paintWords(widgets::DrawCell &cell)
{
    if (!cell.gridColumn || cell.gridColumn->fieldName != u"_Messaggio" || !cell.painter)
        return;
    celllooks::ButtonFace(cell, cell.text);
    // A normal word keeps the button face just painted. The other two set a background and draw
    // the cell again, and the colour must be set first because drawDefault is what paints it.
    switch (zonerules::WordShadeOf(panelType(*m_form), cell.value(u"_ID").toInt())) {
    case zonerules::WordShade::Locked:
        cell.background = widgets::Colors::fromBgr(zonerules::LockedWordColour);
        cell.drawDefault();
        break;
    case zonerules::WordShade::Reserved:
        cell.background = cell.grid()->palette().color(QPalette::Disabled, QPalette::Text);
        cell.drawDefault();
        break;
    case zonerules::WordShade::Normal: break;
    }
}

// Decides whether the current cell of the words grid can be typed in. Editing is an option of the
// whole grid and not of a cell, so it is worked out again at each move; otherwise a permission
// given for one word would carry over to the next.
void ZonePage::wordEntered()
{
    auto *g = m_form->Control<widgets::DataGrid>(ctl::MessageWordsGrid);
    ds::DataSet *t = g ? g->dataSet() : nullptr;
    if (!t || !t->isActive() || t->isEmpty())
        return;
    const int column = g->selectedColumn();
    const bool onWord = column >= 0 && g->gridColumn(column).fieldName == u"_Messaggio";
    const bool now = g->testOption(widgets::DataGrid::Editing);
    // Outside the word column the test stops at onWord and typing goes off. Inside it, the board
    // type, the word's _ID and the present setting decide.
    const bool typing = onWord && zonerules::WordEditable(panelType(*m_form), t->fieldByName(u"_ID").asInteger(), now);
    g->setOption(widgets::DataGrid::Editing, typing);
}
