#pragma once
// The time-program page's rules, free of widgets: which timer columns are exclusion
// flags and which accept typing, the timer remembered across days, a click on a
// timer row, the row number rule, and the names the action rows show.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ds {
class DataSet;
} // namespace ds

namespace timeprograms {

inline constexpr int ExclusionPeriods = 8;

// The exclusion period (1..8) whose flag a timer field holds; 0 for any other field.
int ExclusionPeriod(QStringView field);
QString ExclusionField(int period);

// Typing is allowed in the timer's time only, and in the period's name and dates.
bool TimerTyping(QStringView field);
bool PeriodTyping(QStringView field);

// The record number of the timer last shown or clicked, shared by all days, so a
// day change keeps the timer position where the new day has that many timers.
class RememberedTimer {
public:
    int Value() const { return m_value; }
    void Shown(int recNo)
    {
        if (recNo > 0)
            m_value = recNo;
    }
    // Where the timers of a day just chosen move to; 0 when they stay where the day
    // change left them. Only a day chosen in the focused days grid carries the timer.
    int CarryTo(int timersOfDay, bool daysFocused) const
    {
        return daysFocused && m_value > 0 && m_value <= timersOfDay ? m_value : 0;
    }

private:
    int m_value = 0;
};

// A click on a timer row: in an exclusion column the flag flips; in every column a
// pending edit (a typed time, say) is posted.
void TimerClick(ds::DataSet &timers, QStringView field);

// What an action row names: the installation's users, partitions or outputs.
enum class ActionTarget { Users, Partitions, Outputs };
std::optional<ActionTarget> ActionTargetOf(QStringView grid);
// The current name of row `recNo` (from 1) of the installation's table; none when
// the table holds fewer rows.
std::optional<QString> TargetName(const ds::DataSet &table, ActionTarget target, int recNo);

// The caption over the timers: "-" and the name of each selected day, or the
// current day's name when no day is selected.
QString DaysCaption(const QStringList &selectedDays, const QString &currentDay);

} // namespace timeprograms
