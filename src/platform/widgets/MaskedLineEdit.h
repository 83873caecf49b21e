#pragma once
// A line edit that types through an edit mask (the fields' mask language, not Qt's
// input masks): it over-types the mask's positions, skips its literals and refuses
// characters a position does not take. Without a mask it is a plain line edit.

#include "platform/text/MaskedInput.h"

#include <QLineEdit>

namespace widgets {

class MaskedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedLineEdit(QWidget *parent = nullptr);

    void setEditMask(const QString &mask);
    QString editMask() const { return m_input.mask().source(); }
    bool isMasked() const { return !m_input.mask().isEmpty(); }

    // The text as a field holds it, and as it is shown while typing.
    void setStoredText(const QString &stored);
    QString storedText() const;
    // The first mask position that keeps the text from being stored, or -1.
    int firstInvalid() const;
    bool isInputValid() const { return firstInvalid() < 0; }

    // Types a text as if each character were keyed in at the cursor.
    void typeText(const QString &text);

signals:
    // The user changed the text (not emitted by setStoredText()).
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void show(int cursor);
    void pasteMasked();
    int clearSelection();

    text::MaskedInput m_input;
};

} // namespace widgets
