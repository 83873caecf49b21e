#pragma once
// The editor shown on its time-program page, with its grids and tables, clicks on
// cells as the user makes them and the pixels of a cell.
#include "windows/editorwindow/ShownEditor.h"
#include "windows/receivers/ReceiverWindow.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/TableModel.h"

#include <QGroupBox>
#include <QImage>

struct TimePage : ShownEditor {
    widgets::DataGrid *days, *timers, *periods;

    explicit TimePage(int model = 3, QSize size = QSize(1400, 900)) : ShownEditor(model, size)
    {
        days = grid(u"DBGrid33");
        timers = e().Control<widgets::DataGrid>(u"DBGrid34");
        periods = e().Control<widgets::DataGrid>(u"DBGrid35");
    }
    ds::DataSet &dayTable() { return *shell->DM()->CDSet_Time_Day; }
    ds::DataSet &timerTable() { return *shell->DM()->CDSet_Time_Timers; }
    ds::DataSet &periodTable() { return *shell->DM()->CDSet_Time_Esclusione_Data; }
    QString title(QStringView box) { return e().Control<QGroupBox>(box)->title(); }

    QModelIndex index(widgets::DataGrid *g, int column, int row) { return g->tableModel()->index(row, column); }
    void click(widgets::DataGrid *g, int column, int row, Qt::KeyboardModifiers keys = {})
    {
        g->scrollTo(index(g, column, row));
        // As a hand clicks: what the press queues runs before the button comes up.
        const QPoint at = g->visualRect(index(g, column, row)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, keys, at);
        QApplication::processEvents();
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, keys, at);
        QApplication::processEvents();
    }
    void click(widgets::DataGrid *g, QStringView field, int row) { click(g, g->columnOfField(field), row); }
    // The cell as painted now, in device pixels.
    QImage cell(widgets::DataGrid *g, int column, int row) { return cellPicture(g, column, row); }
};

// Sets one field of record `rec` and posts; the table goes back to where it was.
inline void setField(ds::DataSet &t, int rec, QStringView field, const QVariant &value)
{
    const int keep = t.recNo();
    t.setRecNo(rec);
    t.edit();
    t.fieldByName(field).setValue(value);
    t.post();
    if (keep > 0)
        t.setRecNo(keep);
}

// Pixels dark enough to be drawn lines or text.
inline int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60)
                ++n;
    return n;
}
