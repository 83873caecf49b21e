/*
 * Gives cursor access to the rows of a Store: m_rows lists the visible row ids in display order,
 * m_cur indexes the current one, and field reads come from the store or, during an edit, from
 * m_buffer. Moves and view changes run between beginMove and endMove, whose outermost end rebinds
 * nested cursors and tells observers. Posting writes the buffer to the store, whose listener calls
 * (the store... methods) keep other cursors on the same rows in step. Nested table fields own
 * child cursors, and clones of a nested cursor follow the same parent; attach hands both the store
 * of the parent's current row.
 */
#include "DataSet.h"

#include "Cell.h"
#include "Filter.h"

#include <algorithm>
#include <limits>

namespace ds {

namespace {

// Runs the matching end of a move bracket on every way out.
template <typename F> struct Finally {
    F f;
    // An exception leaving f would end the program, since destructors are noexcept by default; the
    // callers pass endMove(false), which does not run afterScroll.
    ~Finally() { f(); }
};
// Lets "Finally done{lambda}" deduce F, which C++17 does not do by itself for an aggregate.
template <typename F> Finally(F) -> Finally<F>;

} // namespace

// ---------------------------------------------------------------------------
// Construction

DataSet::DataSet(const TableDef &def) : DataSet(std::make_shared<const TableDef>(def))
{
}

DataSet::DataSet(std::shared_ptr<const TableDef> def) : DataSet(std::move(def), nullptr, -1)
{
    // def has been moved from by now, so the store is built from m_def.
    m_ownStore = std::make_unique<Store>(m_def);
    attach(m_ownStore.get());
}

// Shared by root cursors, nested cursors and clones. It binds no store: the root constructor and
// clone() call attach themselves, and a nested cursor gets its store from the parent's
// rebindChildren.
DataSet::DataSet(std::shared_ptr<const TableDef> def, DataSet *parent, int parentField)
    : m_def(std::move(def)), m_parent(parent), m_parentField(parentField)
{
    buildFields();
    if (!m_def->indexFieldNames.isEmpty()) {
        m_indexFieldNames = m_def->indexFieldNames;
        resolveIndex();
    }
    createChildren();
}

DataSet::~DataSet()
{
    // Copied and cleared first, so an observer that calls removeObserver from dataSetDestroyed
    // does not disturb this loop.
    const auto observers = m_observers;
    m_observers.clear();
    for (DataSetObserver *o : observers)
        o->dataSetDestroyed(*this);
    // Clones may outlive the parent. With m_parent null they skip the unregistering below when
    // their own turn comes.
    for (DataSet *f : m_followers)
        f->m_parent = nullptr;
    if (m_parent && m_follower) {
        auto &v = m_parent->m_followers;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    // Children go first: they listen to stores this cursor's rows own.
    m_children.clear();
    if (m_store)
        m_store->removeListener(this);
    m_store = nullptr;
    // The owned store goes last, after this cursor has left its listener list and the children
    // have let go of the nested stores in it.
    m_ownStore.reset();
}

void DataSet::buildFields()
{
    m_fields.clear();
    for (int i = 0; i < m_def->fieldCount(); ++i)
        m_fields.push_back(std::make_unique<Field>(*this, i));
    // m_buffer, m_dirty and m_defaults run parallel to m_fields, nested fields included, so one
    // field index serves them all.
    m_buffer.assign(m_fields.size(), Cell{});
    m_dirty.assign(m_fields.size(), false);
    m_defaults.clear();
    for (const FieldDef &f : m_def->fields) {
        Cell c;
        // Defaults are converted once here and copied into the buffer by startInsert. A nested
        // field keeps a null cell.
        if (f.type != FieldType::Nested && f.defaultValue.isValid())
            c = toCell(m_def->name, f, f.defaultValue);
        m_defaults.push_back(std::move(c));
    }
}

void DataSet::createChildren()
{
    m_children.clear();
    m_childFields.clear();
    // m_children is indexed by field number and null for plain fields; m_childFields lists the
    // indexes in use. Fields (integer, nested, text) give {null, child, null} and {1}. The child's
    // constructor builds its own children in turn.
    m_children.resize(m_fields.size());
    for (int i = 0; i < m_def->fieldCount(); ++i) {
        const FieldDef &f = m_def->field(i);
        if (f.type == FieldType::Nested) {
            if (!f.child)
                throw Error(m_def->name, f.name, QStringLiteral("nested table field without a child table"));
            m_children[size_t(i)].reset(new DataSet(f.child, this, i));
            m_childFields.push_back(i);
        }
    }
}

Error DataSet::error(const QString &message) const
{
    return Error(m_def->name, QString(), message);
}

Error DataSet::fieldError(int f, const QString &message) const
{
    return Error(m_def->name, m_def->field(f).name, message);
}

// ---------------------------------------------------------------------------
// Structure

Field &DataSet::fieldByName(QAnyStringView name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw error(QStringLiteral("no field named '%1'").arg(name.toString()));
    return *m_fields[size_t(i)];
}

Field *DataSet::findField(QAnyStringView name)
{
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : m_fields[size_t(i)].get();
}

int DataSet::fieldIndex(QAnyStringView name) const
{
    return m_def->indexOf(name);
}

DataSet &DataSet::nested(QAnyStringView fieldName)
{
    const int i = fieldIndex(fieldName);
    // A plain field's name fails here too, as its slot in m_children is null.
    if (i < 0 || !m_children[size_t(i)])
        throw error(QStringLiteral("no nested table field named '%1'").arg(fieldName.toString()));
    return *m_children[size_t(i)];
}

Field *DataSet::parentField() const
{
    return m_parent ? &m_parent->field(m_parentField) : nullptr;
}

DataSet &DataSet::root()
{
    DataSet *d = this;
    while (d->m_parent)
        d = d->m_parent;
    return *d;
}

// ---------------------------------------------------------------------------
// Binding to a store

void DataSet::attach(Store *s)
{
    // The pending edit is discarded, not posted, because its row belongs to the binding being
    // left. Doing it first also keeps the inserted row out of "previous".
    dropEdit();
    const int previous = currentRow();
    notifyReset(ResetReason::ParentMoved, [&] {
        // Attaching the same store again leaves the listener registration alone but still refills
        // the rows; open() and storeReset() count on that for the children.
        if (m_store != s) {
            if (m_store)
                m_store->removeListener(this);
            m_store = s;
            if (m_store)
                m_store->addListener(this);
        }
        fillRows(false);
    });
    // Goes down the whole tree, since attach on a child rebinds its own children. It precedes
    // currentRowChanged so that observers find the nested cursors on the new row's data.
    rebindChildren();
    const int now = currentRow();
    if (previous != now)
        notify([&](DataSetObserver *o) { o->currentRowChanged(*this, previous, now); });
}

Store *DataSet::childStoreFor(int field) const
{
    // A row being inserted has no id in the store yet, so nothing can hang below it; nested
    // cursors stay detached until it is posted. ensureParentPosted relies on this.
    if (!m_store || m_state == State::Insert || m_state == State::Inactive || m_cur < 0)
        return nullptr;
    return &m_store->nested(m_rows[size_t(m_cur)], field);
}

void DataSet::rebindChildren()
{
    for (int i : m_childFields)
        m_children[size_t(i)]->attach(childStoreFor(i));
    // Iterates over a copy, because attach calls observers and one that clones a nested cursor
    // adds to m_followers.
    const auto followers = m_followers;
    for (DataSet *f : followers)
        f->attach(childStoreFor(f->m_parentField));
}

// Ends an edit without beforeCancel, afterCancel or row notifications. From Insert state the extra
// row vanishes silently, so attach, storeReset and storeDestroyed follow up with a reset that
// makes observers read the rows anew.
void DataSet::dropEdit()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        m_state = State::Browse;
        m_modified = false;
        notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    }
}

