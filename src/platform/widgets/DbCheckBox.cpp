/*
 * Keeps the tick a mirror of the field instead of a state of its own. A change reported by the
 * link runs reload(), which works out the tick from the field; a click runs nextCheckState(),
 * which stores the opposite value and then reloads as well.
 */
#include "platform/widgets/DbCheckBox.h"

namespace widgets {

DbCheckBox::DbCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(&m_link, &FieldLink::dataChanged, this, &DbCheckBox::reload);
    connect(&m_link, &FieldLink::errorRaised, this, &DbCheckBox::errorRaised);
    reload();
}

DbCheckBox::DbCheckBox(const QString &name, DataSource *source, const QString &fieldName, const QString &caption,
                       QWidget *parent)
    : DbCheckBox(parent)
{
    setObjectName(name);
    setText(caption);
    m_link.setFieldName(fieldName);
    m_link.setDataSource(source);
}

void DbCheckBox::setCheckedValue(const QString &v)
{
    m_checkedValue = v;
    reload();
}

void DbCheckBox::setUncheckedValue(const QString &v)
{
    m_uncheckedValue = v;
    reload();
}

void DbCheckBox::reload()
{
    const ds::Field *f = m_link.field();
    bool on = false;
    // Without a field, a row or a value the box stays unticked.
    if (f && m_link.hasRow() && !f->isNull()) {
        if (f->type() == ds::FieldType::Boolean)
            on = f->asBoolean();
        else
            on = f->asString().compare(m_checkedValue, Qt::CaseInsensitive) == 0;
    }
    if (isChecked() != on)
        setChecked(on);
}

// Replaces Qt's own toggling. With the default values, a click on a ticked box over a text field
// stores "False"; reload() finds that this differs from "True" and unticks. If the store fails,
// reload() shows what the field still holds.
void DbCheckBox::nextCheckState()
{
    // The field decides the tick: the click only asks for the other value.
    const bool on = !isChecked();
    const bool stored = m_link.store([&](ds::Field &f) {
        if (f.type() == ds::FieldType::Boolean)
            f.setAsBoolean(on);
        else
            f.setAsString(on ? m_checkedValue : m_uncheckedValue);
    });
    reload();
    // Qt holds back stateChanged() while a click runs; this lets it out.
    checkStateSet();
    if (stored)
        emit valueChanged();
}

} // namespace widgets
