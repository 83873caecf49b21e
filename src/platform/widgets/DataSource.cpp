#include "platform/widgets/DataSource.h"

namespace widgets {

class DataSource::Relay : public ds::DataSetObserver {
public:
    explicit Relay(DataSource *q) : q(q) {}
    void rowsAboutToBeInserted(ds::DataSet &, int first, int last) override { emit q->rowsAboutToBeInserted(first, last); }
    void rowsInserted(ds::DataSet &, int first, int last) override { emit q->rowsInserted(first, last); }
    void rowsAboutToBeRemoved(ds::DataSet &, int first, int last) override { emit q->rowsAboutToBeRemoved(first, last); }
    void rowsRemoved(ds::DataSet &, int first, int last) override { emit q->rowsRemoved(first, last); }
    void rowAboutToBeMoved(ds::DataSet &, int from, int to) override { emit q->rowAboutToBeMoved(from, to); }
    void rowMoved(ds::DataSet &, int from, int to) override { emit q->rowMoved(from, to); }
    void rowChanged(ds::DataSet &, int row) override { emit q->rowChanged(row); }
    void currentRowChanged(ds::DataSet &, int previous, int current) override
    {
        emit q->currentRowChanged(previous, current);
    }
    void stateChanged(ds::DataSet &) override { emit q->stateChanged(); }
    void aboutToReset(ds::DataSet &, ds::ResetReason reason) override { emit q->aboutToReset(reason); }
    void reset(ds::DataSet &, ds::ResetReason reason) override { emit q->reset(reason); }

private:
    DataSource *q;
};

DataSource::DataSource(ds::DataSet *dataSet, QObject *parent)
    : QObject(parent)
    , m_relay(std::make_unique<Relay>(this))
{
    setDataSet(dataSet);
}

DataSource::DataSource(const QString &name, ds::DataSet *dataSet, QObject *parent)
    : DataSource(dataSet, parent)
{
    setObjectName(name);
}

DataSource::~DataSource()
{
    if (m_set)
        m_set->removeObserver(m_relay.get());
}

void DataSource::setDataSet(ds::DataSet *dataSet)
{
    if (dataSet == m_set)
        return;
    if (m_set)
        m_set->removeObserver(m_relay.get());
    m_set = dataSet;
    if (m_set)
        m_set->addObserver(m_relay.get());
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
