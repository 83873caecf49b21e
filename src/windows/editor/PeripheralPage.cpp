#include "windows/editor/PeripheralPage.h"

#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DrawCell.h"
#include "windows/editor/CellLooks.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/KeypadKeys.h"
#include "windows/editor/PeripheralRules.h"
#include "windows/editor/TForm6.h"

#include <QAbstractItemDelegate>
#include <QChildEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSplitter>
#include <QStyle>


namespace {

constexpr int PeripheralPageIndex = 3;
// Room beside an LED row's name, as the grid's own text margins leave it.
constexpr int LedNameMargin = 8;
constexpr QStringView ExpGrids[] = {ctl::InputExpandersGrid, ctl::OutputExpandersGrid, ctl::RadioExpandersGrid,
                                    ctl::GsmModulesGrid, ctl::IpModulesGrid, ctl::KeypadsGrid, ctl::ReadersGrid,
                                    ctl::ReaderLedsGrid};
constexpr QStringView RadioIdGrids[] = {ctl::RemotesGrid, ctl::SirensGrid, ctl::RadioDevicesGrid, ctl::RadioKeypadsGrid,
                                        ctl::RepeatersGrid};
// The zone grids follow the input expansions' enabling.
constexpr QStringView ZoneGrids[] = {ctl::ZoneWordsGrid, ctl::ZoneFunctionsGrid, ctl::ZonePhonesGrid,
                                     ctl::ZonePartitionsGrid, ctl::ZoneAdaptationGrid};

bool isKeyField(QStringView f)
{
    return f.compare(u"_M1", Qt::CaseInsensitive) == 0 || f.compare(u"_M2", Qt::CaseInsensitive) == 0;
}

// Nine characters are the eight of "_Scenary" and one digit, so "_Scenary4" passes while
// "_Scenary5" and "_Scenary10" do not.
bool isScenario(QStringView f)
{
    return f.size() == 9 && f.startsWith(u"_Scenary", Qt::CaseInsensitive) && f.back() >= u'1' && f.back() <= u'4';
}

// Gives an empty name when no column is selected, which matches none of the fields it is compared
// with.
QString focusedField(const widgets::DataGrid *g)
{
    const int column = g->selectedColumn();
    return column >= 0 ? g->gridColumn(column).fieldName : QString();
}

// The width a grid needs to show every column at its least width, without scrolling.
int leastWidth(const widgets::DataGrid *g)
{
    // A positive tag counts as a column's least width, otherwise its present width does, with one
    // pixel more per visible column. Columns of tag 40 and of tag 0 with width 60 add 41 + 61 =
    // 102 to the frame and the indicator.
    int sum = 2 * g->frameWidth() + (g->testOption(widgets::DataGrid::Indicator) ? widgets::DataGrid::kIndicatorWidth : 0);
    for (int c = 0; c < g->columnCount(); ++c) {
        const widgets::GridColumn col = g->gridColumn(c);
        if (col.visible)
            sum += (col.tag > 0 ? col.tag : col.width) + 1;
    }
    return sum;
}

// The radio identifier is typed as hexadecimal digits; Enter posts what was typed.
class RadioIdKeys : public QObject {
public:
    // The grid is the parent, so the filter lives as long as the grid does. It watches the grid
    // for keys pressed with no editor open, and the viewport to catch the editors as they are
    // created.
    explicit RadioIdKeys(widgets::DataGrid *grid) : QObject(grid), m_grid(grid)
    {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == m_grid->viewport()) {
            // The grid's cell editors are children of its viewport.
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
            return false;
        }
        // Qt runs the filter installed last first, and installing one again moves it to the front.
        // The delegate adds its own after the editor has become a child of the viewport, so the
        // place is taken back when the editor gets the focus.
        if (event->type() == QEvent::FocusIn && watched != m_grid) {
            // Ahead of the delegate's own filter, which takes Enter to close the editor.
            watched->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::KeyPress || focusedField(m_grid) != u"_ID_Radio")
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys pressed on the grid itself go on with a null editor; keys from a watched object
        // that is neither the grid nor a line edit are let through.
        QWidget *editor = watched == m_grid ? nullptr : qobject_cast<QLineEdit *>(watched);
        if (watched != m_grid && !editor)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            enter(editor);
            // Enter is swallowed here, so neither the delegate nor the grid acts on it a second
            // time.
            return true;
        }
        // Keys that edit or move without typing a character keep their meaning.
        if (key->text().isEmpty() || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab
            || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
            return false;
        // The result is turned round: an accepted character returns false and goes on to the
        // editor, a refused one returns true and is dropped.
        return !keypadkeys::RadioIdCharAccepted(key->text().front());
    }

private:
    // The order matters: the editor's text is committed to the row and the editor closed before
    // the post, which would otherwise miss what was just typed. With no editor open, a row still
    // in edit is simply posted.
    void enter(QWidget *editor)
    {
        if (editor) {
            emit m_grid->itemDelegate()->commitData(editor);
            emit m_grid->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        ds::DataSet *t = m_grid->dataSet();
        if (t && t->isActive() && t->editing())
            gridutils::RunShown(m_grid->window(), [t] { t->post(); });
    }

    widgets::DataGrid *m_grid;
};

} // namespace