// ---------------------------------------------------------------------------
// Life cycle

void DataSet::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
}

void DataSet::requireActive() const
{
    if (m_state == State::Inactive)
        throw error(QStringLiteral("the table is not open"));
}

void DataSet::open()
{
    if (m_state != State::Inactive)
        return;
    m_state = State::Browse;
    rebuildView(ResetReason::Reloaded, false);
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    for (auto &c : m_children)
        if (c)
            c->open();
    // The children may have been bound during rebuildView while still closed; attaching once more
    // refills them now that they are open.
    rebindChildren();
}

void DataSet::close()
{
    if (m_state == State::Inactive)
        return;
    // Children close before the parent. The store stays attached, so open() can fill the rows
    // again; until then the row callbacks do nothing because of the Inactive state. A pending edit
    // is lost without cancel events.
    for (auto &c : m_children)
        if (c)
            c->close();
    m_state = State::Inactive;
    m_modified = false;
    notifyReset(ResetReason::Reloaded, [&] {
        m_rows.clear();
        m_cur = -1;
        m_bof = m_eof = true;
    });
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
}

void DataSet::setOpening(bool opening)
{
    // Switches the whole subtree, innermost cursors first. In Opening state the row callbacks
    // return at once, so loading many rows does not update the view row by row. An inactive cursor
    // also passes through Opening and ends up in Browse, which is how load() opens a table.
    for (auto &c : m_children)
        if (c)
            c->setOpening(opening);
    if (opening)
        setState(State::Opening);
    else if (m_state == State::Opening)
        setState(State::Browse);
}

void DataSet::load(const std::function<void(Store &)> &fill)
{
    if (!m_store)
        throw error(QStringLiteral("has no parent row to load rows into"));
    dropEdit();
    // Remembers whether the table was closed, so a failed load can close it again. After a
    // successful load it is open in either case.
    const State before = m_state == State::Inactive ? State::Inactive : State::Browse;
    setOpening(true);
    Store &s = *m_store;
    s.beginBulk();
    try {
        s.clear();
        fill(s);
    } catch (...) {
        // Drops the rows read so far: a failed load leaves an empty table, not a partial one, and
        // the rows from before the call are gone as well.
        s.clear();
        s.endBulk();
        setOpening(false);
        if (before == State::Inactive)
            close();
        throw;
    }
    s.endBulk();
    setOpening(false);
}

void DataSet::emptyDataSet()
{
    requireActive();
    // Without a parent row there is nothing to empty, so this returns quietly where load() throws.
    if (!m_store)
        return;
    dropEdit();
    m_store->clear();
}

// ---------------------------------------------------------------------------
// Cursor

int DataSet::recordCount() const
{
    return m_state == State::Inactive ? 0 : int(m_rows.size());
}

// Index as displayed, counting the row being inserted. With 5 stored rows and an insert before
// index 2, currentRow is 2, recNo 3, rowCount 6 and recordCount still 5, while m_cur keeps the row
// to return to on cancel.
int DataSet::currentRow() const
{
    if (m_state == State::Insert)
        return phantomIndex();
    return m_cur;
}

int DataSet::recNo() const
{
    return m_state == State::Inactive ? 0 : currentRow() + 1;
}

int DataSet::rowCount() const
{
    if (m_state == State::Inactive)
        return 0;
    return int(m_rows.size()) + (m_state == State::Insert ? 1 : 0);
}

