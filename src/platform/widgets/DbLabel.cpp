/*
 * Shows the field's display text, cleared when there is no field or row, and passes it through the
 * edit mask for text types only.
 */
#include "platform/widgets/DbLabel.h"

#include "platform/text/EditMask.h"

namespace widgets {

DbLabel::DbLabel(QWidget *parent)
    : QLabel(parent)
{
    // Field text containing markup such as "<b>" is shown literally; Qt would otherwise detect it
    // as rich text.
    setTextFormat(Qt::PlainText);
    connect(&m_link, &FieldLink::dataChanged, this, &DbLabel::reload);
    reload();
}

DbLabel::DbLabel(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent)
    : DbLabel(parent)
{
    setObjectName(name);
    m_link.setFieldName(fieldName);
    m_link.setDataSource(source);
}

void DbLabel::reload()
{
    const ds::Field *f = m_link.field();
    if (!f || !m_link.hasRow()) {
        clear();
        return;
    }
    const QString t = f->displayText();
    const QString mask = ds::isTextType(f->type()) ? f->editMask() : QString();
    setText(mask.isEmpty() ? t : text::EditMask(mask).format(t));
}

} // namespace widgets
