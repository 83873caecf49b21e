/*
 * Keeps a table view and a data source's cursor on the same row, whichever of the two moves first.
 * Cursor signals pass through the model and end in followCursor(), which moves the view; a move in
 * the view ends in currentChanged(), which moves the cursor and then calls followCursor() to show
 * where it really landed. m_syncing and m_cursorBusy stop these two paths from answering each
 * other. Row selection lives in m_selected as bookmarks: applySelection() writes it to the view,
 * takeSelectionFromView() reads the user's choice back, and m_applying separates the two. Painting
 * gathers a cell's data and state in prepareCell() before paintCellDefault() or the draw hook uses
 * them.
 */
#include "platform/widgets/DataGrid.h"

#include "platform/widgets/GridDelegate.h"
#include "platform/widgets/GridHeader.h"
#include "platform/widgets/TableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

namespace widgets {

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TableModel(this))
    , m_delegate(new GridDelegate(this))
    , m_options(Titles | Indicator | ColumnLines | RowLines | Editing | ColumnResize | AllowInsert)
{
    // The header is replaced before anything is connected to it or filtered on it, since
    // horizontalHeader() returns whichever header is installed at that moment. titleWidth() also
    // casts to this type without a check.
    setHorizontalHeader(new GridHeader(this));
    // setModel() gives the view a new selection model, so the selectionChanged connection below
    // must come after it. Setting another model later would leave that connection on the old
    // selection model.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setWordWrap(false);
    // Without tracking, Qt sends mouse moves only while a button is held, and mouseMovedOverCell
    // would miss plain hovering.
    viewport()->setMouseTracking(true);
    horizontalHeader()->setMouseTracking(true);
    verticalHeader()->setMouseTracking(true);
    horizontalHeader()->installEventFilter(this);
    verticalHeader()->installEventFilter(this);
    // The headers' mouse moves arrive on their viewports.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    // A QHeaderView made by hand is not clickable by default and would then never emit
    // sectionClicked, which titleClicked depends on.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows share one fixed height taken from the font: a font 15 pixels high gives rows of 21.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(kIndicatorWidth);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit cellClicked(index.column(), index.row()); });
    connect(m_model, &TableModel::errorRaised, this, &DataGrid::errorRaised);
    // A reset drops the view's current cell; the cursor's row comes back by itself, the
    // column is kept here, so an editor serving it is not taken for left.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_resetColumn = currentIndex().isValid() ? currentIndex().column() : -1;
    });
    // Column widths and hidden flags belong to the header, so they are set again after a reset.
    // That comes before followCursor(), which asks which columns are hidden, and m_resetColumn is
    // cleared only once followCursor() has used it.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        followCursor();
        m_resetColumn = -1;
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        applySelection();
        followCursor();
    });
    // Removed rows may leave bookmarks that no longer lead anywhere, so this case prunes; inserted
    // or moved rows only need the view's ranges rebuilt from the same bookmarks.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        pruneSelection();
        followCursor();
    });
    connect(m_model, &QAbstractItemModel::rowsMoved, this, [this] {
        applySelection();
        followCursor();
    });
    // Changes made by applySelection() are skipped here; only those that come from the view itself
    // are read back into m_selected.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_applying)
            takeSelectionFromView();
    });
    applyOptions();
}

DataGrid::DataGrid(const QString &name, DataSource *source, QWidget *parent)
    : DataGrid(parent)
{
    setObjectName(name);
    setDataSource(source);
}

DataGrid::~DataGrid() = default;