void DataSet::requireBrowseable()
{
    requireActive();
    checkBrowseMode();
}

// Ends pending edits below this cursor, deepest first, but not its own edit. It has to run before
// a move, because the move rebinds the nested cursors and attach throws their edits away.
void DataSet::postDescendants()
{
    for (auto &c : m_children)
        if (c) {
            c->postDescendants();
            c->checkBrowseMode();
        }
    const auto followers = m_followers;
    for (DataSet *f : followers) {
        f->postDescendants();
        f->checkBrowseMode();
    }
}

void DataSet::beginMove()
{
    // Brackets nest; the outermost one alone records the start, so a compound change is compared
    // from its very beginning to its very end.
    if (m_moveDepth++ > 0)
        return;
    m_moveStartRow = currentRow();
    m_moveStartHad = m_state != State::Insert && m_cur >= 0;
    m_moveStartId = m_moveStartHad ? m_rows[size_t(m_cur)] : 0;
    // Id, generation and store serial together identify a row: the same id with another generation
    // counts as a different row. m_store is tested because storeDestroyed clears it while m_cur
    // still points at a row.
    m_moveStartGen = m_moveStartHad && m_store ? m_store->generation(m_moveStartId) : 0;
    m_moveStartStore = m_store ? m_store->serial() : 0;
}

// Returns true just when the outermost bracket closes on a different row. Inside another bracket
// it returns false, and the outer end does the reporting.
bool DataSet::endMove(bool fireScroll)
{
    if (--m_moveDepth > 0)
        return false;
    const bool had = m_state != State::Insert && m_cur >= 0;
    const RowId id = had ? m_rows[size_t(m_cur)] : 0;
    const bool changed = had != m_moveStartHad || (had && (id != m_moveStartId
                                                           || m_store->generation(id) != m_moveStartGen
                                                           || m_store->serial() != m_moveStartStore));
    if (changed)
        rebindChildren();
    const int row = currentRow();
    // The index can change while the row stays the same. If a row is inserted above the current
    // one, 3 becomes 4: observers hear of it, but the nested cursors stay bound and afterScroll
    // does not run.
    if (changed || row != m_moveStartRow) {
        // Copied because the bracket is already closed, and an observer that moves the cursor
        // overwrites m_moveStartRow.
        const int from = m_moveStartRow;
        notify([&](DataSetObserver *o) { o->currentRowChanged(*this, from, row); });
    }
    if (changed && fireScroll && afterScroll)
        afterScroll(*this);
    return changed;
}

// Clamps into the view and gives -1 for an empty one. m_bof and m_eof are left to the caller.
void DataSet::moveTo(int pos)
{
    if (m_rows.empty()) {
        m_cur = -1;
        return;
    }
    m_cur = std::clamp(pos, 0, int(m_rows.size()) - 1);
}

void DataSet::navigate(const std::function<void()> &step)
{
    // Own edit first, then those below, then beforeScroll, all ahead of the bracket. An exception
    // from beforeScroll therefore stops the move with the cursor where it was, though edits are
    // already posted or cancelled.
    requireBrowseable();
    postDescendants();
    if (beforeScroll)
        beforeScroll(*this);
    beginMove();
    try {
        step();
    } catch (...) {
        endMove(false);
        throw;
    }
    endMove(true); // may run afterScroll, which may throw: never from a destructor
}

void DataSet::first()
{
    navigate([&] {
        moveTo(0);
        m_bof = true;
        m_eof = m_rows.empty();
    });
}

void DataSet::last()
{
    navigate([&] {
        moveTo(int(m_rows.size()) - 1);
        m_eof = true;
        m_bof = m_rows.empty();
    });
}

void DataSet::next()
{
    navigate([&] {
        // m_eof turns true on the attempt to go past the last row, not on reaching it. With 3 rows
        // and m_cur 2, next() leaves m_cur alone and sets m_eof, so a loop that runs until eof
        // still handles the last row.
        if (m_cur + 1 < int(m_rows.size())) {
            ++m_cur;
            m_bof = false;
            m_eof = false;
        } else {
            m_eof = true;
        }
    });
}

void DataSet::prior()
{
    navigate([&] {
        if (m_cur > 0) {
            --m_cur;
            m_bof = false;
            m_eof = false;
        } else {
            m_bof = true;
        }
    });
}

int DataSet::moveBy(int distance)
{
    int moved = 0;
    navigate([&] {
        // The inner max keeps the upper bound at 0 for an empty view, as std::clamp requires low
        // <= high. With 10 rows, m_cur 7 and distance 5, target is 9, moved is 2 and m_eof is set
        // because the distance fell short.
        const int target = std::clamp(m_cur + distance, 0, std::max(0, int(m_rows.size()) - 1));
        moved = m_rows.empty() ? 0 : target - m_cur;
        moveTo(target);
        m_bof = m_rows.empty() || (distance < 0 && moved != distance);
        m_eof = m_rows.empty() || (distance > 0 && moved != distance);
    });
    return moved;
}

void DataSet::setRecNo(int n)
{
    // Posting may add, hide or remove a row, so it comes before the range check on n, which counts
    // from 1.
    requireBrowseable();
    if (n < 1 || n > int(m_rows.size()))
        throw error(QStringLiteral("record number %1 does not exist (%2 rows)").arg(n).arg(m_rows.size()));
    navigate([&] {
        moveTo(n - 1);
        m_bof = m_eof = false;
    });
}

// ---------------------------------------------------------------------------
// Editing

