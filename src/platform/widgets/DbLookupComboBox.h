#pragma once
// A drop-down that stores a key and shows a name: its items are the rows of a list
// table (in that table's current order), shown by the list field; choosing one stores
// the row's key field in the bound field. A value that matches no key shows no
// selection. The items follow the list table's changes.

#include "platform/widgets/BoundComboBox.h"

namespace widgets {

class DbLookupComboBox : public BoundComboBox {
    Q_OBJECT
public:
    explicit DbLookupComboBox(QWidget *parent = nullptr);

    void setListSource(DataSource *source);
    DataSource *listSource() const { return m_list; }
    void setKeyField(const QString &name);
    QString keyField() const { return m_keyField; }
    void setListField(const QString &name);
    QString listField() const { return m_listField; }

    // The key of an item, and the item of a key (-1 when none).
    QVariant keyAt(int index) const { return itemData(index); }
    int indexOfKey(const QVariant &key) const;
    void reload() override;

protected:
    std::function<void(ds::Field &)> storeItem(int index) const override;

private:
    void rebuildItems();

    QPointer<DataSource> m_list;
    QString m_keyField;
    QString m_listField;
    QList<QMetaObject::Connection> m_listConnections;
};

} // namespace widgets
