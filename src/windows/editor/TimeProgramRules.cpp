/*
 * Answers the time-program page's questions from field names, grid names and datasets. A click
 * goes through TimerClick, which asks ExclusionPeriod whether the column holds a flag;
 * ExclusionField builds the same names the other way round. For an action row, ActionTargetOf
 * picks the table from the grid and TargetName reads the name from it.
 */
#include "windows/editor/TimeProgramRules.h"

#include "model/ControlNames.h"
#include "platform/dataset/DataSet.h"

namespace timeprograms {

namespace {

constexpr QStringView ExclusionPrefix = u"_DataEscusione";

} // namespace

int ExclusionPeriod(QStringView field)
{
    // One character must follow the prefix: "_DataEscusione3" gives 3, "_DataEscusione12" gives 0.
    if (field.size() != ExclusionPrefix.size() + 1 || !field.startsWith(ExclusionPrefix, Qt::CaseInsensitive))
        return 0;
    const int n = field.back().digitValue();
    // A letter has digit value -1, so it falls out here together with 0 and 9.
    return n >= 1 && n <= ExclusionPeriods ? n : 0;
}

QString ExclusionField(int period)
{
    return ExclusionPrefix.toString() + QString::number(period);
}

bool TimerTyping(QStringView field)
{
    return field.compare(u"_Ora", Qt::CaseInsensitive) == 0;
}

bool PeriodTyping(QStringView field)
{
    return field.compare(u"_Nome", Qt::CaseInsensitive) == 0 || field.compare(u"_Data1", Qt::CaseInsensitive) == 0
           || field.compare(u"_Data2", Qt::CaseInsensitive) == 0;
}

void TimerClick(ds::DataSet &timers, QStringView field)
{
    if (!timers.isActive() || timers.isEmpty())
        return;
    if (ExclusionPeriod(field) > 0) {
        // An edit already open is kept, so a time typed before the click is posted together with
        // the flipped flag.
        if (!timers.editing())
            timers.edit();
        ds::Field &flag = timers.fieldByName(field);
        flag.setAsBoolean(!flag.asBoolean());
    }
    if (timers.editing())
        timers.post();
}

std::optional<ActionTarget> ActionTargetOf(QStringView grid)
{
    if (grid == ctl::TimerUsersGrid)
        return ActionTarget::Users;
    if (grid == ctl::TimerPartitionsGrid)
        return ActionTarget::Partitions;
    if (grid == ctl::TimerOutputsGrid)
        return ActionTarget::Outputs;
    return std::nullopt;
}

std::optional<QString> TargetName(const ds::DataSet &table, ActionTarget target, int recNo)
{
    if (!table.isActive() || recNo < 1 || recNo > table.rowCount())
        return std::nullopt;
    const auto text = [&](QStringView field) {
        const int f = table.fieldIndex(field);
        // Record numbers start at 1 and rows at 0; a field the table lacks reads as empty text.
        return f < 0 ? QString() : table.textAt(recNo - 1, f);
    };
    switch (target) {
    case ActionTarget::Users: return text(u"_Nome");
    case ActionTarget::Partitions: return text(u"_Msg1");
    case ActionTarget::Outputs:
        return text(u"_Msg1") + u' ' + text(u"_Msg2") + u' ' + text(u"_Msg3") + u' ' + text(u"_Msg4");
    }
    return std::nullopt;
}

QString DaysCaption(const QStringList &selectedDays, const QString &currentDay)
{
    if (selectedDays.isEmpty())
        return currentDay;
    QString out;
    // The dash goes before the first day too: "A" and "B" give "-A-B".
    for (const QString &day : selectedDays)
        out += u'-' + day;
    return out;
}

} // namespace timeprograms