void DataSet::ensureParentPosted()
{
    // Works from the root down. Posting an inserted parent row closes a move there, and its
    // endMove attaches this cursor to the new row's nested store; m_store is tested afterwards for
    // that reason. A parent in Edit state already has a stored row and is left alone.
    if (m_parent) {
        m_parent->ensureParentPosted();
        if (m_parent->state() == State::Insert)
            m_parent->post();
    }
    if (!m_store)
        throw error(QStringLiteral("has no parent row to hold its rows"));
}

void DataSet::checkBrowseMode()
{
    // An edit nobody has touched is cancelled, not posted. Defaults and values set in onNewRecord
    // do not count as touched, because startInsert clears m_modified after them.
    if (m_state == State::Edit || m_state == State::Insert) {
        if (m_modified)
            post();
        else
            cancel();
    }
}

// Needs a valid m_cur. Clearing the dirty flags makes a later post write just the fields assigned
// during the edit.
void DataSet::loadBuffer()
{
    const RowId r = m_rows[size_t(m_cur)];
    for (size_t f = 0; f < m_buffer.size(); ++f) {
        m_buffer[f] = m_def->fields[f].type == FieldType::Nested ? Cell{} : storeCell(*m_store, r, int(f));
        m_dirty[f] = false;
    }
}

void DataSet::edit()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_state == State::Opening)
        throw error(QStringLiteral("cannot edit while the table is being opened"));
    // Editing an empty table starts an insert instead.
    if (m_rows.empty()) {
        insert();
        return;
    }
    ensureParentPosted();
    if (beforeEdit)
        beforeEdit(*this);
    // Filled after beforeEdit, so changes the handler makes to the row are in the buffer.
    loadBuffer();
    m_modified = false;
    setState(State::Edit);
    if (afterEdit)
        afterEdit(*this);
}

void DataSet::append(Refusable r)
{
    startInsert(r, true);
}

void DataSet::insert(Refusable r)
{
    startInsert(r, false);
}

void DataSet::startInsert(Refusable refusable, bool atEnd)
{
    requireActive();
    m_lastInsertRefused = false;
    checkBrowseMode();
    postDescendants();
    ensureParentPosted();
    if (beforeInsert) {
        const bool allowed = beforeInsert(*this);
        // A false from beforeInsert counts only if the caller passed Refusable::Yes;
        // m_lastInsertRefused then tells it that no insert began. For other callers the insert
        // goes ahead.
        if (!allowed && refusable == Refusable::Yes) {
            m_lastInsertRefused = true;
            return;
        }
    }
    beginMove();
    m_insertAtEnd = atEnd || m_cur < 0;
    // The place is kept as the id of the following row, not as an index, so rows that other
    // cursors add or delete meanwhile do not shift it.
    m_insertBefore = m_insertAtEnd ? 0 : m_rows[size_t(m_cur)];
    for (size_t f = 0; f < m_buffer.size(); ++f) {
        m_buffer[f] = m_defaults[f];
        // A default that is not null is marked dirty so that post writes it into the new row, even
        // if the user leaves the field alone.
        m_dirty[f] = !m_buffer[f].null;
    }
    const int p = m_insertAtEnd ? int(m_rows.size()) : m_cur;
    notify([&](DataSetObserver *o) { o->rowsAboutToBeInserted(*this, p, p); });
    // Entering Insert state is what makes the extra row appear in rowCount, so it sits between the
    // two halves of the notification.
    m_state = State::Insert;
    notify([&](DataSetObserver *o) { o->rowsInserted(*this, p, p); });
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    m_bof = m_eof = false;
    // An inserting cursor counts as having no current row, so this detaches the nested cursors
    // before onNewRecord runs.
    endMove(false);
    try {
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        cancelInsert();
        throw;
    }
    m_modified = false;
    if (afterInsert)
        afterInsert(*this);
}

void DataSet::post()
{
    if (m_state == State::Edit)
        postEdit();
    else if (m_state == State::Insert)
        postInsert();
}

// Sends no notice itself; the callers do that around it. Fields not assigned here keep what
// another cursor may have written to them since edit().
void DataSet::writeBuffer(RowId r)
{
    for (size_t f = 0; f < m_buffer.size(); ++f)
        if (m_dirty[f])
            storeSetCell(*m_store, r, int(f), m_buffer[f]);
}

void DataSet::postEdit()
{
    if (beforePost)
        beforePost(*this);
    if (m_state != State::Edit)
        return; // the handler ended the edit itself
    const RowId r = m_rows[size_t(m_cur)];
    beginMove();
    Finally done{[&] { endMove(false); }};
    // Back to Browse before the store reports the change, so that reads during the callbacks, this
    // cursor's own included, come from the store and not the buffer.
    m_state = State::Browse;
    m_modified = false;
    // Lets listening cursors note where the row stands while its old values still hold;
    // storeRowChanged needs that position.
    m_store->notifyAboutToChange(r);
    writeBuffer(r);
    m_store->notifyChanged(r);
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    if (afterPost)
        afterPost(*this);
}

