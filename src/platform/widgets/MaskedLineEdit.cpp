/*
 * Edits text through a mask whose content lives in m_input, while the line edit shows a copy of
 * it. With a mask set, typing, pasting and input methods change m_input first; show() then copies
 * its text into the widget and places the cursor. Without a mask the work is left to QLineEdit,
 * and storedText() reads from whichever of the two holds the text.
 */
#include "platform/widgets/MaskedLineEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace widgets {

MaskedLineEdit::MaskedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // textEdited is not emitted by setText(), so loading a value does not count as an edit. Masked
    // input emits edited() from its own handlers.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!isMasked())
            emit edited();
    });
}

void MaskedLineEdit::setEditMask(const QString &mask)
{
    // Must be read before m_input is replaced, because storedText() depends on the mask in force.
    const QString stored = storedText();
    m_input = text::MaskedInput(text::EditMask(mask));
    // Qt would otherwise let a drop insert text past the mask.
    setAcceptDrops(!isMasked());
    setStoredText(stored);
}

void MaskedLineEdit::setStoredText(const QString &stored)
{
    if (!isMasked()) {
        setText(stored);
        return;
    }
    m_input.setStored(stored);
    show(m_input.nextSlot(0));
}

QString MaskedLineEdit::storedText() const
{
    return isMasked() ? m_input.storedText() : text();
}

int MaskedLineEdit::firstInvalid() const
{
    return isMasked() ? m_input.firstInvalid() : -1;
}

void MaskedLineEdit::show(int cursor)
{
    const QString t = m_input.editText();
    // setText() drops the selection and the undo history, so it is skipped when the text is the
    // same.
    if (t != text())
        setText(t);
    setCursorPosition(std::clamp(cursor, 0, int(t.size())));
}

// The end is exclusive: three characters selected from position 2 clear positions 2 to 4. The
// result is the new cursor position for show().
int MaskedLineEdit::clearSelection()
{
    const int from = selectionStart();
    const int to = from + int(selectedText().size());
    return m_input.clear(from, to);
}

void MaskedLineEdit::typeText(const QString &text)
{
    if (!isMasked()) {
        insert(text);
        emit edited();
        return;
    }
    int cursor = hasSelectedText() ? clearSelection() : cursorPosition();
    cursor = m_input.typeText(cursor, text);
    show(cursor);
    emit edited();
}

void MaskedLineEdit::pasteMasked()
{
    const QString t = QGuiApplication::clipboard()->text();
    if (!t.isEmpty())
        typeText(t);
}

void MaskedLineEdit::keyPressEvent(QKeyEvent *event)
{
    // A read-only edit goes to QLineEdit too, which refuses changes but still lets the user select
    // and copy.
    if (!isMasked() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event == QKeySequence::Paste) {
        pasteMasked();
        event->accept();
        return;
    }
    if (event == QKeySequence::Cut) {
        copy();
        show(clearSelection());
        emit edited();
        event->accept();
        return;
    }
    // The line edit's history knows nothing of m_input, so an undo would leave the shown text and
    // the masked text different.
    if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        show(hasSelectedText() ? clearSelection() : m_input.backspace(cursorPosition()));
        emit edited();
        event->accept();
        return;
    case Qt::Key_Delete: {
        const int cursor = cursorPosition();
        show(hasSelectedText() ? clearSelection() : m_input.clear(cursor, cursor + 1));
        emit edited();
        event->accept();
        return;
    }
    default:
        break;
    }
    const QString t = event->text();
    const bool printable = !t.isEmpty() && t.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    // Arrow keys, Home, End and shortcuts end up here; they move or select without touching
    // m_input.
    if (!printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int cursor = hasSelectedText() ? clearSelection() : cursorPosition();
    bool changed = false;
    for (const QChar c : t) {
        // A negative result means the character was refused; the cursor stays, and the next
        // character is tried at the same position.
        const int next = m_input.type(cursor, c);
        if (next >= 0) {
            cursor = next;
            changed = true;
        }
    }
    show(cursor);
    if (changed)
        emit edited();
    event->accept();
}

void MaskedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!isMasked() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only committed text is typed. The text still being composed is not shown, as it would stand
    // outside the mask.
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    event->accept();
}

void MaskedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!isMasked()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    // Qt's own menu would paste past the mask.
    QMenu menu(this);
    QAction *copyAction = menu.addAction(QStringLiteral("&Copiar"), this, &QLineEdit::copy);
    // An echo mode other than Normal hides the text, so copying it is not offered.
    copyAction->setEnabled(hasSelectedText() && echoMode() == Normal);
    QAction *pasteAction = menu.addAction(QStringLiteral("&Pegar"), this, &MaskedLineEdit::pasteMasked);
    pasteAction->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Seleccionar todo"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

} // namespace widgets
