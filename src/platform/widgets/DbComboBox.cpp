#include "platform/widgets/DbComboBox.h"

#include <QKeyEvent>

namespace widgets {

DbComboBox::DbComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(&m_link, &FieldLink::dataChanged, this, &DbComboBox::reload);
    connect(&m_link, &FieldLink::errorRaised, this, &DbComboBox::errorRaised);
    connect(this, &QComboBox::activated, this, &DbComboBox::choose);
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
    setCurrentIndex(row && !f->isNull() ? findText(f->asString(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
    m_loading = false;
}

void DbComboBox::choose(int index)
{
    if (m_loading || index < 0)
        return;
    const QString value = itemText(index);
    if (!m_link.store([&](ds::Field &f) { f.setAsString(value); })) {
        reload();
        return;
    }
    if (m_listOpen)
        m_pendingChange = true;
    else
        emit changed();
}

void DbComboBox::showPopup()
{
    m_listOpen = true;
    emit droppedDown();
    QComboBox::showPopup();
}

void DbComboBox::hidePopup()
{
    QComboBox::hidePopup();
    const bool wasOpen = m_listOpen;
    m_listOpen = false;
    if (wasOpen)
        emit closedUp();
    if (m_pendingChange) {
        m_pendingChange = false;
        emit changed();
    }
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
    if (!m_listOpen)
        emit exited();
}

void DbComboBox::leaveEvent(QEvent *event)
{
    QComboBox::leaveEvent(event);
    emit mouseLeft();
}

} // namespace widgets
