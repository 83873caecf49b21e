/*
 * Draws the cells of a data grid and edits them in place. Painting fills a DrawCell and passes it
 * to the grid's default drawing and the program's handler. For editing, createEditor() picks a
 * combo box or a masked line edit, setEditorData() fills it and setModelData() writes it back
 * through the model. Two dynamic properties on the line edit carry state between these calls:
 * whether it was loaded and whether the user typed.
 */
#include "platform/widgets/GridDelegate.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/MaskedLineEdit.h"
#include "platform/widgets/TableModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace widgets {

// Looks up by field name, so a draw handler can also read fields that have no column.
QVariant DrawCell::value(QStringView fieldName) const
{
    return m_grid ? m_grid->tableModel()->value(row, fieldName) : QVariant();
}

QRect DrawCell::gridRect() const
{
    return m_grid ? m_grid->cellRect(column, row) : QRect();
}

void DrawCell::drawDefault()
{
    if (m_grid)
        m_grid->paintCellDefault(*this);
}

GridDelegate::GridDelegate(DataGrid *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    DrawCell cell;
    cell.m_grid = m_grid;
    m_grid->prepareCell(cell, index, option.rect, painter);
    // The handler is called after the default drawing and so paints over it. With default drawing
    // off, the default still steps in when no handler is set.
    if (m_grid->defaultDrawing())
        m_grid->paintCellDefault(cell);
    else if (!m_grid->drawCellHandler())
        m_grid->paintCellDefault(cell);
    m_grid->callDrawHandler(cell);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const TableModel *model = m_grid->tableModel();
    if (!model->isCellEditable(index.column()))
        return nullptr;
    const GridColumn &col = model->column(index.column());
    if (!col.pickList.isEmpty()) {
        auto *box = new QComboBox(parent);
        box->addItems(col.pickList);
        box->setFrame(false);
        return box;
    }
    auto *edit = new MaskedLineEdit(parent);
    edit->setFrame(false);
    // Only what the user typed is stored: a value the mask shows shorter stays as it is.
    connect(edit, &MaskedLineEdit::edited, edit, [edit] { edit->setProperty("tremavoEdited", true); });
    const text::EditMask &mask = model->mask(index.column());
    // The mask goes first because it fixes the length itself; otherwise a text field of size 20
    // takes at most 20 characters.
    if (!mask.isEmpty()) {
        edit->setEditMask(mask.source());
    } else if (const ds::Field *f = model->field(index.column()); f && ds::isTextType(f->type()) && f->size() > 0) {
        edit->setMaxLength(f->size());
    }
    return edit;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString value = index.data(Qt::EditRole).toString();
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // A value missing from the list gives -1, which leaves the box without a choice, and
        // setModelData() then stores nothing.
        box->setCurrentIndex(box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (auto *edit = qobject_cast<MaskedLineEdit *>(editor)) {
        // Only on opening: Qt calls this again whenever the row changes underneath.
        if (!edit->property("tremavoLoaded").toBool()) {
            edit->setStoredText(value);
            edit->setProperty("tremavoLoaded", true);
        }
    }
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<MaskedLineEdit *>(editor)) {
        if (!edit->property("tremavoEdited").toBool())
            return;
        const int bad = edit->firstInvalid();
        if (bad >= 0) {
            emit m_grid->invalidInput(index.column(), index.row(), bad);
            return;
        }
        // An equal text is not written, since setData() would put the cursor into Edit state for
        // no change.
        if (edit->storedText() != index.data(Qt::EditRole).toString())
            model->setData(index, edit->storedText(), Qt::EditRole);
    }
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

} // namespace widgets
