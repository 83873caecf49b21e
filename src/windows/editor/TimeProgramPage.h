#pragma once
// The time-program page's behaviour: the days, the timers of the current day with
// their exclusion crosses (titled with the periods' names), the exclusion periods,
// and the timer's actions on users, partitions and outputs named as the
// installation names them now; the captions over the timers and the actions follow
// the current day and timer, and the timer position carries over to another day.
// The decisions are TimeProgramRules'.
#include "windows/editor/PageBehaviour.h"
#include "windows/editor/TimeProgramRules.h"

#include "platform/dataset/DataSet.h"

#include <QPointer>


class QGroupBox;

namespace widgets {
class DataGrid;
class DrawCell;
} // namespace widgets

class TimeProgramPage : public PageBehaviour {
public:
    static constexpr int PageIndex = 11;

    TimeProgramPage();
    void Attach(TForm6 &w) override;

    int RememberedTimer() const { return m_remembered.Value(); }

private:
    void paintDays(widgets::DrawCell &cell);
    void paintTimers(widgets::DrawCell &cell);
    void paintPeriods(widgets::DrawCell &cell);
    void paintActions(widgets::DrawCell &cell);
    void dayShown();
    void timerShown(bool remember);
    void daysClicked();
    void timerClicked(int column, int row);
    void titleExclusions();
    void cellEntered(widgets::DataGrid *grid);
    void hideActionEditors();

    TForm6 *m_form = nullptr;
    QPointer<widgets::DataGrid> m_days, m_timers, m_periods;
    QPointer<QGroupBox> m_dayBox, m_timerBox;
    timeprograms::RememberedTimer m_remembered;
    ds::Bookmark m_shownDay; // the day whose timers the remembered timer belongs to
};
