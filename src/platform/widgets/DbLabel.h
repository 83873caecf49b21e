#pragma once
// Shows a field's text (through its edit mask) and follows the current row.

#include "platform/widgets/FieldLink.h"

#include <QLabel>

namespace widgets {

class DbLabel : public QLabel {
    Q_OBJECT
public:
    explicit DbLabel(QWidget *parent = nullptr);
    DbLabel(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

    void setDataSource(DataSource *source) { m_link.setDataSource(source); }
    DataSource *dataSource() const { return m_link.dataSource(); }
    void setDataField(const QString &name) { m_link.setFieldName(name); }
    QString dataField() const { return m_link.fieldName(); }
    void reload();

private:
    FieldLink m_link;
};

} // namespace widgets
