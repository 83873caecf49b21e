#include "windows/editor/EventLogPage.h"

#include <QLayout>

#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "transfer/TComSet.h"
#include "transfer/TransferLists.h"
#include "windows/editor/EventLogRules.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/ShellDialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>

namespace {

const QColor BandColor{209, 209, 209};

// An unlisted category gives an invalid colour, which tells the draw handler to leave the row's
// band colour in place.
QColor categoryColor(int category)
{
    switch (category) {
    case 1: return {0, 255, 0};
    case 2: return {255, 43, 43};
    case 3: return {255, 255, 0};
    case 4: return {0, 128, 192};
    default: return {};
    }
}

constexpr int SwatchWidth = 15;
constexpr int NumberWidth = 25;
constexpr int TextWidth = 200;

} // namespace

EventLogPage::EventLogPage(TForm6 *form, TDM *dm) : QObject(form), m_form(form), m_dm(dm)
{
    m_grid = form->Control<widgets::DataGrid>(ctl::EventLogGrid);
    if (m_grid) {
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            widgets::GridColumn col = m_grid->gridColumn(c);
            col.alignment = Qt::AlignCenter;
            col.readOnly = col.readOnly || c == 0;
            // The swatch, the number and the texts have widths of their own.
            col.width = c == 0 ? SwatchWidth : c == 1 ? NumberWidth : TextWidth;
            col.tag = c == 0 ? 0 : col.width;
            m_grid->setGridColumn(c, col);
        }
        // The page's whole width for the log, so its columns fit beside a scroll bar.
        if (QLayout *page = m_grid->parentWidget() ? m_grid->parentWidget()->layout() : nullptr)
            page->setContentsMargins(0, 0, 0, 0);
        m_grid->setOptions(widgets::DataGrid::Titles | widgets::DataGrid::ColumnResize
                           | widgets::DataGrid::ColumnLines | widgets::DataGrid::RowLines
                           | widgets::DataGrid::Tabs | widgets::DataGrid::AlwaysShowSelection);
        m_grid->setDrawCellHandler([this](widgets::DrawCell &cell) { DBGrid1DrawColumnCell(cell); });
        connect(m_grid, &widgets::DataGrid::titleClicked, this, &EventLogPage::DBGrid1TitleClick);
        connect(m_grid, &widgets::DataGrid::cellClicked, this, &EventLogPage::DBGrid1CellClick);
        m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
            PopupMenu1Popup();
            PopupMenu1->popup(m_grid->viewport()->mapToGlobal(at));
        });
    }

    PopupMenu1 = new QMenu(form);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Filtri = PopupMenu1->addMenu(QStringLiteral("FILTRI"));
    Filtri->setObjectName(QStringLiteral("FILTRI"));
    Filtri->addAction(form->Action11);
    Filtri->addAction(form->Action12);
    PopupMenu1->addAction(form->Action16);
    PopupMenu1->addAction(form->Action13);
    PopupMenu1->addAction(form->Action22);
    form->Action16->setCheckable(true);
    form->Action16->setText(eventlog::JumpModeCaption(false));

    PopupMenu3 = new QMenu(form);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    PopupMenu3->addAction(form->Action22);
    if (auto *days = form->Control<widgets::DataGrid>(ctl::DaysGrid)) {
        days->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(days, &QWidget::customContextMenuRequested, this,
                [this, days](const QPoint &at) { PopupMenu3->popup(days->viewport()->mapToGlobal(at)); });
    }

    connect(form->Action11, &QAction::triggered, this, &EventLogPage::Action11Execute);
    connect(form->Action12, &QAction::triggered, this, &EventLogPage::Action12Execute);
    connect(form->Action13, &QAction::triggered, this, &EventLogPage::Action13Execute);
    connect(form->Action16, &QAction::triggered, this, &EventLogPage::Action16Execute);
    connect(form->Action22, &QAction::triggered, this, &EventLogPage::Action22Execute);
}

// Empty when there is no grid or no selected column; the callers take that as nothing to filter
// by.
QString EventLogPage::focusedField() const
{
    if (!m_grid)
        return {};
    const int c = m_grid->selectedColumn();
    return c < 0 ? QString() : m_grid->gridColumn(c).fieldName;
}

// Only the column comes from the grid. The text is that of the log's current record, so the
// focused row has to be the current one.
QString EventLogPage::focusedText() const
{
    ds::DataSet *log = m_dm ? m_dm->CDSet_Log : nullptr;
    const QString name = focusedField();
    if (!log || log->isEmpty() || name.isEmpty())
        return {};
    ds::Field *f = log->findField(name);
    return f ? f->displayText() : QString();
}