void DataSet::postInsert()
{
    if (beforePost)
        beforePost(*this);
    if (m_state != State::Insert)
        return;
    beginMove();
    Finally done{[&] { endMove(false); }};
    const int from = phantomIndex();
    // Added quietly: the other cursors hear of the row through notifyInserted below, once its
    // values are written and they can filter and sort it.
    const RowId r = m_store->addRowQuiet(m_insertBefore, m_insertAtEnd);
    writeBuffer(r);
    // The row shown while inserting becomes the posted row, moves to its place in the
    // order, or leaves a view that does not show it. Observers hear the "about" half
    // while the cursor still shows the inserted row.
    const bool visible = passes(r);
    // Both indexes are display positions with the new row counted once, so they compare directly.
    // An insert shown at 0 whose sort order puts it at 4 is announced as a move from 0 to 4.
    const int to = visible ? lowerPos(r) : -1;
    if (!visible)
        notify([&](DataSetObserver *o) { o->rowsAboutToBeRemoved(*this, from, from); });
    else if (to != from)
        notify([&](DataSetObserver *o) { o->rowAboutToBeMoved(*this, from, to); });
    m_state = State::Browse;
    m_modified = false;
    if (visible) {
        m_rows.insert(m_rows.begin() + to, r);
        m_cur = to;
        m_bof = m_eof = false;
    } else {
        // The cursor falls to the row that followed the inserted one, or to the last row. With 5
        // rows and from 5, m_cur becomes 4 and m_eof true.
        m_cur = std::min(from, int(m_rows.size()) - 1);
        m_eof = from >= int(m_rows.size());
        if (m_rows.empty())
            m_bof = m_eof = true;
    }
    // Tells storeRowInserted to skip this row, which is already in m_rows; without the mark it
    // would be listed twice.
    m_postingRow = r;
    m_posting = true;
    try {
        m_store->notifyInserted(r); // the other cursors on these rows
    } catch (...) {
        m_posting = false;
        throw;
    }
    m_posting = false;
    if (!visible)
        notify([&](DataSetObserver *o) { o->rowsRemoved(*this, from, from); });
    else if (to != from)
        notify([&](DataSetObserver *o) { o->rowMoved(*this, from, to); });
    else
        notify([&](DataSetObserver *o) { o->rowChanged(*this, to); });
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    if (afterPost)
        afterPost(*this);
}

void DataSet::cancelInsert()
{
    const int p = phantomIndex();
    beginMove();
    Finally done{[&] { endMove(false); }};
    notify([&](DataSetObserver *o) { o->rowsAboutToBeRemoved(*this, p, p); });
    // m_cur was not moved by the insert, so leaving Insert state makes the earlier row current
    // again, and endMove reattaches its nested cursors.
    m_state = State::Browse;
    m_modified = false;
    notify([&](DataSetObserver *o) { o->rowsRemoved(*this, p, p); });
    notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    m_bof = m_eof = m_rows.empty();
}

void DataSet::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    // The state is tested again because beforeCancel may have ended the edit.
    if (m_state == State::Insert) {
        cancelInsert();
    } else if (m_state == State::Edit) {
        m_state = State::Browse;
        m_modified = false;
        const int row = m_cur;
        // The row showed the buffer until now; observers must fetch the stored values again.
        notify([&](DataSetObserver *o) { o->rowChanged(*this, row); });
        notify([&](DataSetObserver *o) { o->stateChanged(*this); });
    }
    if (afterCancel)
        afterCancel(*this);
}

void DataSet::remove()
{
    requireActive();
    // Deleting a row that was never posted just cancels the insert; the delete handlers do not
    // run.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_rows.empty() || m_cur < 0)
        throw error(QStringLiteral("cannot delete: the table is empty"));
    ensureParentPosted();
    if (beforeDelete)
        beforeDelete(*this);
    if (m_rows.empty() || m_cur < 0)
        return; // the handler emptied the table
    // Pending edits below go with the row (their cursors move away before it goes).
    const RowId r = m_rows[size_t(m_cur)];
    beginMove();
    bool changed = false;
    {
        // The inner scope closes the bracket before afterDelete, so the handlers see the cursor on
        // its new row. The row leaves m_rows in storeRowAboutToBeRemoved, not here.
        Finally done{[&] { changed = endMove(false); }};
        m_store->removeRow(r);
    }
    if (afterDelete)
        afterDelete(*this);
    if (changed && afterScroll)
        afterScroll(*this);
}

// ---------------------------------------------------------------------------
// Field access

bool DataSet::hasCurrent() const
{
    // Also true during an insert into a table with rows, where m_cur marks the earlier row.
    // bookmark() and currentRowId() therefore rule out Insert themselves, and the cell getters
    // look at the buffer first.
    return m_store && m_state != State::Inactive && m_cur >= 0;
}

bool DataSet::cellIsNull(int f) const
{
    if (editing())
        return m_buffer[size_t(f)].null;
    if (!hasCurrent())
        return true;
    return m_store->isNull(m_rows[size_t(m_cur)], f);
}

QVariant DataSet::cellValue(int f) const
{
    if (editing())
        return cellToVariant(m_def->field(f).type, m_buffer[size_t(f)]);
    if (!hasCurrent())
        return {};
    return m_store->value(m_rows[size_t(m_cur)], f);
}

qint64 DataSet::cellInt(int f) const
{
    if (editing())
        return m_buffer[size_t(f)].i;
    if (!hasCurrent())
        return 0;
    return m_store->intValue(m_rows[size_t(m_cur)], f);
}

double DataSet::cellFloat(int f) const
{
    if (editing())
        return m_buffer[size_t(f)].f;
    if (!hasCurrent())
        return 0;
    return m_store->floatValue(m_rows[size_t(m_cur)], f);
}

QString DataSet::cellString(int f) const
{
    const FieldType t = m_def->field(f).type;
    if (editing())
        return cellToText(t, m_buffer[size_t(f)]);
    // A null cell gives a null QString, which QString::isNull() can tell from stored empty text.
    if (!hasCurrent() || m_store->isNull(m_rows[size_t(m_cur)], f))
        return QString();
    if (isTextType(t))
        return m_store->textValue(m_rows[size_t(m_cur)], f);
    return cellToText(t, storeCell(*m_store, m_rows[size_t(m_cur)], f));
}