// Replaces the source and drops everything tied to the old one. Qt calls slots in the order they
// were connected, so the three steps here (busy, model, done) fix the order in which each cursor
// signal is handled.
void DataGrid::setDataSource(DataSource *source)
{
    for (const auto &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    m_selected.clear();
    // A source replaced between an "about to" signal and its closing signal would leave the count
    // above zero, and currentChanged() would then ignore the user's moves.
    m_cursorBusy = 0;
    // While the cursor reports a change, Qt's view may move its current index (off a
    // removed row, say); that must not move the cursor in the middle of its change.
    // These hear the source before the model does, the ones below after it.
    if (source) {
        // This is a count and not a flag, so that nested changes stay blocked until the outermost
        // one ends: two "about to" signals raise it to 2, and the first closing signal only brings
        // it back to 1.
        auto busy = [this] { ++m_cursorBusy; };
        m_sourceConnections << connect(source, &DataSource::rowsAboutToBeInserted, this, busy);
        m_sourceConnections << connect(source, &DataSource::rowsAboutToBeRemoved, this, busy);
        m_sourceConnections << connect(source, &DataSource::rowAboutToBeMoved, this, busy);
        m_sourceConnections << connect(source, &DataSource::aboutToReset, this, busy);
    }
    m_model->setDataSource(source);
    if (source) {
        auto done = [this] {
            // The floor at zero covers a closing signal whose "about to" signal came before this
            // source was connected.
            m_cursorBusy = std::max(0, m_cursorBusy - 1);
            followCursor();
        };
        m_sourceConnections << connect(source, &DataSource::rowsInserted, this, done);
        m_sourceConnections << connect(source, &DataSource::rowsRemoved, this, done);
        m_sourceConnections << connect(source, &DataSource::rowMoved, this, done);
        m_sourceConnections << connect(source, &DataSource::currentRowChanged, this, [this] { followCursor(); });
        m_sourceConnections << connect(source, &DataSource::stateChanged, this, [this] { followCursor(); });
        m_sourceConnections << connect(source, &DataSource::reset, this, [this](ds::ResetReason r) {
            m_cursorBusy = std::max(0, m_cursorBusy - 1);
            // After these two reasons the old choice is dropped whole. After any other reset, such
            // as a new order, the bookmarks stay and pruneSelection() removes only those the
            // cursor no longer accepts.
            if (r == ds::ResetReason::ParentMoved || r == ds::ResetReason::Reloaded)
                m_selected.clear();
            // Qt empties the view's selection on a model reset without a signal, so m_selected is
            // still intact here and pruneSelection() also puts it back into the view.
            pruneSelection();
            followCursor();
        });
        m_sourceConnections << connect(source, &DataSource::dataSetChanged, this, [this] {
            m_selected.clear();
            applySelection();
        });
    }
    applyColumns();
    followCursor();
}

DataSource *DataGrid::dataSource() const
{
    return m_model->dataSource();
}

ds::DataSet *DataGrid::dataSet() const
{
    return m_model->dataSet();
}

void DataGrid::setOptions(Options options)
{
    m_options = options;
    applyOptions();
}

void DataGrid::setOption(Option option, bool on)
{
    if (m_options.testFlag(option) == on)
        return;
    m_options.setFlag(option, on);
    applyOptions();
}

void DataGrid::applyOptions()
{
    horizontalHeader()->setVisible(testOption(Titles));
    verticalHeader()->setVisible(testOption(Indicator));
    // Qt has a single switch for grid lines in both directions, so either option turns it on.
    setShowGrid(testOption(ColumnLines) || testOption(RowLines));
    m_model->setEditable(testOption(Editing));
    setTabKeyNavigation(testOption(Tabs));
    horizontalHeader()->setSectionResizeMode(testOption(ColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    const bool multi = testOption(MultiSelect);
    setSelectionBehavior(multi || testOption(RowSelect) ? SelectRows : SelectItems);
    // Without MultiSelect the view selects nothing by itself; the highlight of the current cell or
    // row then comes from prepareCell(), which works from the current index and the cursor.
    setSelectionMode(multi ? ExtendedSelection : NoSelection);
    // With multi-selection off the user could no longer undo these choices, so they are cleared,
    // and listeners hear of it.
    if (!multi && !m_selected.empty())
        clearRowSelection();
    viewport()->update();
}

void DataGrid::setColumns(const QList<GridColumn> &columns)
{
    m_model->setColumns(columns);
    applyColumns();
}

int DataGrid::addColumn(const GridColumn &column)
{
    // Automatic columns are not kept: with five of them showing, the first call leaves just the
    // added column and returns 0, and the next call returns 1.
    QList<GridColumn> cols = m_model->hasAutoColumns() ? QList<GridColumn>() : m_model->columns();
    cols << column;
    setColumns(cols);
    return int(cols.size()) - 1;
}

int DataGrid::columnCount() const
{
    return m_model->columnCount();
}

GridColumn DataGrid::gridColumn(int column) const
{
    GridColumn c = m_model->column(column);
    // Qt reports width 0 for a hidden column, so the stored width is kept instead. A column shown
    // at 80 and hidden by setColumnVisible() is stored with 80 and comes back at 80; reading the
    // width while hidden would bring it back at 0.
    if (!isColumnHidden(column))
        c.width = columnWidth(column);
    return c;
}

void DataGrid::setGridColumn(int column, const GridColumn &value)
{
    // Compared before setColumn(), which overwrites the old shape.
    const bool reshaped = m_model->column(column).titleShape != value.titleShape;
    m_model->setColumn(column, value);
    setColumnHidden(column, !value.visible);
    setColumnWidth(column, value.width >= 0 ? value.width : defaultWidth(column));
    // Another shape of title may want another height of header.
    if (reshaped)
        updateGeometries();
}

int DataGrid::titleWidth(int column) const
{
    return static_cast<const GridHeader *>(horizontalHeader())->titleWidth(column);
}

// Works through gridColumn(), so hiding a column also stores its present width: a column on
// automatic width (below 0) has a set width from then on.
void DataGrid::setColumnVisible(int column, bool visible)
{
    GridColumn c = gridColumn(column);
    c.visible = visible;
    setGridColumn(column, c);
}

int DataGrid::columnOfField(QStringView fieldName) const
{
    return m_model->columnOfField(fieldName);
}

ds::Field *DataGrid::columnField(int column) const
{
    return m_model->field(column);
}

// Gives the wider of content and title, each with 4 pixels of margin. A Boolean field without a
// display width counts 5 characters: with a "0" 7 pixels wide that is 39, but a title 50 pixels
// wide makes it 54. A column without a field counts 10 characters.
int DataGrid::defaultWidth(int column) const
{
    const ds::Field *f = m_model->field(column);
    int chars = 10;
    if (f) {
        chars = f->displayWidth();
        if (chars <= 0) {
            switch (f->type()) {
            case ds::FieldType::Boolean: chars = 5; break;
            case ds::FieldType::Date: chars = 10; break;
            case ds::FieldType::Time: chars = 8; break;
            case ds::FieldType::DateTime: chars = 19; break;
            case ds::FieldType::Memo:
            case ds::FieldType::WideMemo: chars = 10; break;
            default: chars = ds::isTextType(f->type()) && f->size() > 0 ? f->size() : 10; break;
            }
        }
    }
    const QFontMetrics fm(font());
    const int byContent = chars * fm.horizontalAdvance(QLatin1Char('0')) + 4;
    const int byTitle = fm.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString()) + 4;
    return std::max(byContent, byTitle);
}

void DataGrid::applyColumns()
{
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const GridColumn &col = m_model->column(c);
        setColumnHidden(c, !col.visible);
        setColumnWidth(c, col.width >= 0 ? col.width : defaultWidth(c));
    }
}

// When every column is hidden this still returns 0, so the view can keep a current index on the
// cursor's row; -1 means there are no columns at all.
int DataGrid::firstVisibleColumn() const
{
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (!isColumnHidden(c))
            return c;
    }
    return m_model->columnCount() > 0 ? 0 : -1;
}

