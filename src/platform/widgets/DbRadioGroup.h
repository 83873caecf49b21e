#pragma once
// A titled group of radio buttons bound to a field: item i stores values()[i] (by
// default "0", "1", ...) as the field's text; a value that matches no item shows no
// button chosen.

#include "platform/widgets/FieldLink.h"

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

namespace widgets {

class DbRadioGroup : public QGroupBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DbRadioGroup(QWidget *parent = nullptr);
    DbRadioGroup(const QString &name, DataSource *source, const QString &fieldName, const QString &caption,
                 const QStringList &items, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const { return m_items; }
    // Empty: each item's position as text.
    void setValues(const QStringList &values);
    QStringList values() const;
    // The chosen item, -1 when none.
    int itemIndex() const;
    QRadioButton *button(int index) const;
    void reload();

signals:
    void changed();
    void errorRaised(const QString &message);

private:
    void choose(int index);

    QStringList m_items;
    QStringList m_values;
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
    int m_shown = -1;
    bool m_loading = false;
};

} // namespace widgets
