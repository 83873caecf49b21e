/*
 * Turns the observer callbacks of one data set into Qt signals. A private relay object is
 * registered with the set and re-emits what it receives without the set argument, so a receiver
 * connects once to the source and stays connected when the set is swapped. setDataSet() moves the
 * registration from the old set to the new one, while edit() and isEditing() answer from the set's
 * current state and treat a missing set as nothing to edit.
 */
#include "platform/widgets/DataSource.h"

namespace widgets {

class DataSource::Relay : public ds::DataSetObserver {
public:
    explicit Relay(DataSource *source) : m_source(source) {}
    void rowsAboutToBeInserted(ds::DataSet &, int first, int last) override { emit m_source->rowsAboutToBeInserted(first, last); }
    void rowsInserted(ds::DataSet &, int first, int last) override { emit m_source->rowsInserted(first, last); }
    void rowsAboutToBeRemoved(ds::DataSet &, int first, int last) override { emit m_source->rowsAboutToBeRemoved(first, last); }
    void rowsRemoved(ds::DataSet &, int first, int last) override { emit m_source->rowsRemoved(first, last); }
    void rowAboutToBeMoved(ds::DataSet &, int from, int to) override { emit m_source->rowAboutToBeMoved(from, to); }
    void rowMoved(ds::DataSet &, int from, int to) override { emit m_source->rowMoved(from, to); }
    void rowChanged(ds::DataSet &, int row) override { emit m_source->rowChanged(row); }
    void currentRowChanged(ds::DataSet &, int previous, int current) override
    {
        emit m_source->currentRowChanged(previous, current);
    }
    void stateChanged(ds::DataSet &) override { emit m_source->stateChanged(); }
    void aboutToReset(ds::DataSet &, ds::ResetReason reason) override { emit m_source->aboutToReset(reason); }
    void reset(ds::DataSet &, ds::ResetReason reason) override { emit m_source->reset(reason); }

private:
    // Not owned: the source creates the relay with itself as target and destroys it, so the
    // pointer stays valid for the relay's whole life.
    DataSource *m_source;
};

DataSource::DataSource(ds::DataSet *dataSet, QObject *parent)
    : QObject(parent)
    , m_relay(std::make_unique<Relay>(this))
{
    // m_set is still null here, so a null argument returns early, and any other set gets the
    // relay, which the initializer list has already built.
    setDataSet(dataSet);
}

DataSource::DataSource(const QString &name, ds::DataSet *dataSet, QObject *parent)
    : DataSource(dataSet, parent)
{
    setObjectName(name);
}

DataSource::~DataSource()
{
    // The relay dies with this object, so it has to leave the set's observers first.
    if (m_set)
        m_set->removeObserver(m_relay.get());
}

void DataSource::setDataSet(ds::DataSet *dataSet)
{
    // Setting the same set again must neither register the relay twice nor announce a change.
    if (dataSet == m_set)
        return;
    if (m_set)
        m_set->removeObserver(m_relay.get());
    m_set = dataSet;
    if (m_set)
        m_set->addObserver(m_relay.get());
    // Sent last, also for a null set, so receivers that call dataSet() already find the new one.
    emit dataSetChanged();
}

bool DataSource::edit()
{
    if (!m_set || !m_set->isActive())
        return false;
    switch (m_set->state()) {
    case ds::State::Edit:
    case ds::State::Insert:
        return true;
    case ds::State::Browse:
        if (m_set->isEmpty())
            return false;
        m_set->edit();
        // The state is read again, so true means that the set really reached Edit.
        return m_set->state() == ds::State::Edit;
    default:
        return false;
    }
}

void DataSource::updateRecord()
{
    emit updateRecordRequested();
}

bool DataSource::isEditing() const
{
    return m_set && (m_set->state() == ds::State::Edit || m_set->state() == ds::State::Insert);
}

} // namespace widgets
