#pragma once
// One column of a data grid: which field it shows and how.

#include <QString>
#include <QStringList>
#include <Qt>

namespace widgets {

struct GridColumn {
    // How the title is set in its section: on one line; on two, broken at the blank
    // that makes the longer line shortest; or upright, reading upwards, for a column
    // of narrow cells under a long title.
    enum class TitleShape : unsigned char { OneLine, TwoLines, Upright };

    QString fieldName;
    QString title;          // empty: the field's display label
    int width = -1;         // pixels; -1: from the field's display width
    bool visible = true;
    bool readOnly = false;  // never typed into, whatever the grid allows
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStringList pickList;   // typing into the cell offers these items instead
    bool checkable = false; // a Boolean cell that the user flips through its check state
    int tag = 0;            // free for the program
    TitleShape titleShape = TitleShape::OneLine;

    GridColumn() = default;
    explicit GridColumn(QString field, QString caption = {}, int pixels = -1)
        : fieldName(std::move(field)), title(std::move(caption)), width(pixels) {}
};

} // namespace widgets
