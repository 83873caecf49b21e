#pragma once
// A one-line edit of a field. It shows the field's text through the field's edit mask,
// puts the row into Edit state when the user starts typing, and stores the typed text
// when it loses the focus, on Enter, and when its data source asks (updateRecord()).
// A text the mask does not allow is not stored: invalidInput() says where it fails.

#include "platform/widgets/FieldLink.h"
#include "platform/widgets/MaskedLineEdit.h"

namespace widgets {

class DbEdit : public MaskedLineEdit, public FieldBinding {
    Q_OBJECT
public:
    explicit DbEdit(QWidget *parent = nullptr);
    DbEdit(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

    // Input shown as mask characters, unless revealed on the user's request.
    void setHiddenInput(bool on);
    bool isHiddenInput() const { return m_hidden; }
    void setRevealed(bool on);
    bool isRevealed() const { return m_revealed; }
    // The box holds typed text that the field does not.
    bool isModified() const { return m_modified; }
    // Stores the typed text; false when the mask or the cursor refuses it.
    bool commit();
    // Shows the field's value again, dropping typed text.
    void reload();

signals:
    void invalidInput(int position);
    void errorRaised(const QString &message);
    // After the edit's own handling of a key (Enter has stored the text by then).
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onEdited();

    bool m_modified = false;
    bool m_loading = false;
    bool m_hidden = false;
    bool m_revealed = false;
};

} // namespace widgets
