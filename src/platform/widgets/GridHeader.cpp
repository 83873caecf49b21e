#include "platform/widgets/GridHeader.h"

#include "platform/widgets/TableModel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace widgets {

GridHeader::GridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

QStringList GridHeader::LinesOf(const QString &title, GridColumn::TitleShape shape, const QFontMetrics &metrics)
{
    if (shape != GridColumn::TitleShape::TwoLines)
        return {title};
    QStringList best{title};
    int widest = metrics.horizontalAdvance(title);
    for (qsizetype at = title.indexOf(QLatin1Char(' ')); at > 0; at = title.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = title.left(at).trimmed();
        const QString second = title.mid(at + 1).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int w = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (w < widest) {
            widest = w;
            best = QStringList{first, second};
        }
    }
    return best;
}

GridColumn::TitleShape GridHeader::shapeOf(int logicalIndex) const
{
    const auto *table = qobject_cast<const TableModel *>(model());
    if (!table || logicalIndex < 0 || logicalIndex >= table->columnCount())
        return GridColumn::TitleShape::OneLine;
    return table->column(logicalIndex).titleShape;
}

QString GridHeader::titleOf(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

int GridHeader::margin() const
{
    return style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

int GridHeader::titleWidth(int logicalIndex) const
{
    const QFontMetrics fm = fontMetrics();
    const GridColumn::TitleShape shape = shapeOf(logicalIndex);
    if (shape == GridColumn::TitleShape::Upright)
        return fm.height();
    int w = 0;
    for (const QString &line : LinesOf(titleOf(logicalIndex), shape, fm))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    const GridColumn::TitleShape shape = shapeOf(logicalIndex);
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (shape == GridColumn::TitleShape::OneLine)
        return oneLine;
    const QFontMetrics fm = fontMetrics();
    const int m = margin();
    if (shape == GridColumn::TitleShape::Upright)
        return QSize(fm.height() + 2 * m, std::max(oneLine.height(), fm.horizontalAdvance(titleOf(logicalIndex)) + 4 * m));
    const QStringList lines = LinesOf(titleOf(logicalIndex), shape, fm);
    return QSize(titleWidth(logicalIndex) + 2 * m,
                 std::max(oneLine.height(), int(lines.size()) * fm.height() + 2 * m));
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const GridColumn::TitleShape shape = shapeOf(logicalIndex);
    if (shape == GridColumn::TitleShape::OneLine || !rect.isValid()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader opt;
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    const QString title = titleOf(logicalIndex);
    // The section as the style draws it, the title set here. The style leaves an empty
    // clip behind it on a painter that had none, so its state is kept apart.
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
    const int m = margin();
    const bool enabled = opt.state & QStyle::State_Enabled;
    painter->save();
    painter->setFont(font());
    if (shape == GridColumn::TitleShape::Upright) {
        // Read upwards from the section's foot, centred across the column.
        painter->translate(rect.left(), rect.bottom() + 1);
        painter->rotate(-90);
        const QRect upright(2 * m, 0, rect.height() - 4 * m, rect.width());
        style()->drawItemText(painter, upright, Qt::AlignLeft | Qt::AlignVCenter, opt.palette, enabled, title,
                              QPalette::ButtonText);
    } else {
        const QStringList lines = LinesOf(title, shape, fontMetrics());
        style()->drawItemText(painter, rect.adjusted(m, 0, -m, 0), Qt::AlignLeft | Qt::AlignVCenter, opt.palette,
                              enabled, lines.join(QLatin1Char('\n')), QPalette::ButtonText);
    }
    painter->restore();
}

} // namespace widgets
