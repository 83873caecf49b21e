/*
 * Edits a field's text as a whole and stores it on commit(). The first change by the user sets
 * m_modified and asks the link for Edit state; from then on reported changes no longer reload the
 * box, until commit() succeeds or reload() drops the text.
 */
#include "platform/widgets/DbMemo.h"

namespace widgets {

DbMemo::DbMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(&m_link, &FieldLink::dataChanged, this, [this] {
        if (!m_modified)
            reload();
    });
    connect(&m_link, &FieldLink::updateRequested, this, [this] { commit(); });
    connect(&m_link, &FieldLink::errorRaised, this, &DbMemo::errorRaised);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading || m_modified)
            return;
        // Set before edit(), because a change reported during that call would otherwise reload
        // over the typing.
        m_modified = true;
        if (!m_link.edit())
            reload();
    });
    reload();
}

DbMemo::DbMemo(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent)
    : DbMemo(parent)
{
    setObjectName(name);
    m_link.setFieldName(fieldName);
    m_link.setDataSource(source);
}

void DbMemo::reload()
{
    m_loading = true;
    const ds::Field *f = m_link.field();
    const bool row = f && m_link.hasRow();
    QString t = row ? f->asString() : QString();
    // The editor works with bare LF, so the field's own style is remembered for commit(). "a\nb"
    // is stored with LF again; "a\r\nb", mixed text and text without line breaks get CR LF.
    m_bareLf = t.contains(u'\n') && !t.contains(QStringLiteral("\r\n"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // setPlainText() resets the cursor and the undo history, so equal text is left alone.
    if (t != toPlainText())
        setPlainText(t);
    setReadOnly(!row || f->isReadOnly());
    m_modified = false;
    m_loading = false;
}

bool DbMemo::commit()
{
    if (!m_modified)
        return true;
    QString t = toPlainText();
    if (!m_bareLf)
        t.replace(u'\n', QStringLiteral("\r\n"));
    // m_modified is still set here, so a failed store keeps the typed text.
    if (!m_link.store([&](ds::Field &f) { f.setAsString(t); }))
        return false;
    reload();
    return true;
}

void DbMemo::focusOutEvent(QFocusEvent *event)
{
    commit();
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace widgets
