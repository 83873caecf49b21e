/*
 * Maps a field's text to one of several radio buttons through the list from values(). The button's
 * position is also its id in the button group, so a click reaches choose() as an index, which is
 * turned into a value and stored. reload() does the reverse and records the shown index in
 * m_shown, against which choose() tests the next click.
 */
#include "platform/widgets/DbRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace widgets {

DbRadioGroup::DbRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
{
    // Installs itself on the group box; setItems() reaches it through layout().
    new QVBoxLayout(this);
    connect(&m_link, &FieldLink::dataChanged, this, &DbRadioGroup::reload);
    connect(&m_link, &FieldLink::errorRaised, this, &DbRadioGroup::errorRaised);
    connect(m_group, &QButtonGroup::idClicked, this, &DbRadioGroup::choose);
}

DbRadioGroup::DbRadioGroup(const QString &name, DataSource *source, const QString &fieldName, const QString &caption,
                           const QStringList &items, QWidget *parent)
    : DbRadioGroup(parent)
{
    setObjectName(name);
    setTitle(caption);
    setItems(items);
    m_link.setFieldName(fieldName);
    m_link.setDataSource(source);
}

void DbRadioGroup::setItems(const QStringList &items)
{
    // Deleting a button also takes it out of the button group and the layout, so the ids can start
    // at 0 again.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        // Built from the group's name at this moment, so the name has to be set before the items;
        // a later change does not rename the buttons.
        b->setObjectName(objectName() + QStringLiteral("_") + QString::number(i));
        m_group->addButton(b, i);
        layout()->addWidget(b);
        m_buttons << b;
    }
    reload();
}

void DbRadioGroup::setValues(const QStringList &values)
{
    m_values = values;
    reload();
}

QStringList DbRadioGroup::values() const
{
    QStringList out;
    // Missing values fall back to the position: three items with the single value "A" give "A",
    // "1", "2". Surplus values are left out.
    for (int i = 0; i < m_items.size(); ++i)
        out << (i < m_values.size() ? m_values[i] : QString::number(i));
    return out;
}

int DbRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

QRadioButton *DbRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void DbRadioGroup::reload()
{
    m_loading = true;
    const ds::Field *f = m_link.field();
    // indexOf() takes the first match, so of two items with the same value the earlier one is
    // shown.
    const int chosen = f && m_link.hasRow() && !f->isNull() ? int(values().indexOf(f->asString())) : -1;
    // An exclusive group cannot show "none chosen" otherwise.
    m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == chosen);
    m_shown = chosen;
    m_group->setExclusive(true);
    m_loading = false;
}

void DbRadioGroup::choose(int index)
{
    // Clicking the item already chosen changes nothing.
    if (m_loading || index == m_shown)
        return;
    const QString value = values().value(index);
    const bool stored = m_link.store([&](ds::Field &f) { f.setAsString(value); });
    // Runs after a failed store too, moving the mark back to the item the field still holds.
    reload();
    if (stored)
        emit changed();
}

} // namespace widgets
