#pragma once
// A cursor over the rows of a table: the engine's client dataset.
//
//   ds::DataSet root(def);                         // a root table from its TableDef (see TableDef.h)
//   ds::DataSet &zones = root.nested("_Ingressi"); // child cursors are owned by the tree
//   root.append(); root.field("_ID").setAsInteger(1); root.post();
//   zones.append(); zones.field("_Nome").setAsString("ZONA 1"); zones.post();
//   for (zones.first(); !zones.eof(); zones.next()) ... zones.field("_Nome").asString() ...
//   zones.field("_Nome").setOnChange([](ds::Field &f) { ... });  // runs on every assignment
//   zones.beforeInsert = [](ds::DataSet &t) { return t.recordCount() < 64; };
//   zones.setIndexFieldNames("_In1"); zones.setRange(5, 5); ... zones.cancelRange();
//   zones.setFilter("_ID >= 1 and _ID <= 20"); zones.setFiltered(true);
//   auto look = zones.clone();                     // second cursor, same rows
//   ds::Bookmark b = zones.bookmark(); ... if (zones.bookmarkValid(b)) zones.gotoBookmark(b);
//   zones.disableControls(); ... zones.enableControls();
//
// A root DataSet is made from a TableDef and owns the rows (starting open, in Browse).
// Each nested field gets a child DataSet, owned by its parent and reached with
// nested(); it always shows the child rows of its parent's current row, at any depth,
// and moves to its first row whenever the parent's current row changes. Appending to a
// child adds to the parent's current row (a parent being inserted is posted first).
// Deleting a parent row deletes every row it holds. clone() gives a second,
// independent cursor on the same rows.
//
// Rows are visible when they pass the range and the filter; recordCount() counts the
// visible rows, recNo() is the 1-based position of the current row among them in the
// current order. A row being inserted is not counted by recordCount() until posted,
// but it is shown by rowCount()/valueAt() at its position and recNo() gives that
// position. A posted row takes its place in the order at once.
//
// Editing: edit() or append()/insert(), assign through fields, post() or cancel().
// Moving (first/next/prior/last/setRecNo/gotoBookmark), changing order, range or
// filter first end a pending edit as checkBrowseMode() does: post a changed row,
// cancel an unchanged one; a parent's move does the same for its children's edits.
// Field defaults and assignments made by onNewRecord do not count as a change.
//
// Loops that change the range's or the filter's field: a posted row that leaves the
// view is gone from it at once and the cursor stands on the row that followed it, so
// "first(); while (!eof()) { edit(); ...; post(); next(); }" would skip rows. Write
// either "while (!isEmpty()) { first(); edit(); ...; post(); }" or walk a snapshot:
// "for (const auto &b : visibleBookmarks()) { gotoBookmark(b); edit(); ...; post(); }".
// Deleting moves the cursor to the following row, or to the last with eof() set, so
// "first(); while (!eof()) { if (...) remove(); else next(); }" visits every row.
//
// Events: before... handlers may throw to stop the operation; after... handlers may
// throw to report (the operation has happened). Change handlers run after the value is
// in place. Errors of the engine itself are ds::Error, naming table, field and value;
// a failed call leaves the cursor consistent (a post refused by beforePost stays in
// Edit or Insert state, a refused value keeps the old one). afterScroll runs when the
// current row becomes another row by this cursor's own move or delete, not when a
// parent's move or another cursor's change moves it.
//
// Order: "" is insertion order; setIndexFieldNames keeps the current row and drops the
// range; duplicates keep their insertion order (stable). Named indexes (addIndex with
// a descending option) are chosen with setIndexName. Texts compare case-sensitively by
// character code unless the index is caseInsensitive.
//
// Data-packet files: build the TableDef tree from the file's metadata, then fill with
// load(), which hands over the emptied Store (see Store.h for the row and value calls,
// nested(row, field) for child rows, nulls through setNull). To write, walk store()
// and Store::nestedIfAny() for every row of every level; no cursor moves.
//
#include "DataSetObserver.h"
#include "Field.h"
#include "Store.h"

#include <QAnyStringView>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace ds {

class Filter;
struct Cell;

// Refers to one row; valid while that row lives (see bookmarkValid).
struct Bookmark {
    std::uint64_t store = 0;
    RowId row = 0;
    std::uint32_t generation = 0;
    bool isNull() const { return store == 0; }
    bool operator==(const Bookmark &) const = default;
};

struct IndexDef {
    QString name;
    QString fields;       // "_A" or "_A;_B"
    bool descending = false;
    bool caseInsensitive = false;
};

// Whether a before-insert check may refuse the insert: only inserts a user starts
// (a grid's new row) are refusable; inserts made by code always go on.
enum class Refusable { No, Yes };

