#pragma once
// What a view over a cursor (a grid model) hears. Row numbers are 0-based positions
// in DataSet::rowCount()/valueAt() terms, i.e. the visible rows plus a row being
// inserted. Each "about to" call is followed by its matching call. Nothing is heard
// while controls are disabled; when they are enabled again a single reset follows if anything was missed.
// At an "about" call the cursor still shows the old rows (counts and positions; the
// values of a row being changed may already be new), as Qt's begin... calls expect.
// Observers must not throw.
namespace ds {

class DataSet;

enum class ResetReason {
    Reordered,       // index changed
    ViewChanged,     // range or filter changed
    ParentMoved,     // a nested cursor now shows another parent row's rows
    Reloaded,        // rows replaced wholesale (load, bulk change, open, close)
    ControlsEnabled, // changes happened while controls were disabled
};

class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;

    virtual void rowsAboutToBeInserted(DataSet &, int /*first*/, int /*last*/) {}
    virtual void rowsInserted(DataSet &, int /*first*/, int /*last*/) {}
    virtual void rowsAboutToBeRemoved(DataSet &, int /*first*/, int /*last*/) {}
    virtual void rowsRemoved(DataSet &, int /*first*/, int /*last*/) {}
    // One row moves from `from` to the position it takes after the move, `to`
    // (in the final numbering; Qt's beginMoveRows destination is to + 1 when to > from).
    virtual void rowAboutToBeMoved(DataSet &, int /*from*/, int /*to*/) {}
    virtual void rowMoved(DataSet &, int /*from*/, int /*to*/) {}
    // Values of one row changed (also of the row being edited, before it is posted).
    virtual void rowChanged(DataSet &, int /*row*/) {}
    // The current row changed position or identity; -1 for none.
    virtual void currentRowChanged(DataSet &, int /*previous*/, int /*current*/) {}
    virtual void stateChanged(DataSet &) {}
    virtual void aboutToReset(DataSet &, ResetReason) {}
    virtual void reset(DataSet &, ResetReason) {}
    // The cursor is being destroyed; the observer must drop its pointer (it is removed
    // from the cursor after this call).
    virtual void dataSetDestroyed(DataSet &) {}
};

} // namespace ds