void DataSet::requireEditing(int f) const
{
    const FieldDef &d = m_def->field(f);
    if (d.type == FieldType::Nested)
        throw fieldError(f, QStringLiteral("a nested table field takes no value"));
    if (!editing())
        throw fieldError(f, QStringLiteral("cannot be assigned: the table is not in edit or insert state"));
    if (m_fields[size_t(f)]->isReadOnly())
        throw fieldError(f, QStringLiteral("cannot be modified: the field is read-only"));
}

void DataSet::assign(int f, const QVariant &v)
{
    requireEditing(f);
    // Converted before anything is touched: if toCell throws, the buffer, the dirty flag and
    // m_modified stay as they were.
    Cell c = toCell(m_def->name, m_def->field(f), v);
    assignCell(f, std::move(c));
}

void DataSet::assignNull(int f)
{
    requireEditing(f);
    assignCell(f, Cell{});
}

void DataSet::assignCell(int f, Cell &&c)
{
    m_buffer[size_t(f)] = std::move(c);
    m_dirty[size_t(f)] = true;
    // Set even when the new value equals the old one, so any assignment makes checkBrowseMode
    // post.
    m_modified = true;
    const int row = currentRow();
    notify([&](DataSetObserver *o) { o->rowChanged(*this, row); });
    // The handler runs after the buffer is updated and reads the new value. It may assign other
    // fields, which comes back through here for those fields.
    const Field::ChangeHandler &h = m_fields[size_t(f)]->onChange();
    if (h)
        h(*m_fields[size_t(f)]);
}

// ---------------------------------------------------------------------------
// Grid access

int DataSet::phantomIndex() const
{
    // Display index of the row being inserted, or -1 outside Insert state. Looked up anew on each
    // call, as m_rows can change during the insert; if the anchor row is not in view, the new row
    // shows at the end.
    if (m_state != State::Insert)
        return -1;
    if (m_insertAtEnd)
        return int(m_rows.size());
    const int p = findPos(m_insertBefore);
    return p < 0 ? int(m_rows.size()) : p;
}

// Maps a display row to a store row. With rows a, b, c and an insert at 1, display 0 is a, 1 the
// buffer, 2 is b and 3 is c. For the inserted row slot is left unset; for a row in Edit state slot
// is valid and isBuffer is true as well.
bool DataSet::rowSlot(int row, RowId &slot, bool &isBuffer) const
{
    isBuffer = false;
    if (m_state == State::Inactive || row < 0 || row >= rowCount())
        return false;
    if (m_state == State::Insert) {
        const int p = phantomIndex();
        if (row == p) {
            isBuffer = true;
            return true;
        }
        if (row > p)
            --row;
    }
    slot = m_rows[size_t(row)];
    if (m_state == State::Edit && row == m_cur)
        isBuffer = true;
    return true;
}

QVariant DataSet::valueAt(int row, int field) const
{
    RowId r = 0;
    bool buf = false;
    if (!rowSlot(row, r, buf) || field < 0 || field >= fieldCount())
        return {};
    if (buf)
        return cellToVariant(m_def->field(field).type, m_buffer[size_t(field)]);
    return m_store->value(r, field);
}

QString DataSet::textAt(int row, int field) const
{
    RowId r = 0;
    bool buf = false;
    if (!rowSlot(row, r, buf) || field < 0 || field >= fieldCount())
        return {};
    const FieldType t = m_def->field(field).type;
    if (buf)
        return cellToText(t, m_buffer[size_t(field)]);
    if (isTextType(t))
        return m_store->textValue(r, field);
    return cellToText(t, storeCell(*m_store, r, field));
}

Bookmark DataSet::bookmarkAt(int row) const
{
    RowId r = 0;
    bool buf = false;
    // A row being edited can be bookmarked, as it exists in the store; one being inserted cannot.
    if (!rowSlot(row, r, buf) || (buf && m_state == State::Insert))
        return {};
    return {m_store->serial(), r, m_store->generation(r)};
}

RowId DataSet::currentRowId() const
{
    if (!hasCurrent() || m_state == State::Insert)
        throw error(QStringLiteral("has no current row"));
    return m_rows[size_t(m_cur)];
}

// ---------------------------------------------------------------------------
// The view (index, range and filter: DataSetOrder.cpp)

void DataSet::rebuildView(ResetReason reason, bool keepCurrent)
{
    // The bracket encloses the whole reset, so endMove can compare the current row before and
    // after the refill.
    beginMove();
    Finally done{[&] { endMove(false); }};
    notifyReset(reason, [&] { fillRows(keepCurrent); });
}

// ---------------------------------------------------------------------------
// Clones and bookmarks

std::unique_ptr<DataSet> DataSet::clone(bool reset)
{
    std::unique_ptr<DataSet> c(new DataSet(m_def, m_parent, m_parentField));
    copyChangeHandlers(*this, *c);
    if (m_parent) {
        // Registers the clone so that the parent's rebindChildren carries it along. The pointer
        // does not own the clone; its destructor takes it out again.
        m_parent->m_followers.push_back(c.get());
        c->m_follower = true;
    }
    // A pending edit is not taken over; the clone of an editing cursor starts in Browse.
    c->m_state = m_state == State::Inactive ? State::Inactive : State::Browse;
    if (!reset) {
        c->m_indexes = m_indexes;
        c->m_indexFieldNames = m_indexFieldNames;
        c->m_indexName = m_indexName;
        c->m_key = m_key;
        c->m_rangeOn = m_rangeOn;
        c->m_rangeLow = m_rangeLow;
        c->m_rangeHigh = m_rangeHigh;
        c->m_filterText = m_filterText;
        c->m_filter = m_filter;
        c->m_filtered = m_filtered;
    }
    // Comes after the index, range and filter are copied, since attach fills the rows.
    c->attach(m_store);
    if (!reset && hasCurrent() && m_state != State::Insert) {
        const int p = c->findPos(m_rows[size_t(m_cur)]);
        if (p >= 0) {
            // Bracketed so that the clone's nested cursors move to the copied row too.
            c->beginMove();
            Finally done{[&] { c->endMove(false); }};
            c->m_cur = p;
            c->m_bof = m_bof;
            c->m_eof = m_eof;
        }
    }
    return c;
}

