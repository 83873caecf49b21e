/*
 * Answers yes/no questions about 1-based event rows from the panel type and the row number, with
 * the refusal test building on the unreachable one.
 */
#include "windows/editor/EventReportRules.h"

namespace eventreports {

bool SystemEventUnreachable(int systemType, int row)
{
    // The telephone line fault and restore: type 7 has no line.
    return systemType == 7 && (row == 15 || row == 16);
}

bool SystemEventCallRefused(int systemType, int row, QStringView callType)
{
    if (SystemEventUnreachable(systemType, row))
        return true;
    // Row 20 refuses "Call" and "Call + SMS" and accepts any other text.
    const bool smsOnly = row >= 19 && row <= 23;
    return smsOnly && (callType == u"Call" || callType == u"Call + SMS");
}

bool ContactIdRowInert(int systemType, int row)
{
    return row == 1 || row == 5 || row == 22 || row == 23 || (systemType == 7 && row == 24);
}

} // namespace eventreports
