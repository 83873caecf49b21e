#pragma once
// The editor shown on its time-program page, with its grids and tables.
#include "model/ControlNames.h"
#include "windows/support/CellPictures.h"
#include "windows/support/EditorWindow.h"
#include "platform/dataset/DataSet.h"

#include <QGroupBox>
#include <QImage>

struct TimePage : EditorWindow {
    widgets::DataGrid *days, *timers, *periods;

    explicit TimePage(int model = 3, QSize size = QSize(1400, 900)) : EditorWindow(model, Shown, size)
    {
        days = grid(ctl::DaysGrid);
        timers = editor().Control<widgets::DataGrid>(ctl::TimersGrid);
        periods = editor().Control<widgets::DataGrid>(ctl::ExclusionPeriodsGrid);
    }
    ds::DataSet &dayTable() { return *shell->DM()->CDSet_Time_Day; }
    ds::DataSet &timerTable() { return *shell->DM()->CDSet_Time_Timers; }
    ds::DataSet &periodTable() { return *shell->DM()->CDSet_Time_Esclusione_Data; }
    QString title(QStringView box) { return editor().Control<QGroupBox>(box)->title(); }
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