PeripheralPage::PeripheralPage() : PageBehaviour(PeripheralPageIndex) {}

void PeripheralPage::Attach(TForm6 &w)
{
    m_form = &w;
    GridEngine *engine = w.Engine();
    if (!engine || !w.DataModule())
        return;
    for (QStringView name : ExpGrids) {
        auto *g = w.Control<widgets::DataGrid>(name);
        if (!g)
            continue;
        const bool leds = g->objectName() == ctl::ReaderLedsGrid;
        g->setOption(widgets::DataGrid::MultiSelect, false);
        g->setOption(widgets::DataGrid::Editing, false);
        for (int c = 0; c < g->columnCount(); ++c) {
            widgets::GridColumn col = g->gridColumn(c);
            const QString &f = col.fieldName;
            if ((f == u"_ID" && g->objectName() != ctl::GsmModulesGrid) || (leds && f == u"_Nome")) {
                col.readOnly = true;
                g->setGridColumn(c, col);
            }
            // The page flips its own yes/no cells, with the coupling of sound and enabling.
            if (peripherals::IsCheckField(f))
                engine->SetCheckFilter(name, f, [](int, int) { return false; });
        }
        const auto paint = [this](widgets::DrawCell &cell) { DBGridExpDrawColumnCell(cell); };
        if (g->objectName() == ctl::KeypadsGrid || g->objectName() == ctl::GsmModulesGrid)
            engine->SetCellPainter(name, paint); // the engine lays the editors afterwards
        else
            g->setDrawCellHandler(paint);
        QObject::connect(g, &widgets::DataGrid::cellClicked, g, [this, g](int column, int) { DBGridExpCellClick(g, column); });
        QObject::connect(g, &widgets::DataGrid::columnEntered, g, [this, g] { typingSwitch(g); });
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentChanged, g, [this, g] { typingSwitch(g); });
    }

    // The keys offered are counted again for the cell whenever the list drops.
    engine->SetItemSource(ctl::KeypadKeyEditor, [this](QStringView field) {
        TDM *dm = m_form->DataModule();
        ds::DataSet *keypads = dm->CDSet_Tastiere;
        const QString own = keypads && keypads->isActive() && !keypads->isEmpty() && keypads->findField(field)
                                ? keypads->fieldByName(field).asString()
                                : QString();
        return peripherals::GetListM1M2(*dm, own);
    });
    if (widgets::BoundComboBox *keys = engine->Editor(ctl::KeypadKeyEditor))
        QObject::connect(keys, &widgets::BoundComboBox::droppedDown, keys, [this] { refreshKeyList(); });
    // The GSM module's type box stays where it is when the mouse leaves it: a choice is
    // posted as it is made.
    GridEngine::EditorRules gsmType;
    gsmType.mouseLeft = [](gridrules::EditorBox &) {};
    engine->SetEditorRules(ctl::GsmNetworkEditor, std::move(gsmType));

    if (auto *g = w.Control<widgets::DataGrid>(ctl::ScenariosGrid)) {
        g->setDrawCellHandler([](widgets::DrawCell &cell) {
            gridutils::ColoraGriglia(cell);
            if (cell.gridColumn && isScenario(cell.gridColumn->fieldName) && !gridutils::TableOpening(cell.grid()->dataSet()))
                gridutils::DrawCheckBoxes(cell, true);
        });
        for (int c = 0; c < g->columnCount(); ++c)
            if (isScenario(g->gridColumn(c).fieldName))
                engine->SetCheckFilter(ctl::ScenariosGrid, g->gridColumn(c).fieldName, [](int, int) { return false; });
        QObject::connect(g, &widgets::DataGrid::cellClicked, g, [g](int column, int) {
            ds::DataSet *t = g->dataSet();
            const QString field = column >= 0 ? g->gridColumn(column).fieldName : QString();
            if (!isScenario(field) || gridutils::TableOpening(t))
                return;
            gridutils::RunShown(g->window(), [t, &field] { peripherals::FlipAndPost(*t, field); });
            g->viewport()->update();
        });
    }

    for (QStringView name : RadioIdGrids)
        if (auto *g = w.Control<widgets::DataGrid>(name))
            new RadioIdKeys(g);
    fitLedNames();
    shareReaderRow();
}

