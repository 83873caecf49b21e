#pragma once
// The system events page's behaviour: call types a row does not allow shown in red,
// struck out (they stay stored), the events a panel type cannot report with their
// names struck out, and the phone columns titled with the phone book's names. The
// decisions are EventReportRules'.
#include "windows/editor/PageBehaviour.h"

class SystemEventsPage : public PageBehaviour {
public:
    SystemEventsPage();
    void Attach(TForm6 &w) override;
};
