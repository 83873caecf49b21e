#pragma once
// Shows a field's text (through its edit mask) and follows the current row.

#include "platform/widgets/FieldLink.h"

#include <QLabel>

namespace widgets {

class DbLabel : public QLabel, public FieldBinding {
    Q_OBJECT
public:
    explicit DbLabel(QWidget *parent = nullptr);
    DbLabel(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

    void reload();
};

} // namespace widgets