// The readers and their LEDs share a splitter: each side gets the room its columns
// need at least, and what is left is shared in that proportion.
void PeripheralPage::shareReaderRow()
{
    auto *readers = m_form->Control<widgets::DataGrid>(ctl::ReadersGrid);
    auto *leds = m_form->Control<widgets::DataGrid>(ctl::ReaderLedsGrid);
    if (auto *panes = m_form->Control<QSplitter>(ctl::ReadersSplitter); panes && readers && leds) {
        panes->setSizes({leastWidth(readers), leastWidth(leds)});
        gridutils::FixDBGridColumnsWidth(readers);
        gridutils::FixDBGridColumnsWidth(leds);
    }
}

void PeripheralPage::DBGridExpDrawColumnCell(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (!cell.gridColumn || !cell.painter)
        return;
    const QString grid = cell.grid()->objectName();
    const QString &field = cell.gridColumn->fieldName;
    const ds::DataSet *t = cell.grid()->dataSet();
    const bool open = !gridutils::TableOpening(t);
    if (grid == ctl::KeypadsGrid && isKeyField(field))
        celllooks::ButtonFace(cell, cell.text);
    // Another grid of the page has the focus (reached with the keyboard, say): the key drop-down goes.
    if (grid != ctl::KeypadsGrid && cell.has(widgets::CellState::Focused))
        hideKeyEditor();
    if (grid == ctl::ReadersGrid && open && cell.has(widgets::CellState::Selected))
        // The LED grid is retitled after the painting, which must not change the grids.
        QMetaObject::invokeMethod(cell.grid(), [this] { readerChanged(); }, Qt::QueuedConnection);
    if (grid == ctl::ReaderLedsGrid && field == u"_Nome" && open) {
        QPainter &p = *cell.painter;
        p.save();
        p.fillRect(cell.rect, cell.background);
        p.setPen(cell.foreground);
        p.setFont(cell.font);
        const QString name = peripherals::LedRowName(cell.text, m_form->DataModule()->CDSet_Parziali, cell.row + 1,
                                                     m_form->DataModule()->SystemLimits);
        p.drawText(cell.rect, Qt::AlignLeft | Qt::AlignTop, name);
        p.restore();
        // A name that outgrew its column (a partition renamed, say) widens it once the painting is done.
        if (!m_ledFitQueued && QFontMetrics(cell.font).horizontalAdvance(name) + LedNameMargin > cell.rect.width()) {
            m_ledFitQueued = true;
            QMetaObject::invokeMethod(cell.grid(), [this] { fitLedNames(); }, Qt::QueuedConnection);
        }
    }
    if (open && !t->isEmpty() && peripherals::IsCheckField(field))
        gridutils::DrawCheckBoxes(cell, true);
    if (grid == ctl::GsmModulesGrid && cell.column >= 2)
        celllooks::ButtonFace(cell, cell.text);
}

