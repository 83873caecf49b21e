/*
 * Stores the item the user picks in the field through m_link and then emits changed(), which
 * m_pendingChange holds back until hidePopup() if the list is open.
 */
#include "platform/widgets/BoundComboBox.h"

namespace widgets {

BoundComboBox::BoundComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(&m_link, &FieldLink::dataChanged, this, &BoundComboBox::reload);
    connect(&m_link, &FieldLink::errorRaised, this, &BoundComboBox::errorRaised);
    connect(this, &QComboBox::activated, this, &BoundComboBox::choose);
}

void BoundComboBox::choose(int index)
{
    if (m_loading || index < 0)
        return;
    m_chosen = index;
    if (!m_link.store(storeItem(index))) {
        // The field did not take the value, so its own value is shown again and nothing is
        // announced.
        reload();
        return;
    }
    if (m_listOpen)
        m_pendingChange = true;
    else
        emit changed();
}

void BoundComboBox::showPopup()
{
    m_listOpen = true;
    emit droppedDown();
    QComboBox::showPopup();
}

void BoundComboBox::hidePopup()
{
    QComboBox::hidePopup();
    const bool wasOpen = m_listOpen;
    m_listOpen = false;
    if (wasOpen)
        emit closedUp();
    if (m_pendingChange) {
        // Cleared first, so a slot that calls hidePopup() does not emit changed() twice.
        m_pendingChange = false;
        emit changed();
    }
}

void BoundComboBox::leaveEvent(QEvent *event)
{
    QComboBox::leaveEvent(event);
    emit mouseLeft();
}

} // namespace widgets
