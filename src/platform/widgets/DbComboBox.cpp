#include "platform/widgets/DbComboBox.h"

#include "platform/dataset/Field.h"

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
    setCurrentIndex(row && !f->isNull() ? indexOfValue(*f) : -1);
    m_loading = false;
}

int DbComboBox::indexOfValue(const ds::Field &f) const
{
    const QString value = f.asString();
    const int exact = findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A field shorter than an item keeps the item cut to its size: the cut text
    // still names that item (the first one, where several begin alike).
    const int size = ds::isTextType(f.type()) ? f.size() : 0;
    if (exact >= 0 || size <= 0 || value.size() != size)
        return exact;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (item.size() > size && QStringView(item).left(size) == value)
            return i;
    }
    return -1;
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
