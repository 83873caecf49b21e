#pragma once
// What the system-event and Contact ID pages decide, without a widget: which event
// rows a panel type lets report to a phone, and how, and which Contact ID rows can
// take no code or receiver.
#include <QStringView>

namespace eventreports {

// A system event (row 1-based of the event grid) that reports to no phone on the type.
bool SystemEventUnreachable(int systemType, int row);
// A _Tel<k> cell of a system event shown as not allowed: an unreachable event, or an
// event that may only go out as SMS (rows 19 to 23) set to a call type with a call.
bool SystemEventCallRefused(int systemType, int row, QStringView callType);
// A Contact ID event row (1-based) whose code and receivers cannot be set.
bool ContactIdRowInert(int systemType, int row);

} // namespace eventreports