void EventLogPage::Action11Execute()
{
    ds::DataSet *log = m_dm ? m_dm->CDSet_Log : nullptr;
    if (!log || log->isEmpty())
        return;
    const std::optional<QString> text = eventlog::FilterText(focusedField(), focusedText());
    // A column that cannot be filtered leaves the present filter untouched.
    if (!text)
        return;
    // The text is set before filtering is switched on, so the previous expression is not applied
    // in between. A new filter replaces the old one and does not narrow it.
    log->setFilter(*text);
    log->setFiltered(true);
}

void EventLogPage::Action12Execute()
{
    if (m_dm && m_dm->CDSet_Log)
        eventlog::ClearFilter(*m_dm->CDSet_Log);
}

void EventLogPage::Action13Execute()
{
    if (TComSet *core = m_form->Core())
        core->RecicleCommand(TabReadEventLog, false);
}

// A checkable action has already toggled when triggered arrives, so isChecked gives the new mode.
void EventLogPage::Action16Execute()
{
    m_form->Action16->setText(eventlog::JumpModeCaption(m_form->Action16->isChecked()));
}

void EventLogPage::Action22Execute()
{
    if (!m_dm || !m_dm->CDSet_Log)
        return;
    QString path = Dialogs().SaveFileName(m_form, QDir::currentPath(), QString(), QStringLiteral("csv file (*.csv)"));
    if (path.isEmpty())
        return;
    // Only a name without a suffix is completed: "log" becomes "log.csv", "log.txt" stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".csv");
    const QString error = eventlog::ExportTableCvs(*m_dm->CDSet_Log, path);
    if (!error.isEmpty())
        Dialogs().Message(m_form, error);
}

void EventLogPage::PopupMenu1Popup()
{
    ds::DataSet *log = m_dm ? m_dm->CDSet_Log : nullptr;
    // Columns 0 and 1 offer no filter. The whole submenu is disabled then, clearing included, and
    // the caption keeps its last text.
    const bool on = log && !log->isEmpty() && m_grid && m_grid->selectedColumn() >= 2;
    Filtri->setEnabled(on);
    if (on)
        m_form->Action11->setText(eventlog::FilterMenuCaption(focusedText()));
}

void EventLogPage::DBGrid1TitleClick(int column)
{
    if (m_dm && m_dm->CDSet_Log && m_grid)
        eventlog::SortClientDataSet(*m_dm->CDSet_Log, m_grid->gridColumn(column).fieldName);
}

void EventLogPage::DBGrid1CellClick(int, int)
{
    ds::DataSet *log = m_dm ? m_dm->CDSet_Log : nullptr;
    if (!m_form->Action16->isChecked() || (m_form->Core() && m_form->Core()->Session().TransferBusy) || !log || log->isEmpty())
        return;
    const eventlog::JumpTarget jump =
        eventlog::JumpFor(log->field(u"_IDEvento").asInteger(), log->field(u"_Arg").asInteger());
    if (jump.page < 0)
        return;
    ds::DataSet *table = nullptr;
    switch (jump.table) {
    case eventlog::JumpTarget::Partitions: table = m_dm->CDSet_Parziali; break;
    case eventlog::JumpTarget::Zones: table = m_dm->CDSet_Ingressi; break;
    case eventlog::JumpTarget::Users: table = m_dm->CDSet_Utenti; break;
    case eventlog::JumpTarget::WirelessDevices: table = m_dm->CDSet_DeviceRadio; break;
    case eventlog::JumpTarget::None: break;
    }
    // Only to a row that exists; the page is shown either way.
    if (table && jump.row >= 1 && jump.row <= table->recordCount())
        table->setRecNo(jump.row);
    m_form->PageControl->setCurrentIndex(jump.page);
}

// Paints a cell in up to two passes. The first lays the row's band colour, and the second, for the
// _ColorEvent column alone, covers it with the category colour, so category 2 ends up red on
// either band. The focused cell keeps the look ColoraGriglia gave it, because the early return
// comes before the band colours are set.
void EventLogPage::DBGrid1DrawColumnCell(widgets::DrawCell &cell)
{
    gridutils::ColoraGriglia(cell);
    if (cell.has(widgets::CellState::Focused))
        return;
    cell.font.setBold(true);
    cell.background = cell.value(u"_Log_ColorRowDate").toBool() ? BandColor : QColor(Qt::white);
    cell.foreground = Qt::black;
    cell.drawDefault();
    if (cell.gridColumn && cell.gridColumn->fieldName == QLatin1String("_ColorEvent")) {
        const QColor c = categoryColor(cell.value(u"_Categoria").toInt());
        if (c.isValid()) {
            cell.background = c;
            cell.drawDefault();
        }
    }
}