int DataGrid::selectedColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

// Moves only across the cursor's current row, so the cursor stays where it is. A column out of
// range, or no current row, leaves things unchanged.
void DataGrid::setSelectedColumn(int column)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    const int row = currentRowIndex();
    if (row < 0)
        return;
    selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
}

ds::Bookmark DataGrid::bookmark(int row) const
{
    return m_model->bookmark(row);
}

int DataGrid::currentRowIndex() const
{
    const ds::DataSet *s = dataSet();
    return s && s->isActive() ? s->currentRow() : -1;
}

QRect DataGrid::cellRect(int column, int row) const
{
    const QRect r = visualRect(m_model->index(row, column));
    // visualRect() counts from the viewport's corner; adding the viewport's position takes in the
    // room of the headers and the frame.
    return r.isValid() ? r.translated(viewport()->pos()) : QRect();
}

int DataGrid::clientWidth() const
{
    // The indicator counts at its own width, whatever room the row header takes.
    return viewport()->width() + (verticalHeader()->isVisible() ? kIndicatorWidth : 0);
}

// Puts the view's current index on the cursor's row and keeps the column. A call made while
// m_syncing is set returns at once, so whoever set the flag must call this again after clearing
// it, as currentChanged() does.
void DataGrid::followCursor()
{
    if (m_syncing)
        return;
    m_syncing = true;
    const int row = currentRowIndex();
    if (row < 0 || row >= m_model->rowCount()) {
        if (currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        // The view's own column comes first, then the one remembered over a reset if it still
        // exists and is visible, then the first visible one.
        int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
        if (!currentIndex().isValid() && m_resetColumn >= 0 && m_resetColumn < m_model->columnCount()
            && !isColumnHidden(m_resetColumn))
            column = m_resetColumn;
        if (column >= 0) {
            const QModelIndex target = m_model->index(row, column);
            if (currentIndex() != target)
                selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
            scrollTo(target);
        }
    }
    m_syncing = false;
    verticalHeader()->viewport()->update();
    viewport()->update();
}

// Takes a move of the view's current index to the cursor, unless followCursor() made the move or
// the cursor is in the middle of a change. It then reports the column left and the column entered.
void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_syncing && m_cursorBusy == 0 && current.isValid()) {
        ds::DataSet *s = dataSet();
        if (s && s->isActive() && current.row() != s->currentRow()) {
            // The row is held as a bookmark because leaving the old row can shift the numbers: if
            // an untouched new row 2 is dropped on the way to row 5, the target becomes row 4, and
            // the bookmark still finds it.
            const ds::Bookmark target = m_model->bookmark(current.row());
            // The cursor reports its move while gotoBookmark() is still running; the flag makes
            // followCursor() ignore those reports until the move is over.
            m_syncing = true;
            try {
                s->gotoBookmark(target);
            } catch (const ds::Error &e) {
                emit errorRaised(e.message());
            }
            m_syncing = false;
            // The cursor may have refused to move (a post that failed), or the rows may
            // have shifted under the move (an unchanged new row dropped).
            followCursor();
        }
    }
    const int was = previous.isValid() ? previous.column() : -1;
    // Read from currentIndex() and not from the argument, because followCursor() may have moved
    // the index again just above.
    const int now = currentIndex().isValid() ? currentIndex().column() : -1;
    if (was != now) {
        if (was >= 0)
            emit columnExited(was);
        if (now >= 0)
            emit columnEntered(now);
    }
}

