/*
 * Builds the items from the rows of a list data set, with the list field as the visible text and
 * the key field as the item data. Changes to the list source run rebuildItems(), which ends in
 * reload() to select the item whose key equals the bound field's value. Choosing an item goes the
 * other way: storeItem() writes its key to the field.
 */
#include "platform/widgets/DbLookupComboBox.h"

namespace widgets {

namespace {

bool sameKey(const QVariant &a, const QVariant &b)
{
    // An invalid key matches nothing, not even another invalid key.
    if (!a.isValid() || !b.isValid())
        return false;
    if (a.typeId() == b.typeId())
        return a == b;
    // Keys of different types are compared as text, so an integer 7 in the list matches a field
    // value "7".
    return a.toString() == b.toString();
}

} // namespace

DbLookupComboBox::DbLookupComboBox(QWidget *parent)
    : BoundComboBox(parent)
{
}

void DbLookupComboBox::setListSource(DataSource *source)
{
    // The old source's connections are dropped one by one, or its changes would go on rebuilding a
    // list that no longer comes from it.
    for (const auto &c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections.clear();
    m_list = source;
    if (source) {
        auto rebuild = [this] { rebuildItems(); };
        m_listConnections << connect(source, &DataSource::dataSetChanged, this, rebuild);
        m_listConnections << connect(source, &DataSource::rowsInserted, this, rebuild);
        m_listConnections << connect(source, &DataSource::rowsRemoved, this, rebuild);
        m_listConnections << connect(source, &DataSource::rowMoved, this, rebuild);
        m_listConnections << connect(source, &DataSource::rowChanged, this, rebuild);
        m_listConnections << connect(source, &DataSource::reset, this, rebuild);
    }
    rebuildItems();
}

void DbLookupComboBox::setKeyField(const QString &name)
{
    m_keyField = name;
    rebuildItems();
}

void DbLookupComboBox::setListField(const QString &name)
{
    m_listField = name;
    rebuildItems();
}

void DbLookupComboBox::rebuildItems()
{
    m_loading = true;
    clear();
    const ds::DataSet *set = m_list ? m_list->dataSet() : nullptr;
    if (set && set->isActive()) {
        const int key = set->fieldIndex(m_keyField);
        const int name = set->fieldIndex(m_listField);
        // Unless both names resolve to a field the list stays empty, so the setters may be called
        // in any order; the last one completes it.
        if (key >= 0 && name >= 0) {
            // Only posted rows: a row still being inserted has no key.
            const int n = set->rowCount();
            // -1 equals no row number, so outside Insert state no row is skipped.
            const int inserting = set->state() == ds::State::Insert ? set->currentRow() : -1;
            for (int r = 0; r < n; ++r) {
                if (r != inserting)
                    addItem(set->textAt(r, name), set->valueAt(r, key));
            }
        }
    }
    m_loading = false;
    // clear() lost the selection, so it is found again from the field, whose row may now sit at
    // another index.
    reload();
}

int DbLookupComboBox::indexOfKey(const QVariant &key) const
{
    // With duplicate keys the first item wins.
    for (int i = 0; i < count(); ++i) {
        if (sameKey(itemData(i), key))
            return i;
    }
    return -1;
}

void DbLookupComboBox::reload()
{
    m_loading = true;
    const ds::Field *f = m_link.field();
    setCurrentIndex(f && m_link.hasRow() && !f->isNull() ? indexOfKey(f->value()) : -1);
    m_loading = false;
}

std::function<void(ds::Field &)> DbLookupComboBox::storeItem(int index) const
{
    return [key = itemData(index)](ds::Field &f) { f.setValue(key); };
}

} // namespace widgets
