#pragma once
// A Qt table model over the cursor of a data source: one row per row the cursor shows
// (a row being inserted included), one column per grid column. It follows every change
// the cursor reports and stays quiet while the cursor's controls are disabled.
//
// Roles: DisplayRole is the field's text as shown (through the field's edit mask),
// EditRole the stored text, RawValueRole the value itself, CheckStateRole the state of
// a Boolean field. Delegates paint from RawValueRole and never parse display texts.

#include "platform/text/EditMask.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

namespace widgets {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        RawValueRole = Qt::UserRole + 1,
        FieldIndexRole, // the column's field index in the cursor, -1 when unknown
    };

    explicit TableModel(QObject *parent = nullptr);
    ~TableModel() override;

    DataSource *dataSource() const { return m_source; }
    void setDataSource(DataSource *source);
    ds::DataSet *dataSet() const { return m_source ? m_source->dataSet() : nullptr; }

    // An empty list shows every field but the nested ones.
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    // The columns were made from the fields, none were given.
    bool hasAutoColumns() const { return m_autoColumns; }
    const GridColumn &column(int c) const { return m_columns.at(c); }
    void setColumn(int c, const GridColumn &column);
    int columnOfField(QStringView fieldName) const; // -1 when no column shows it
    int fieldIndex(int column) const;
    ds::Field *field(int column) const;
    // The column's mask, or an empty mask.
    const text::EditMask &mask(int column) const;

    // Whether cells may be typed into (read-only columns and fields never are).
    bool isEditable() const { return m_editable; }
    void setEditable(bool on) { m_editable = on; }
    bool isCellEditable(int column) const;
    // The column or its field is read-only (whether the grid allows typing or not).
    bool isColumnReadOnly(int column) const;

    // The row's bookmark, or a null one.
    ds::Bookmark bookmark(int row) const;
    // The row of a bookmark in the current view, -1 when not shown.
    int rowOf(const ds::Bookmark &bookmark) const;
    // A value of any field of a row, shown in a column or not.
    QVariant value(int row, QStringView fieldName) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of the row indicator of a row: "▶" current, "I" being edited, "*"
    // being inserted, empty otherwise.
    QString indicator(int row) const;

signals:
    // A value the cursor refused; the window decides how to show it.
    void errorRaised(const QString &message);

private:
    void rebindColumns();
    void connectSource();
    bool isActive() const;
    int cursorRows() const;
    bool checkCount();

    QPointer<DataSource> m_source;
    QList<GridColumn> m_columns;
    bool m_autoColumns = true;
    std::vector<int> m_fieldIndex;
    mutable std::vector<text::EditMask> m_masks;
    bool m_editable = false;
    bool m_moving = false;
    bool m_resetting = false;
    int m_lastCurrent = -1;
    int m_rowCount = 0;
    int m_pending = 0;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace widgets