void PeripheralPage::DBGridExpCellClick(widgets::DataGrid *g, int column)
{
    ds::DataSet *t = g->dataSet();
    if (gridutils::TableOpening(t) || t->isEmpty() || column < 0)
        return;
    // The key drop-down stays only while the keypads grid is the one clicked.
    if (g->objectName() != ctl::KeypadsGrid)
        hideKeyEditor();
    const QString field = g->gridColumn(column).fieldName;
    if (!peripherals::IsCheckField(field))
        return;
    gridutils::RunShown(m_form, [t, &field] { peripherals::DBGridExpCellClick(*t, field); });
    g->viewport()->update();
    if (t == m_form->DataModule()->CDSet_ExpIngressi)
        for (QStringView name : ZoneGrids)
            if (auto *zones = m_form->Control<widgets::DataGrid>(name))
                zones->viewport()->update();
}

void PeripheralPage::hideKeyEditor()
{
    if (widgets::BoundComboBox *keys = m_form->Engine()->Editor(ctl::KeypadKeyEditor);
        keys && keys->isVisible() && !keys->isListOpen())
        keys->hide();
}

void PeripheralPage::typingSwitch(widgets::DataGrid *g)
{
    ds::DataSet *t = g->dataSet();
    const bool rows = !gridutils::TableOpening(t) && !t->isEmpty();
    g->setOption(widgets::DataGrid::Editing,
                 rows && g->objectName() != ctl::ReaderLedsGrid && focusedField(g) == u"_Nome");
    if (rows && t->editing())
        gridutils::RunShown(m_form, [t] { t->post(); });
}

void PeripheralPage::readerChanged()
{
    auto *leds = m_form->Control<widgets::DataGrid>(ctl::ReaderLedsGrid);
    ds::DataSet *readers = m_form->DataModule()->CDSet_Prese;
    if (!leds || gridutils::TableOpening(readers) || readers->isEmpty())
        return;
    const int column = leds->columnOfField(u"_Nome");
    if (column < 0)
        return;
    widgets::GridColumn col = leds->gridColumn(column);
    const QString title = readers->fieldByName(u"_Nome").asString();
    if (col.title == title)
        return;
    col.title = title;
    leds->setGridColumn(column, col);
    fitLedNames();
}

// The LED rows' name column keeps its width as the other columns stretch; it is
// made wide enough for the names it shows, with their partitions' words, and its title.
void PeripheralPage::fitLedNames()
{
    m_ledFitQueued = false;
    auto *leds = m_form->Control<widgets::DataGrid>(ctl::ReaderLedsGrid);
    ds::DataSet *t = leds ? leds->dataSet() : nullptr;
    const int column = leds ? leds->columnOfField(u"_Nome") : -1;
    if (column < 0 || gridutils::TableOpening(t))
        return;
    // The current cell is drawn bold.
    QFont bold = leds->font();
    bold.setBold(true);
    const QFontMetrics cells(bold);
    widgets::GridColumn col = leds->gridColumn(column);
    int needed = QFontMetrics(leds->horizontalHeader()->font()).horizontalAdvance(col.title)
                 + 2 * leds->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, leds->horizontalHeader());
    const int nome = t->fieldIndex(u"_Nome");
    for (int r = 0; r < t->rowCount(); ++r)
        needed = std::max(needed, cells.horizontalAdvance(peripherals::LedRowName(
                                      t->textAt(r, nome), m_form->DataModule()->CDSet_Parziali, r + 1,
                                      m_form->DataModule()->SystemLimits)));
    needed += LedNameMargin;
    if (col.width >= needed)
        return;
    col.width = needed;
    leds->setGridColumn(column, col);
    shareReaderRow();
}

void PeripheralPage::refreshKeyList()
{
    GridEngine *engine = m_form->Engine();
    auto *keys = qobject_cast<widgets::DbComboBox *>(engine->Editor(ctl::KeypadKeyEditor));
    auto *g = m_form->Control<widgets::DataGrid>(ctl::KeypadsGrid);
    if (!keys || !g || !keys->isVisible())
        return;
    const int column = g->columnOfField(keys->dataField());
    if (column >= 0 && g->currentRowIndex() >= 0)
        engine->Place(keys, column, g->currentRowIndex());
}