void DataSet::copyChangeHandlers(const DataSet &from, DataSet &to)
{
    // Pairs fields by index, which holds because both cursors are built from the same definition.
    for (size_t i = 0; i < from.m_fields.size(); ++i)
        to.m_fields[i]->setOnChange(from.m_fields[i]->onChange());
    for (int f : from.m_childFields)
        copyChangeHandlers(*from.m_children[size_t(f)], *to.m_children[size_t(f)]);
}

Bookmark DataSet::bookmark() const
{
    if (!hasCurrent() || m_state == State::Insert)
        return {};
    const RowId r = m_rows[size_t(m_cur)];
    return {m_store->serial(), r, m_store->generation(r)};
}

bool DataSet::bookmarkValid(const Bookmark &b) const
{
    if (b.isNull() || !m_store || m_state == State::Inactive || b.store != m_store->serial())
        return false;
    // The generation check rejects a bookmark whose row was deleted and whose id now belongs to
    // another row. The last test needs the row in view: one hidden by the filter makes the
    // bookmark invalid until it shows again.
    if (!m_store->isLive(b.row) || m_store->generation(b.row) != b.generation)
        return false;
    return findPos(b.row) >= 0;
}

void DataSet::gotoBookmark(const Bookmark &b)
{
    // Posting a pending edit can hide or move the bookmarked row, so validity is judged after it
    // and the position is looked up inside the step.
    requireBrowseable();
    if (!bookmarkValid(b))
        throw error(QStringLiteral("the bookmarked row does not exist or is not visible"));
    navigate([&] {
        moveTo(findPos(b.row));
        m_bof = m_eof = false;
    });
}

std::vector<Bookmark> DataSet::visibleBookmarks() const
{
    std::vector<Bookmark> out;
    if (!m_store || m_state == State::Inactive)
        return out;
    out.reserve(m_rows.size());
    for (RowId r : m_rows)
        out.push_back({m_store->serial(), r, m_store->generation(r)});
    return out;
}

// ---------------------------------------------------------------------------
// Observers

template <typename F> void DataSet::notify(F &&f)
{
    if (m_disableCount > 0) {
        // While controls are disabled the call is dropped and remembered; enableControls makes up
        // for it with one reset.
        m_missed = true;
        return;
    }
    if (m_observers.empty())
        return;
    // Observers may add or remove observers during the call. The copy keeps the loop valid, the
    // search skips those removed meanwhile, and those added wait for the next notification.
    const auto observers = m_observers;
    for (DataSetObserver *o : observers)
        if (std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end())
            f(o);
}

void DataSet::notifyReset(ResetReason reason, const std::function<void()> &change)
{
    notify([&](DataSetObserver *o) { o->aboutToReset(*this, reason); });
    // Runs whether or not anyone is notified, so the change must be made here and not in an
    // observer call.
    change();
    notify([&](DataSetObserver *o) { o->reset(*this, reason); });
}

void DataSet::disableControls()
{
    ++m_disableCount;
}

void DataSet::enableControls()
{
    // Calls nest with disableControls; one too many is ignored.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0 && m_missed) {
        m_missed = false;
        // The change is empty because the data moved on while notifications were off; observers
        // just need to read it again.
        notifyReset(ResetReason::ControlsEnabled, [] {});
    }
}

