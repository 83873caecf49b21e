#include "platform/widgets/DbEdit.h"

#include <QKeyEvent>

namespace widgets {

DbEdit::DbEdit(QWidget *parent)
    : MaskedLineEdit(parent)
{
    connect(&m_link, &FieldLink::dataChanged, this, [this] {
        if (!m_modified)
            reload();
    });
    connect(&m_link, &FieldLink::updateRequested, this, [this] { commit(); });
    connect(&m_link, &FieldLink::errorRaised, this, &DbEdit::errorRaised);
    connect(this, &MaskedLineEdit::edited, this, &DbEdit::onEdited);
    reload();
}

DbEdit::DbEdit(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent)
    : DbEdit(parent)
{
    setObjectName(name);
    m_link.setFieldName(fieldName);
    m_link.setDataSource(source);
}

void DbEdit::setHiddenInput(bool on)
{
    m_hidden = on;
    setEchoMode(m_hidden && !m_revealed ? Password : Normal);
}

void DbEdit::setRevealed(bool on)
{
    m_revealed = on;
    setEchoMode(m_hidden && !m_revealed ? Password : Normal);
}

void DbEdit::reload()
{
    m_loading = true;
    // Stored text comes back formatted; a typist keeps his place in it.
    const int cursor = hasFocus() ? cursorPosition() : -1;
    const ds::Field *f = m_link.field();
    const bool row = f && m_link.hasRow();
    const QString mask = f && ds::isTextType(f->type()) ? f->editMask() : QString();
    if (mask != editMask())
        setEditMask(mask);
    const int limit = f && !isMasked() && ds::isTextType(f->type()) && f->size() > 0 ? f->size() : 32767;
    if (limit != maxLength())
        setMaxLength(limit);
    setStoredText(row ? f->asString() : QString());
    if (cursor >= 0)
        setCursorPosition(std::min(cursor, int(text().size())));
    setReadOnly(!row || f->isReadOnly());
    m_modified = false;
    m_loading = false;
}

void DbEdit::onEdited()
{
    if (m_loading || m_modified)
        return;
    // Marked first: putting the row into Edit state reports a change, which must not
    // reload over what was just typed.
    m_modified = true;
    if (!m_link.edit())
        reload();
}

bool DbEdit::commit()
{
    if (!m_modified)
        return true;
    const int bad = firstInvalid();
    if (bad >= 0) {
        setCursorPosition(bad);
        emit invalidInput(bad);
        return false;
    }
    const QString value = storedText();
    // Still marked modified while storing, so the change the store reports does not
    // reload over the typed text; a refused value keeps it for another try.
    if (!m_link.store([&](ds::Field &f) { f.setAsString(value); }))
        return false;
    reload();
    return true;
}

void DbEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        commit();
        event->accept();
    } else if (key == Qt::Key_Escape && m_modified) {
        reload();
        event->accept();
    } else {
        MaskedLineEdit::keyPressEvent(event);
    }
    emit keyPressed(key, mods);
}

void DbEdit::focusOutEvent(QFocusEvent *event)
{
    commit();
    MaskedLineEdit::focusOutEvent(event);
}

} // namespace widgets
