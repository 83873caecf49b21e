#pragma once
// A drop-down list bound to a field: choosing an item stores the item's text in the
// field (an integer field receives the number). A value that is not among the items
// shows no selection. Only a choice from the list is possible.
//
// changed() follows every choice the user makes, always with the list closed: a choice
// made in the open list is announced once the list has closed.

#include "platform/widgets/FieldLink.h"

#include <QComboBox>

namespace widgets {

class DbComboBox : public QComboBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DbComboBox(QWidget *parent = nullptr);
    DbComboBox(const QString &name, DataSource *source, const QString &fieldName, const QStringList &items = {},
               QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const;
    bool isListOpen() const { return m_listOpen; }
    // Shows the field's value again.
    void reload();

    void showPopup() override;
    void hidePopup() override;

signals:
    void changed();
    void droppedDown();
    void closedUp();
    void mouseLeft();
    void exited();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void errorRaised(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void choose(int index);

    bool m_loading = false;
    bool m_listOpen = false;
    bool m_pendingChange = false;
};

} // namespace widgets
