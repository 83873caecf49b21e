#pragma once
// The column titles of a data grid: each title set as its column says (GridColumn's
// title shape), the header as tall as its tallest title.

#include "platform/widgets/GridColumn.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

namespace widgets {

class GridHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget *parent = nullptr);

    // The lines a title is set on in the given shape (one line, or the two of the
    // break that makes the longer one shortest; a title without a blank keeps one).
    static QStringList LinesOf(const QString &title, GridColumn::TitleShape shape, const QFontMetrics &metrics);
    // The width the column's title takes across, its margins left out.
    int titleWidth(int logicalIndex) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    GridColumn::TitleShape shapeOf(int logicalIndex) const;
    QString titleOf(int logicalIndex) const;
    int margin() const;
};

} // namespace widgets