void DataSet::addObserver(DataSetObserver *o)
{
    if (o && std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void DataSet::removeObserver(DataSetObserver *o)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

// ---------------------------------------------------------------------------
// Store changes

int DataSet::toDisplay(int pos) const
{
    if (m_state != State::Insert)
        return pos;
    const int p = phantomIndex();
    // With the inserted row shown at 2, stored position 1 displays at 1 and position 2 at 3.
    return pos < p ? pos : pos + 1;
}

void DataSet::insertVisible(RowId r)
{
    const int pos = lowerPos(r);
    int d = pos;
    if (m_state == State::Insert) {
        const int p = phantomIndex();
        // Uses <= where toDisplay uses <: a row entering exactly at the inserted row's place goes
        // above it and pushes it down by one.
        d = pos <= p ? pos : pos + 1;
    }
    beginMove();
    Finally done{[&] { endMove(false); }};
    const bool had = m_cur >= 0;
    notify([&](DataSetObserver *o) { o->rowsAboutToBeInserted(*this, d, d); });
    m_rows.insert(m_rows.begin() + pos, r);
    if (had) {
        // Keeps the cursor on the same row: an insertion at 2 turns m_cur 3 into 4.
        if (pos <= m_cur)
            ++m_cur;
    } else if (m_state != State::Insert) {
        m_cur = 0;
        m_bof = true;
        m_eof = false;
    } else {
        // Gives cancel a row to return to; m_bof and m_eof belong to the running insert and stay
        // as they are.
        m_cur = 0;
    }
    notify([&](DataSetObserver *o) { o->rowsInserted(*this, d, d); });
}

void DataSet::removeVisible(int pos)
{
    // Taken before the anchor below changes, because phantomIndex depends on it.
    const int d = toDisplay(pos);
    beginMove();
    Finally done{[&] { endMove(false); }};
    // The row that marks the insert position is leaving, so the row after it takes over as anchor,
    // or the end if there is none.
    if (m_state == State::Insert && !m_insertAtEnd && m_insertBefore == m_rows[size_t(pos)]) {
        if (pos + 1 < int(m_rows.size()))
            m_insertBefore = m_rows[size_t(pos) + 1];
        else
            m_insertAtEnd = true;
    }
    notify([&](DataSetObserver *o) { o->rowsAboutToBeRemoved(*this, d, d); });
    m_rows.erase(m_rows.begin() + pos);
    if (pos < m_cur) {
        --m_cur;
    } else if (pos == m_cur) {
        // Removing the current row leaves m_cur in place, so the following row becomes current. If
        // the last of 4 rows goes, m_cur steps from 3 to 2 and m_eof is set.
        if (m_cur >= int(m_rows.size())) {
            m_cur = int(m_rows.size()) - 1;
            m_eof = true;
        }
        if (m_rows.empty())
            m_bof = m_eof = true;
    }
    notify([&](DataSetObserver *o) { o->rowsRemoved(*this, d, d); });
}

void DataSet::storeRowInserted(Store &, RowId r)
{
    if (m_state == State::Inactive || m_state == State::Opening)
        return;
    if (m_posting && r == m_postingRow)
        return; // our own new row, placed by postInsert
    if (passes(r))
        insertVisible(r);
}

void DataSet::storeRowAboutToBeRemoved(Store &, RowId r)
{
    if (m_state == State::Inactive || m_state == State::Opening)
        return;
    const int pos = findPos(r);
    if (pos < 0)
        return;
    if (m_state == State::Edit && pos == m_cur)
        dropEdit(); // another cursor deleted the row being edited
    removeVisible(pos);
}

void DataSet::storeRowAboutToChange(Store &, RowId r)
{
    m_changeRow = r;
    // -1 says the row was not in this view before the change; storeRowChanged then treats it as
    // possibly appearing.
    m_changePos = (m_state == State::Inactive || m_state == State::Opening) ? -1 : findPos(r);
}

void DataSet::storeRowChanged(Store &, RowId r)
{
    if (m_state == State::Inactive || m_state == State::Opening)
        return;
    // Without a matching announcement the old position is unknown, so the whole view is rebuilt
    // around the current row.
    if (r != m_changeRow) {
        rebuildView(ResetReason::Reloaded, true);
        return;
    }
    const int old = m_changePos;
    // Clears the announcement, so a further change of this row needs a new one or takes the
    // rebuild path above.
    m_changeRow = std::numeric_limits<RowId>::max();
    const bool now = passes(r);
    if (old < 0) {
        if (now)
            insertVisible(r);
        return;
    }
    if (!now) {
        // Gone from the view; the element still stands at old.
        removeVisible(old);
        return;
    }
    // Still visible: does it move? Most edits keep the row between its neighbours.
    int to = old;
    const bool fitsAfter = old == 0 || compareRows(m_rows[size_t(old) - 1], r) < 0;
    const bool fitsBefore = old + 1 >= int(m_rows.size()) || compareRows(r, m_rows[size_t(old) + 1]) < 0;
    if (!fitsAfter || !fitsBefore) {
        // lowerPos needs the other rows in order, so the changed row is taken out for the search,
        // then put back because observers must hear "about to move" with the old order in place.
        // Keys 10, 20, 30, 40 with the first changed to 35 give to = 2 and the order 20, 30, 35,
        // 40.
        m_rows.erase(m_rows.begin() + old);
        to = lowerPos(r);
        m_rows.insert(m_rows.begin() + old, r);
    }
    if (to == old) {
        const int d = toDisplay(old);
        notify([&](DataSetObserver *o) { o->rowChanged(*this, d); });
        return;
    }
    if (m_state == State::Insert) {
        // During an insert the display positions also depend on the inserted row; these two calls
        // handle that and its anchor.
        removeVisible(old);
        insertVisible(r);
        return;
    }
    beginMove();
    Finally done{[&] { endMove(false); }};
    const bool wasCurrent = old == m_cur;
    // Remembered by id, as the move can shift the index of a current row that did not move itself.
    const RowId cur = m_cur >= 0 ? m_rows[size_t(m_cur)] : 0;
    notify([&](DataSetObserver *o) { o->rowAboutToBeMoved(*this, old, to); });
    m_rows.erase(m_rows.begin() + old);
    m_rows.insert(m_rows.begin() + to, r);
    if (wasCurrent)
        m_cur = to;
    else if (m_cur >= 0)
        m_cur = findPos(cur);
    notify([&](DataSetObserver *o) { o->rowMoved(*this, old, to); });
}

void DataSet::storeReset(Store &)
{
    dropEdit();
    beginMove();
    // Every row is a new one, also the one now in the slot the cursor stood on: the
    // nested cursors take its children even when the move sees no other row.
    Finally done{[&] {
        // The depth test leaves the rebinding to the outer bracket when one is still open. If
        // endMove returned true, it has rebound them already.
        if (!endMove(false) && m_moveDepth == 0)
            rebindChildren();
    }};
    notifyReset(ResetReason::Reloaded, [&] { fillRows(false); });
}

void DataSet::storeDestroyed(Store &s)
{
    if (m_store != &s)
        return;
    m_store->removeListener(this);
    // Cleared before the rebuild, so childStoreFor returns null and the nested cursors detach as
    // well.
    m_store = nullptr;
    dropEdit();
    rebuildView(ResetReason::Reloaded, false);
}

} // namespace ds
