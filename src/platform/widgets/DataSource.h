#pragma once
// Links one cursor to the controls that show it: it listens to the cursor and passes
// every change on as a signal, so controls and grid models never observe a cursor
// themselves. A data source must not outlive its cursor; setDataSet(nullptr) first
// when the cursor goes away earlier.

#include "platform/dataset/DataSet.h"

#include <QObject>
#include <memory>

namespace widgets {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(ds::DataSet *dataSet = nullptr, QObject *parent = nullptr);
    DataSource(const QString &name, ds::DataSet *dataSet, QObject *parent = nullptr);
    ~DataSource() override;

    ds::DataSet *dataSet() const { return m_set; }
    void setDataSet(ds::DataSet *dataSet);

    // Puts the cursor into Edit state when it browses a row, as a control does when
    // the user starts changing a value; false when there is nothing to edit. Throws
    // what the cursor throws (a refused edit).
    bool edit();
    // Asks every linked control to store the text it holds that the field does not; call it
    // before post() when a bound control may still hold typed text.
    void updateRecord();
    // Whether the cursor is in Edit or Insert state.
    bool isEditing() const;

signals:
    void dataSetChanged();
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void rowAboutToBeMoved(int from, int to);
    void rowMoved(int from, int to);
    void rowChanged(int row);
    void currentRowChanged(int previous, int current);
    void stateChanged();
    void aboutToReset(ds::ResetReason reason);
    void reset(ds::ResetReason reason);
    // Emitted by updateRecord().
    void updateRecordRequested();

private:
    class Relay;
    friend class Relay;
    std::unique_ptr<Relay> m_relay;
    ds::DataSet *m_set = nullptr;
};

} // namespace widgets

Q_DECLARE_METATYPE(ds::ResetReason)