// Walks the model's rows to get view order and stops once all are found. Selected rows that the
// view does not show now are left out, so the result can be shorter than selectedRowCount(): three
// selected with one filtered away gives two.
std::vector<ds::Bookmark> DataGrid::selectedBookmarks() const
{
    std::vector<ds::Bookmark> out;
    if (m_selected.empty())
        return out;
    out.reserve(m_selected.size());
    const int n = m_model->rowCount();
    for (int r = 0; r < n && out.size() < m_selected.size(); ++r) {
        const ds::Bookmark b = m_model->bookmark(r);
        if (m_selected.count(b))
            out.push_back(b);
    }
    return out;
}

bool DataGrid::isCurrentRowSelected() const
{
    const int row = currentRowIndex();
    return row >= 0 && isRowSelected(m_model->bookmark(row));
}

void DataGrid::setRowSelected(const ds::Bookmark &b, bool on)
{
    if (b.isNull())
        return;
    const bool had = m_selected.count(b) != 0;
    if (had == on)
        return;
    if (on)
        m_selected.insert(b);
    else
        m_selected.erase(b);
    applySelection();
    emit rowSelectionChanged();
}

void DataGrid::selectCurrentRow(bool on)
{
    const int row = currentRowIndex();
    if (row >= 0)
        setRowSelected(m_model->bookmark(row), on);
}

void DataGrid::clearRowSelection()
{
    if (m_selected.empty())
        return;
    m_selected.clear();
    applySelection();
    emit rowSelectionChanged();
}

