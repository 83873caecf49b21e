#pragma once
// What a single-value control shares with the others: the data source, the field by
// name (found without regard to case), and one signal whenever the control should
// show the field again (another current row, a changed value, a cancelled edit,
// another cursor).

#include "platform/widgets/DataSource.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace widgets {

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject *parent = nullptr);

    DataSource *dataSource() const { return m_source; }
    void setDataSource(DataSource *source);
    QString fieldName() const { return m_fieldName; }
    void setFieldName(const QString &name);

    ds::DataSet *dataSet() const { return m_source ? m_source->dataSet() : nullptr; }
    // Null without a cursor or when the cursor has no such field.
    ds::Field *field() const;
    // The cursor is open and stands on a row (or a row being inserted).
    bool hasRow() const;
    // A value may be stored through this link now or after edit().
    bool canModify() const;
    // Puts the cursor into Edit state if it browses; false when nothing can be edited.
    // A refusal by the cursor comes back as false and errorRaised.
    bool edit();
    // Stores a value, editing the row first; false (and errorRaised) when refused.
    bool store(const std::function<void(ds::Field &)> &assign);

signals:
    void dataChanged();
    // The data source asks for pending input to be stored.
    void updateRequested();
    void errorRaised(const QString &message);

private:
    QPointer<DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
};

// The binding accessors of a single-value control, over its link. Inherited after the
// widget class, so the link is built before the control's own members and outlives them.
class FieldBinding {
public:
    void setDataSource(DataSource *source) { m_link.setDataSource(source); }
    DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    QString dataField() const { return m_link.fieldName(); }
    ds::Field *field() const { return m_link.field(); }

protected:
    FieldBinding() = default;
    ~FieldBinding() = default;

    FieldLink m_link;
};

} // namespace widgets
