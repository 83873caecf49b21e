#pragma once
// The system events page's behaviour: call types a row does not allow shown in red,
// struck out (they stay stored), and the events a panel type cannot report with
// their names struck out. The decisions are EventReportRules'.
#include "windows/editor/PageBehaviour.h"

class SystemEventsPage : public PageBehaviour {
public:
    SystemEventsPage();
    void Attach(TForm6 &w) override;
};