class DataSet : private StoreListener {
public:
    using Handler = std::function<void(DataSet &)>;
    // Returns false to refuse; honoured only for refusable inserts.
    using InsertCheck = std::function<bool(DataSet &)>;

    explicit DataSet(const TableDef &def);
    explicit DataSet(std::shared_ptr<const TableDef> def);
    ~DataSet() override;
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    // Structure.
    const TableDef &def() const { return *m_def; }
    QString name() const { return m_def->name; }
    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int i) { return *m_fields.at(size_t(i)); }
    const Field &field(int i) const { return *m_fields.at(size_t(i)); }
    // Names are found without regard to case; "_Nome", u"_Nome" and QString all work.
    Field &fieldByName(QAnyStringView name);   // throws when unknown
    Field &field(QAnyStringView name) { return fieldByName(name); }
    Field *findField(QAnyStringView name);     // null when unknown
    int fieldIndex(QAnyStringView name) const; // -1 when unknown
    DataSet &nested(QAnyStringView fieldName); // child cursor of a nested field; throws when none
    DataSet *parent() const { return m_parent; }
    Field *parentField() const;             // the parent's nested field this cursor shows
    DataSet &root();

    // Life cycle.
    State state() const { return m_state; }
    bool isActive() const { return m_state != State::Inactive; }
    bool editing() const { return m_state == State::Edit || m_state == State::Insert; }
    void open();   // Browse on the current rows
    void close();  // cancels a pending edit; rows are kept
    // Replaces all rows: state Opening while fill runs on the (emptied) store, then
    // Browse on the first row. Child cursors follow.
    void load(const std::function<void(Store &)> &fill);
    void emptyDataSet(); // deletes every row, no events

    // Cursor.
    bool isEmpty() const { return recordCount() == 0; }
    int recordCount() const;
    int recNo() const;            // 1-based; 0 when there is no current row
    void setRecNo(int n);         // throws when n is not a visible row
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void next();
    void prior();
    void last();
    int moveBy(int distance);     // returns the distance moved

    // Editing.
    void append(Refusable r = Refusable::No); // returns normally also when refused
    void insert(Refusable r = Refusable::No); // before the current row
    bool lastInsertRefused() const { return m_lastInsertRefused; }
    void edit();
    void post();
    void cancel();
    void remove();                // delete the current row
    void checkBrowseMode();
    bool isModified() const { return m_modified; }

    // Order and views.
    QString indexFieldNames() const;
    void setIndexFieldNames(const QString &fields); // ";"-separated; "" = insertion order
    void addIndex(const IndexDef &index);
    void addIndex(const QString &name, const QString &fields, bool descending = false);
    bool hasIndex(const QString &name) const;
    QString indexName() const { return m_indexName; }
    void setIndexName(const QString &name);          // "" = back to indexFieldNames
    std::vector<IndexDef> indexes() const { return m_indexes; }
    // Inclusive limits on the leading fields of the current order. Changing the
    // order cancels the range.
    void setRange(const QVariant &low, const QVariant &high);
    void setRange(const QVariantList &low, const QVariantList &high);
    void cancelRange();
    bool hasRange() const { return m_rangeOn; }
    void setFilter(const QString &text);  // parsed at once; a bad text throws and keeps the old one
    QString filter() const { return m_filterText; }
    void setFiltered(bool on);
    bool isFiltered() const { return m_filtered; }

    // Clones: same rows, own position, own fields (each inheriting its source field's
    // change handler), own order, range and filter (copied unless reset). A clone of a
    // nested cursor follows the same parent.
    std::unique_ptr<DataSet> clone(bool reset = false);

    // Bookmarks.
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark &b) const; // the row lives and is visible here
    void gotoBookmark(const Bookmark &b);        // throws when not valid
    std::vector<Bookmark> visibleBookmarks() const;

    // Display updates.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }
    int disableCount() const { return m_disableCount; }
    void addObserver(DataSetObserver *o);
    void removeObserver(DataSetObserver *o);

    // For grid models: rows in view order, including a row being inserted.
    int rowCount() const;
    int currentRow() const;       // 0-based position in rowCount() terms, -1 when none
    QVariant valueAt(int row, int field) const;
    QString textAt(int row, int field) const;
    Bookmark bookmarkAt(int row) const;

    // Low-level access (see Store.h): the rows this cursor shows, null for a nested
    // cursor whose parent has no current row.
    Store *store() const { return m_store; }
    RowId currentRowId() const;   // the current posted row; throws when none

    // Events. A handler may throw to stop the operation (before...) or to report.
    InsertCheck beforeInsert;
    Handler afterInsert;
    Handler onNewRecord;  // after the field defaults are set
    Handler beforeEdit;
    Handler afterEdit;
    Handler beforePost;
    Handler afterPost;
    Handler beforeCancel;
    Handler afterCancel;
    Handler beforeDelete;
    Handler afterDelete;
    Handler beforeScroll;
    Handler afterScroll;