// Asks the cursor whether each bookmark still holds, and not whether the row is visible. Without
// an active data set every bookmark goes. The view is rebuilt even if nothing was dropped, since
// its ranges may be out of date.
void DataGrid::pruneSelection()
{
    const ds::DataSet *s = dataSet();
    const size_t before = m_selected.size();
    for (auto it = m_selected.begin(); it != m_selected.end();) {
        if (!s || !s->isActive() || !s->bookmarkValid(*it))
            it = m_selected.erase(it);
        else
            ++it;
    }
    applySelection();
    if (m_selected.size() != before)
        emit rowSelectionChanged();
}

// Turns the bookmarks into as few row ranges as possible. The view holds only the rows it shows,
// so reading this selection back would lose bookmarks of rows not shown; m_applying prevents that.
void DataGrid::applySelection()
{
    m_applying = true;
    QItemSelection sel;
    const int cols = m_model->columnCount();
    if (!m_selected.empty() && cols > 0) {
        const int n = m_model->rowCount();
        int start = -1;
        // The loop runs one step past the last row to close a run that reaches the end. With 6
        // rows and 1, 2, 4 and 5 selected, it adds 1 to 2 at r = 3, and 4 to 5 at r = 6.
        for (int r = 0; r <= n; ++r) {
            const bool in = r < n && m_selected.count(m_model->bookmark(r));
            if (in && start < 0)
                start = r;
            if (!in && start >= 0) {
                sel.select(m_model->index(start, 0), m_model->index(r - 1, cols - 1));
                start = -1;
            }
        }
    }
    if (sel != selectionModel()->selection())
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    m_applying = false;
    viewport()->update();
}

// The view's selection replaces the whole set. The comparison keeps rowSelectionChanged from being
// sent when the view changed but the same rows are still selected.
void DataGrid::takeSelectionFromView()
{
    std::unordered_set<ds::Bookmark, BookmarkHash> now;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            const ds::Bookmark b = m_model->bookmark(r);
            if (!b.isNull())
                now.insert(b);
        }
    }
    if (now == m_selected)
        return;
    m_selected = std::move(now);
    viewport()->update();
    emit rowSelectionChanged();
}

bool DataGrid::canInsert() const
{
    const ds::DataSet *s = dataSet();
    return testOption(Editing) && testOption(AllowInsert) && s && s->isActive() && s->store() != nullptr;
}

