#pragma once
// A drop-down list bound to a field: choosing an item stores the item's text in the
// field (an integer field receives the number). A value that is not among the items
// shows no selection, but for an item longer than a text field, which the field
// keeps cut to its size: the cut text shows that item. Only a choice from the list
// is possible.

#include "platform/widgets/BoundComboBox.h"

namespace widgets {

class DbComboBox : public BoundComboBox {
    Q_OBJECT
public:
    explicit DbComboBox(QWidget *parent = nullptr);
    DbComboBox(const QString &name, DataSource *source, const QString &fieldName, const QStringList &items = {},
               QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const;
    void reload() override;

signals:
    void exited();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    std::function<void(ds::Field &)> storeItem(int index) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The item the field's value names, -1 when none.
    int indexOfValue(const ds::Field &f) const;
};

} // namespace widgets
