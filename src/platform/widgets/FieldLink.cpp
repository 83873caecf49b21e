/*
 * Ties one named field of a data source's current row to a control. The source's change signals
 * are folded into dataChanged(), after which the control can read field() again. Writing goes the
 * other way: store() calls edit(), which checks canModify() and asks the source, and then the
 * caller's function assigns the field.
 */
#include "platform/widgets/FieldLink.h"

namespace widgets {

FieldLink::FieldLink(QObject *parent)
    : QObject(parent)
{
}

void FieldLink::setDataSource(DataSource *source)
{
    if (source == m_source)
        return;
    // Without this the old source would go on signalling through this link.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        auto changed = [this] { emit dataChanged(); };
        m_connections << connect(source, &DataSource::dataSetChanged, this, changed);
        m_connections << connect(source, &DataSource::currentRowChanged, this, changed);
        m_connections << connect(source, &DataSource::stateChanged, this, changed);
        m_connections << connect(source, &DataSource::reset, this, changed);
        // Changes in other rows are dropped: with row 3 current, a change of row 5 emits nothing.
        m_connections << connect(source, &DataSource::rowChanged, this, [this](int row) {
            const ds::DataSet *s = dataSet();
            if (s && s->isActive() && row == s->currentRow())
                emit dataChanged();
        });
        m_connections << connect(source, &DataSource::updateRecordRequested, this, &FieldLink::updateRequested);
        // The QPointer already reads null when destroyed arrives, so field() gives null to the
        // control that looks again.
        m_connections << connect(source, &QObject::destroyed, this, changed);
    }
    emit dataChanged();
}

void FieldLink::setFieldName(const QString &name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    emit dataChanged();
}

ds::Field *FieldLink::field() const
{
    ds::DataSet *s = dataSet();
    return s && !m_fieldName.isEmpty() ? s->findField(m_fieldName) : nullptr;
}

bool FieldLink::hasRow() const
{
    const ds::DataSet *s = dataSet();
    return s && s->isActive() && s->currentRow() >= 0;
}

bool FieldLink::canModify() const
{
    const ds::Field *f = field();
    return f && hasRow() && !f->isReadOnly();
}

bool FieldLink::edit()
{
    if (!canModify())
        return false;
    try {
        return m_source->edit();
    } catch (const ds::Error &e) {
        emit errorRaised(e.message());
        return false;
    }
}

bool FieldLink::store(const std::function<void(ds::Field &)> &assign)
{
    if (!edit())
        return false;
    try {
        assign(*field());
    } catch (const ds::Error &e) {
        emit errorRaised(e.message());
        // Lets the control replace the refused input with the field's own value.
        emit dataChanged();
        return false;
    }
    return true;
}

} // namespace widgets