// Needs a data set, which callers make sure of through canInsert(). A refusal by the table's check
// is not an error: it arrives as a flag after the call and is reported by insertRefused, while an
// exception goes to errorRaised.
void DataGrid::startInsert(bool append)
{
    ds::DataSet *s = dataSet();
    try {
        if (append)
            s->append(ds::Refusable::Yes);
        else
            s->insert(ds::Refusable::Yes);
    } catch (const ds::Error &e) {
        emit errorRaised(e.message());
        followCursor();
        return;
    }
    followCursor();
    if (s->lastInsertRefused())
        emit insertRefused();
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    ds::DataSet *s = dataSet();
    // Keys on the number pad carry their own modifier, which is masked out so that its Insert and
    // Down work like the others.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // While a cell editor is open the keys skip these cases and go to the view's own handling.
    if (state() != EditingState && s && s->isActive() && plain) {
        switch (event->key()) {
        case Qt::Key_Insert:
            if (canInsert()) {
                startInsert(false);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Down:
            // With 5 rows this holds on row 4; in an empty table Down starts the first row. On
            // other rows the view's own handling moves down.
            if (canInsert() && (s->rowCount() == 0 || s->currentRow() == s->rowCount() - 1)) {
                // An untouched new row stays as it is; any other last row gets a new one after it.
                if (!(s->state() == ds::State::Insert && !s->isModified()))
                    startInsert(true);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Escape:
            // Escape is taken only when there is an edit or insert to cancel; while browsing it
            // goes on to the view.
            if (s->state() == ds::State::Edit || s->state() == ds::State::Insert) {
                try {
                    s->cancel();
                } catch (const ds::Error &e) {
                    emit errorRaised(e.message());
                }
                followCursor();
                event->accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid())
        emit mouseMovedOverCell(i.column(), i.row());
    else
        emit mouseMovedOverCell(-2, -2);
}

// Reports moves over the headers with the same signal as the cells: over the indicator of row 3 it
// sends (-1, 3), over the title of column 2 it sends (2, -1), and past the last section (-2, -2).
// The event is only observed and still reaches the header.
bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == verticalHeader() || watched == verticalHeader()->viewport()) {
            const int row = verticalHeader()->logicalIndexAt(p);
            emit mouseMovedOverCell(row >= 0 ? -1 : -2, row >= 0 ? row : -2);
        } else if (watched == horizontalHeader() || watched == horizontalHeader()->viewport()) {
            const int column = horizontalHeader()->logicalIndexAt(p);
            emit mouseMovedOverCell(column >= 0 ? column : -2, column >= 0 ? -1 : -2);
        }
    }
    return QTableView::eventFilter(watched, event);
}

// Fills in the data, state and colours of one cell without painting, so a draw hook can read or
// change them first. The gridColumn pointer refers to what the model returns by reference and is
// meant for this one paint.
void DataGrid::prepareCell(DrawCell &cell, const QModelIndex &index, const QRect &rect, QPainter *painter) const
{
    cell.painter = painter;
    cell.rect = rect;
    cell.column = index.column();
    cell.row = index.row();
    cell.gridColumn = &m_model->column(index.column());
    cell.field = m_model->field(index.column());
    cell.text = index.data(Qt::DisplayRole).toString();
    cell.raw = index.data(TableModel::RawValueRole);
    const ds::DataSet *s = dataSet();
    const bool current = s && s->isActive() && index.row() == s->currentRow();
    CellStates st;
    if (current)
        st |= CellState::CurrentRow;
    if (current && s->state() == ds::State::Edit)
        st |= CellState::Editing;
    if (current && s->state() == ds::State::Insert)
        st |= CellState::Inserting;
    if (m_model->isColumnReadOnly(index.column()))
        st |= CellState::ReadOnly;
    if (isRowSelected(m_model->bookmark(index.row())))
        st |= CellState::RowSelected;
    // An open cell editor holds the focus itself, so focus in a child widget counts as focus in
    // the grid; otherwise the highlight would vanish as typing begins.
    const bool focused = hasFocus() || (QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget()));
    if (index == currentIndex() && (focused || testOption(AlwaysShowSelection))) {
        st |= CellState::Selected;
        if (focused)
            st |= CellState::Focused;
    }
    cell.state = st;
    const QPalette &pal = palette();
    // Rows in the multi-selection are highlighted with or without focus. With RowSelect the whole
    // current row is highlighted, though only the current cell carries the Selected state.
    const bool highlighted = st.testFlag(CellState::RowSelected) || st.testFlag(CellState::Selected)
        || (testOption(RowSelect) && current && (focused || testOption(AlwaysShowSelection)));
    cell.background = highlighted ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
    cell.foreground = highlighted ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    cell.font = font();
}

// Draws from the values in the cell, so colours, font or text changed by a hook beforehand take
// effect. Saving and restoring the painter keeps the clip, pen and font from leaking into whatever
// is drawn next.
void DataGrid::paintCellDefault(DrawCell &cell) const
{
    QPainter *p = cell.painter;
    p->save();
    p->setClipRect(cell.rect);
    p->fillRect(cell.rect, cell.background);
    const bool boolean = cell.field && cell.field->type() == ds::FieldType::Boolean;
    // Booleans are drawn as a centred check box and the text is not used; an empty raw value
    // converts to false and shows unchecked.
    if (boolean) {
        QStyleOptionButton box;
        const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth);
        box.rect = QRect(0, 0, side, side);
        box.rect.moveCenter(cell.rect.center());
        box.state = QStyle::State_Enabled | (cell.raw.toBool() ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, this);
    } else {
        p->setFont(cell.font);
        p->setPen(cell.foreground);
        const Qt::Alignment align = cell.gridColumn ? cell.gridColumn->alignment : Qt::AlignLeft | Qt::AlignVCenter;
        // Text keeps 2 pixels free on each side, so a cell 50 pixels wide leaves it 46.
        p->drawText(cell.rect.adjusted(2, 0, -2, 0), int(align) | Qt::TextSingleLine, cell.text);
    }
    p->restore();
}

void DataGrid::callDrawHandler(DrawCell &cell) const
{
    if (m_draw)
        m_draw(cell);
}

} // namespace widgets
