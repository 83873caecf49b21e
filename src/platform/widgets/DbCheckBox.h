#pragma once
// A check box bound to a field. A Boolean field is ticked when true; any other field
// is ticked when its text equals the checked value (without regard to case) and
// receives the checked or unchecked value when the user clicks. A null field, or a
// text equal to neither value, shows unticked.
//
// Qt's stateChanged() follows every change of the tick, whoever made it (the user or
// another row); valueChanged() follows the user's clicks once the field holds the value.

#include "platform/widgets/FieldLink.h"

#include <QCheckBox>

namespace widgets {

class DbCheckBox : public QCheckBox, public FieldBinding {
    Q_OBJECT
public:
    explicit DbCheckBox(QWidget *parent = nullptr);
    DbCheckBox(const QString &name, DataSource *source, const QString &fieldName, const QString &caption = {},
               QWidget *parent = nullptr);

    QString checkedValue() const { return m_checkedValue; }
    void setCheckedValue(const QString &v);
    QString uncheckedValue() const { return m_uncheckedValue; }
    void setUncheckedValue(const QString &v);
    void reload();

signals:
    void valueChanged();
    void errorRaised(const QString &message);

protected:
    void nextCheckState() override;

private:
    QString m_checkedValue = QStringLiteral("True");
    QString m_uncheckedValue = QStringLiteral("False");
};

} // namespace widgets
