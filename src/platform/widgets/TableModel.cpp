/*
 * Presents a cursor's rows and the grid's columns to Qt's views. connectSource() turns the
 * source's signals into model notifications; m_rowCount is the number of rows the views were told
 * of, cursorRows() the number the cursor has now. rebindColumns() ties the columns to field
 * indexes and masks, which the reading and writing methods look up. setData() moves the cursor to
 * the cell's row, starts an edit and assigns the field.
 */
#include "platform/widgets/TableModel.h"

namespace widgets {

namespace {

// mask() returns a reference, so a column out of range needs an object that outlives the call.
const text::EditMask kNoMask;

// Accepts null, so the result of field() can be passed unchecked.
bool isBoolean(const ds::Field *f)
{
    return f && f->type() == ds::FieldType::Boolean;
}

} // namespace

TableModel::TableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

TableModel::~TableModel() = default;

bool TableModel::isActive() const
{
    const ds::DataSet *s = dataSet();
    return s && s->isActive();
}

void TableModel::setDataSource(DataSource *source)
{
    // The source, columns and row count change together inside one reset, so the views do not see
    // new columns over old rows.
    beginResetModel();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    rebindColumns();
    connectSource();
    m_lastCurrent = -1;
    m_rowCount = cursorRows();
    endResetModel();
}

void TableModel::connectSource()
{
    if (!m_source)
        return;
    DataSource *s = m_source;
    // The rows go but the columns stay, headed by their titles or field names.
    m_connections << connect(s, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_source = nullptr;
        m_rowCount = 0;
        m_resetting = false;
        endResetModel();
    });
    m_connections << connect(s, &DataSource::dataSetChanged, this, [this] {
        beginResetModel();
        rebindColumns();
        m_rowCount = cursorRows();
        endResetModel();
    });
    // Qt hears row counts that step exactly with the announced changes (m_rowCount), so
    // a cursor that has already changed when it announces a change cannot confuse the
    // views; checkCount() resets the model should the two ever part.
    m_connections << connect(s, &DataSource::rowsAboutToBeInserted, this, [this](int first, int last) {
        // Both ends are inclusive: rows 4 to 6 give m_pending 3. The count is raised only when the
        // cursor reports the rows as inserted, as Qt expects between the begin and end calls.
        beginInsertRows({}, first, last);
        m_pending = last - first + 1;
    });
    m_connections << connect(s, &DataSource::rowsInserted, this, [this] {
        m_rowCount += m_pending;
        endInsertRows();
    });
    m_connections << connect(s, &DataSource::rowsAboutToBeRemoved, this, [this](int first, int last) {
        beginRemoveRows({}, first, last);
        m_pending = last - first + 1;
    });
    m_connections << connect(s, &DataSource::rowsRemoved, this, [this] {
        m_rowCount -= m_pending;
        endRemoveRows();
    });
    m_connections << connect(s, &DataSource::rowAboutToBeMoved, this, [this](int from, int to) {
        // Qt wants the row before which the moved one lands, counted before the move: from 2 to 5
        // passes 6, from 5 to 2 passes 2. It refuses a move onto the same place, and endMoveRows()
        // must then not be called, which m_moving remembers.
        m_moving = beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    });
    m_connections << connect(s, &DataSource::rowMoved, this, [this](int, int to) {
        if (m_moving)
            endMoveRows();
        m_moving = false;
        // Also repaints a row whose move Qt refused because it kept its place.
        if (to >= 0 && to < rowCount() && columnCount() > 0)
            emit dataChanged(index(to, 0), index(to, columnCount() - 1));
    });
    m_connections << connect(s, &DataSource::rowChanged, this, [this](int row) {
        // After a reset the views read everything again, so a signal for one row would be
        // redundant.
        if (checkCount())
            return;
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // The current row's mark is header data, so moving the cursor repaints header sections and
    // leaves the cells alone.
    auto touchHeader = [this](int row) {
        if (row >= 0 && row < rowCount())
            emit headerDataChanged(Qt::Vertical, row, row);
    };
    m_connections << connect(s, &DataSource::currentRowChanged, this, [this, touchHeader](int previous, int current) {
        if (checkCount())
            return;
        touchHeader(previous);
        // The row last marked may not be the one reported as previous. If row 2 was marked and the
        // cursor reports 4 to 5, row 2 is refreshed too, so no stale mark stays.
        if (m_lastCurrent != previous)
            touchHeader(m_lastCurrent);
        touchHeader(current);
        m_lastCurrent = current;
    });
    m_connections << connect(s, &DataSource::stateChanged, this, [this, touchHeader] {
        if (checkCount())
            return;
        // A state change alters just the mark, for example from "▶" to "I". A closed cursor gives
        // -1, which touches nothing.
        if (const ds::DataSet *set = dataSet())
            touchHeader(set->isActive() ? set->currentRow() : -1);
    });
    m_connections << connect(s, &DataSource::aboutToReset, this, [this] {
        // Keeps checkCount() from starting a second reset before this one ends.
        m_resetting = true;
        beginResetModel();
    });
    m_connections << connect(s, &DataSource::reset, this, [this] {
        // endResetModel() is valid only after beginResetModel(), so a reset that was not announced
        // is passed over.
        if (!m_resetting)
            return;
        m_resetting = false;
        m_lastCurrent = -1;
        m_rowCount = cursorRows();
        endResetModel();
    });
}

void TableModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    m_autoColumns = columns.isEmpty();
    rebindColumns();
    endResetModel();
}

void TableModel::setColumn(int c, const GridColumn &column)
{
    // The same field keeps the model's shape, so signals for one column are enough and the views
    // keep their selection. Another field resets the model. The index c must be in range.
    const bool sameField = m_columns.at(c).fieldName == column.fieldName;
    if (!sameField)
        beginResetModel();
    m_columns[c] = column;
    // Otherwise the next rebindColumns() would replace the given column with one made from the
    // fields.
    m_autoColumns = false;
    rebindColumns();
    if (!sameField) {
        endResetModel();
        return;
    }
    emit headerDataChanged(Qt::Horizontal, c, c);
    if (rowCount() > 0)
        emit dataChanged(index(0, c), index(rowCount() - 1, c));
}

// Has to run after a change of the columns or of the cursor's fields. Entry c of m_fieldIndex and
// of m_masks belongs to column c, so the three lists keep the same length.
void TableModel::rebindColumns()
{
    ds::DataSet *set = dataSet();
    if (m_autoColumns) {
        m_columns.clear();
        if (set) {
            for (int f = 0; f < set->fieldCount(); ++f) {
                const ds::Field &fd = set->field(f);
                // Fields marked as not visible are left out along with the nested ones.
                if (fd.type() != ds::FieldType::Nested && fd.isVisible())
                    m_columns << GridColumn(fd.name());
            }
        }
    }
    // Done even without a cursor, so lookups find -1 and an empty mask. A column whose field is
    // unknown keeps -1 and shows empty cells.
    m_fieldIndex.assign(size_t(m_columns.size()), -1);
    m_masks.assign(size_t(m_columns.size()), text::EditMask());
    if (!set)
        return;
    for (int c = 0; c < m_columns.size(); ++c) {
        const int f = set->fieldIndex(m_columns[c].fieldName);
        m_fieldIndex[size_t(c)] = f;
        if (f >= 0 && ds::isTextType(set->field(f).type()) && !set->field(f).editMask().isEmpty())
            m_masks[size_t(c)] = text::EditMask(set->field(f).editMask());
    }
}

int TableModel::columnOfField(QStringView fieldName) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (QStringView(m_columns[c].fieldName).compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

int TableModel::fieldIndex(int column) const
{
    return column >= 0 && column < int(m_fieldIndex.size()) ? m_fieldIndex[size_t(column)] : -1;
}

ds::Field *TableModel::field(int column) const
{
    const int f = fieldIndex(column);
    ds::DataSet *set = dataSet();
    return f >= 0 && set ? &set->field(f) : nullptr;
}

const text::EditMask &TableModel::mask(int column) const
{
    if (column < 0 || column >= int(m_masks.size()))
        return kNoMask;
    // A field's mask may change while the grid shows it (the code length of the users).
    text::EditMask &m = m_masks[size_t(column)];
    // The cached mask is parsed again only when the field's mask text differs. The returned
    // reference points into m_masks and is good until the next rebindColumns().
    if (const ds::Field *f = field(column); f && ds::isTextType(f->type()) && f->editMask() != m.source())
        m = f->editMask().isEmpty() ? text::EditMask() : text::EditMask(f->editMask());
    return m;
}

bool TableModel::isCellEditable(int column) const
{
    if (!m_editable || column < 0 || column >= m_columns.size() || m_columns[column].readOnly)
        return false;
    const ds::Field *f = field(column);
    return f && !f->isReadOnly() && f->type() != ds::FieldType::Nested;
}

bool TableModel::isColumnReadOnly(int column) const
{
    if (column < 0 || column >= m_columns.size() || m_columns[column].readOnly)
        return true;
    const ds::Field *f = field(column);
    return !f || f->isReadOnly();
}

ds::Bookmark TableModel::bookmark(int row) const
{
    // cursorRows() is 0 without an open cursor, so a row that passes this test also proves that
    // dataSet() is not null.
    if (row < 0 || row >= cursorRows())
        return {};
    return dataSet()->bookmarkAt(row);
}

int TableModel::rowOf(const ds::Bookmark &b) const
{
    if (!isActive() || b.isNull())
        return -1;
    const ds::DataSet *set = dataSet();
    const int n = set->rowCount();
    // Compares bookmarks row by row, so the cost grows with the number of rows.
    for (int r = 0; r < n; ++r) {
        if (set->bookmarkAt(r) == b)
            return r;
    }
    return -1;
}

QVariant TableModel::value(int row, QStringView fieldName) const
{
    if (row < 0 || row >= cursorRows())
        return {};
    const int f = dataSet()->fieldIndex(fieldName);
    return f < 0 ? QVariant() : dataSet()->valueAt(row, f);
}

int TableModel::cursorRows() const
{
    return isActive() ? dataSet()->rowCount() : 0;
}

// Resets the model when the views' count has parted from the cursor's, say 10 against 12, and
// returns true so that the caller skips its own signal. During an announced reset it returns
// false, as the end of that reset sets the count.
bool TableModel::checkCount()
{
    if (m_resetting || m_rowCount == cursorRows())
        return false;
    beginResetModel();
    m_rowCount = cursorRows();
    m_lastCurrent = -1;
    endResetModel();
    return true;
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a cell, and a flat table has none.
    return parent.isValid() ? 0 : m_rowCount;
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    // Tests the cursor's own count, not m_rowCount: while a removal is being announced, a view may
    // still ask for a row the cursor no longer has.
    if (!index.isValid() || index.row() >= cursorRows() || index.column() >= columnCount())
        return {};
    const int c = index.column();
    const int f = fieldIndex(c);
    // Alignment and field index are answered before the field test, as a column without a field
    // has them too.
    if (role == Qt::TextAlignmentRole)
        return int(m_columns[c].alignment);
    if (role == FieldIndexRole)
        return f;
    if (f < 0)
        return {};
    const ds::DataSet *set = dataSet();
    switch (role) {
    case Qt::DisplayRole: {
        const QString t = set->textAt(index.row(), f);
        const text::EditMask &m = mask(c);
        return m.isEmpty() ? t : m.format(t);
    }
    case Qt::EditRole:
        return set->textAt(index.row(), f);
    case RawValueRole:
        return set->valueAt(index.row(), f);
    case Qt::CheckStateRole:
        // An invalid value means no check box. Boolean cells show one even when the column is not
        // checkable; that flag governs only whether the user may flip it.
        if (!isBoolean(&dataSet()->field(f)))
            return {};
        return set->valueAt(index.row(), f).toBool() ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= cursorRows())
        return false;
    const int c = index.column();
    ds::Field *f = field(c);
    if (!f)
        return false;
    if (role == Qt::CheckStateRole) {
        // isCellEditable() is not asked here, so a checkable column can be flipped in a grid that
        // does not allow typing.
        if (!isBoolean(f) || !m_columns[c].checkable || m_columns[c].readOnly || f->isReadOnly())
            return false;
    } else if (role != Qt::EditRole || !isCellEditable(c)) {
        return false;
    }
    ds::DataSet *set = dataSet();
    // Moving the cursor, starting the edit and assigning can each be refused by an exception. It
    // must not escape into Qt's event handling, so it becomes errorRaised() and false.
    try {
        // An edit applies to the cursor's current row, so the cursor has to stand on the cell's
        // row first.
        if (set->currentRow() != index.row())
            set->gotoBookmark(set->bookmarkAt(index.row()));
        if (!m_source->edit())
            return false;
        if (role == Qt::CheckStateRole)
            f->setAsBoolean(value.toInt() == Qt::Checked);
        else
            f->setAsString(value.toString());
    } catch (const ds::Error &e) {
        emit errorRaised(e.message());
        return false;
    }
    return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int c = index.column();
    if (isCellEditable(c))
        fl |= Qt::ItemIsEditable;
    const ds::Field *f = field(c);
    // isBoolean() is false for null, so the later use of f is reached only with a field.
    if (isBoolean(f) && m_columns[c].checkable && !m_columns[c].readOnly && !f->isReadOnly())
        fl |= Qt::ItemIsUserCheckable;
    return fl;
}

QString TableModel::indicator(int row) const
{
    // Only the current row can carry a mark, so the cursor's state describes this very row.
    if (!isActive() || row < 0 || row != dataSet()->currentRow())
        return {};
    switch (dataSet()->state()) {
    case ds::State::Insert: return QStringLiteral("*");
    case ds::State::Edit: return QStringLiteral("I");
    default: return QStringLiteral("\u25B6");
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_columns.size())
            return {};
        if (role == Qt::DisplayRole) {
            const GridColumn &col = m_columns[section];
            // A given title wins, then the field's label; without a field the column's field name
            // still heads it.
            if (!col.title.isEmpty())
                return col.title;
            const ds::Field *f = field(section);
            return f ? f->displayLabel() : col.fieldName;
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole && section >= 0 && section < cursorRows())
        return indicator(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace widgets
