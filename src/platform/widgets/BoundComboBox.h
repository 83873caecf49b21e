#pragma once
// What the bound drop-downs share: a fixed list, a choice stored in the field, and
// changed() after every choice the user makes, always with the list closed: a choice
// made in the open list is announced once the list has closed.

#include "platform/widgets/FieldLink.h"

#include <QComboBox>

namespace widgets {

class BoundComboBox : public QComboBox, public FieldBinding {
    Q_OBJECT
public:
    bool isListOpen() const { return m_listOpen; }
    // The item of the user's last choice (-1 before any): where items repeat a text,
    // the shown item may be another one with the same text.
    int chosenIndex() const { return m_chosen; }
    // Shows the field's value again.
    virtual void reload() = 0;

    void showPopup() override;
    void hidePopup() override;

signals:
    void changed();
    void droppedDown();
    void closedUp();
    void mouseLeft();
    void errorRaised(const QString &message);

protected:
    explicit BoundComboBox(QWidget *parent);

    // What stores the item's value in the field (the value taken now, before the edit).
    virtual std::function<void(ds::Field &)> storeItem(int index) const = 0;
    void leaveEvent(QEvent *event) override;

    // Set while the items or the shown item change by program, not by the user.
    bool m_loading = false;

private:
    void choose(int index);

    bool m_listOpen = false;
    bool m_pendingChange = false;
    int m_chosen = -1;
};

} // namespace widgets
