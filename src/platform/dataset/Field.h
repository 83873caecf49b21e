#pragma once
// One field of a cursor: reads and writes the value of the cursor's current row.
// While the cursor is in Edit or Insert state, reads and writes go to the row being
// edited; post() stores them. Assigning requires Edit or Insert state.
//
// Every assignment (setValue, setAs..., clear), also of the value already held, runs
// the field's change handler exactly once, after the value is in place. A handler may
// throw: the exception reaches the assigning caller, the value stays assigned.
// A value the field refuses (outside the integer range, text that is not a number,
// read-only field) throws ds::Error and leaves the old value in place, without
// running the handler.
#include "TableDef.h"

#include <QDateTime>
#include <functional>

namespace ds {

class DataSet;

class Field {
public:
    using ChangeHandler = std::function<void(Field &)>;

    Field(DataSet &owner, int index);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    DataSet &dataSet() const { return *m_owner; }
    const FieldDef &def() const;
    int index() const { return m_index; }
    QString name() const;
    FieldType type() const;
    int size() const;

    bool isNull() const;
    QVariant value() const;            // null: an invalid QVariant
    qint32 asInteger() const;          // null: 0
    qint64 asLargeInt() const;
    bool asBoolean() const;            // null: false
    QString asString() const;          // null: empty text
    QDateTime asDateTime() const;      // null: invalid; a wall-clock value with Qt::UTC spec
                                       // (the stored date() and time(), never shifted by a zone)
    QDate asDate() const;
    QTime asTime() const;
    QString displayText() const { return asString(); }

    void setValue(const QVariant &v);  // an invalid QVariant clears
    void setAsInteger(qint64 v);
    void setAsLargeInt(qint64 v) { setAsInteger(v); }
    void setAsBoolean(bool v);
    void setAsString(const QString &v);
    void setAsDateTime(const QDateTime &v);
    void setAsDate(const QDate &v);
    void setAsTime(const QTime &v);
    void clear();

    // Properties start from the definition and may be changed per cursor.
    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &m) { m_editMask = m; }
    int displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int w) { m_displayWidth = w; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    QString displayLabel() const { return m_displayLabel.isEmpty() ? name() : m_displayLabel; }
    void setDisplayLabel(const QString &l) { m_displayLabel = l; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    void setOnChange(ChangeHandler h) { m_onChange = std::move(h); }
    const ChangeHandler &onChange() const { return m_onChange; }

    // Nested fields: the child cursor that shows this row's child rows.
    DataSet *nestedDataSet() const;

private:
    DataSet *m_owner;
    int m_index;
    QString m_editMask;
    int m_displayWidth = 0;
    bool m_readOnly = false;
    bool m_visible = true;
    QString m_displayLabel;
    ChangeHandler m_onChange;
};

} // namespace ds
