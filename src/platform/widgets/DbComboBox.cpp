/*
 * Fills a combo box with fixed texts and selects the one equal to the field's text. reload() goes
 * from field to selection, storeItem() supplies the step from a chosen item back to the field, and
 * the event handlers report keys and loss of focus after Qt has dealt with them.
 */
#include "platform/widgets/DbComboBox.h"

#include <QKeyEvent>

namespace widgets {

DbComboBox::DbComboBox(QWidget *parent)
    : BoundComboBox(parent)
{
    reload();
}

DbComboBox::DbComboBox(const QString &name, DataSource *source, const QString &fieldName, const QStringList &items,
                       QWidget *parent)
    : DbComboBox(parent)
{
    setObjectName(name);
    setItems(items);
    m_link.setFieldName(fieldName);
    m_link.setDataSource(source);
}

void DbComboBox::setItems(const QStringList &items)
{
    // clear() and addItems() can move the current index by themselves; the flag marks such moves
    // as not the user's choice.
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
    reload();
}

QStringList DbComboBox::items() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void DbComboBox::reload()
{
    m_loading = true;
    const ds::Field *f = m_link.field();
    const bool row = f && m_link.hasRow();
    // The match is exact and case-sensitive: "red" does not select an item "Red" but gives -1.
    setCurrentIndex(row && !f->isNull() ? findText(f->asString(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
    m_loading = false;
}

std::function<void(ds::Field &)> DbComboBox::storeItem(int index) const
{
    // The text is copied into the function, so it stays valid if the items change before the call.
    return [value = itemText(index)](ds::Field &f) { f.setAsString(value); };
}

void DbComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    QComboBox::keyPressEvent(event);
    emit keyPressed(key, mods);
}

void DbComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // Opening the list can take the focus from the box, which does not count as leaving it.
    if (!isListOpen())
        emit exited();
}

} // namespace widgets