private:
    friend class Field;
    struct KeyField {
        int field;
        bool descending;
        bool caseInsensitive;
    };

    DataSet(std::shared_ptr<const TableDef> def, DataSet *parent, int parentField);
    void buildFields();
    void createChildren();
    static void copyChangeHandlers(const DataSet &from, DataSet &to);
    void attach(Store *s);
    Store *childStoreFor(int field) const;
    void rebindChildren();
    void dropEdit();
    void setOpening(bool opening);
    void postDescendants();

    // Field access from Field.
    bool hasCurrent() const;
    bool cellIsNull(int f) const;
    QVariant cellValue(int f) const;
    qint64 cellInt(int f) const;
    double cellFloat(int f) const;
    QString cellString(int f) const;
    void assign(int f, const QVariant &v);
    void assignNull(int f);
    void assignCell(int f, Cell &&c);
    void requireEditing(int f) const;

    // Moving.
    void beginMove();
    bool endMove(bool fireScroll); // true when the current row became another row
    void moveTo(int pos);
    void navigate(const std::function<void()> &step);

    // Editing.
    void startInsert(Refusable r, bool atEnd);
    void loadBuffer();
    void writeBuffer(RowId r);
    void postEdit();
    void postInsert();
    void cancelInsert();
    void ensureParentPosted();

    // View maintenance.
    void rebuildView(ResetReason reason, bool keepCurrent);
    void fillRows(bool keepCurrent);
    void sortRows(std::vector<RowId> &rows) const;
    int compareRows(RowId a, RowId b) const;
    int compareKey(RowId a, RowId b) const;
    bool passes(RowId r) const;
    bool inRange(RowId r) const;
    int lowerPos(RowId r) const;     // first position whose row orders at or after r
    int findPos(RowId r) const;      // position of r among the visible rows, -1
    void resolveIndex();
    int phantomIndex() const;        // Insert state: the new row's position
    int toDisplay(int pos) const;
    bool rowSlot(int row, RowId &slot, bool &isBuffer) const;
    void insertVisible(RowId r);
    void removeVisible(int pos);

    // StoreListener.
    void storeRowInserted(Store &, RowId) override;
    void storeRowAboutToBeRemoved(Store &, RowId) override;
    void storeRowAboutToChange(Store &, RowId) override;
    void storeRowChanged(Store &, RowId) override;
    void storeReset(Store &) override;
    void storeDestroyed(Store &) override;

    // Notifications.
    template <typename F> void notify(F &&f);
    void notifyReset(ResetReason reason, const std::function<void()> &change);
    void setState(State s);
    void requireActive() const;
    void requireActiveOrInactive() const;
    void requireBrowseable();
    Error error(const QString &message) const;
    Error fieldError(int f, const QString &message) const;

    std::shared_ptr<const TableDef> m_def;
    std::unique_ptr<Store> m_ownStore; // root only
    Store *m_store = nullptr;
    DataSet *m_parent = nullptr;
    int m_parentField = -1;
    bool m_follower = false; // a clone of a nested cursor, registered in its parent's m_followers
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<std::unique_ptr<DataSet>> m_children; // by field index; null for others
    std::vector<int> m_childFields;                    // indexes of the nested fields
    std::vector<DataSet *> m_followers;                // clones of children that follow us

    State m_state = State::Browse;
    std::vector<RowId> m_rows; // visible rows in order
    int m_cur = -1;            // position in m_rows (browse/edit)
    bool m_bof = true;
    bool m_eof = true;
    RowId m_insertBefore = 0;  // Insert state: natural successor (insert()) or none
    bool m_insertAtEnd = true;
    std::vector<Cell> m_buffer;
    std::vector<bool> m_dirty;
    std::vector<Cell> m_defaults;
    bool m_modified = false;
    bool m_posting = false;
    RowId m_postingRow = 0;
    RowId m_changeRow = RowId(-1);
    int m_changePos = -1;
    bool m_lastInsertRefused = false;

    QString m_indexFieldNames;
    QString m_indexName;
    std::vector<IndexDef> m_indexes;
    std::vector<KeyField> m_key;
    bool m_rangeOn = false;
    std::vector<Cell> m_rangeLow;
    std::vector<Cell> m_rangeHigh;
    QString m_filterText;
    std::shared_ptr<const Filter> m_filter;
    bool m_filtered = false;

    int m_disableCount = 0;
    bool m_missed = false;
    std::vector<DataSetObserver *> m_observers;

    // Position before a change, for currentRowChanged and afterScroll.
    int m_moveDepth = 0;
    int m_moveStartRow = -1;
    RowId m_moveStartId = 0;
    std::uint32_t m_moveStartGen = 0;
    std::uint64_t m_moveStartStore = 0;
    bool m_moveStartHad = false;
};

} // namespace ds
