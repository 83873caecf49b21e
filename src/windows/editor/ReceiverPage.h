#pragma once
// The Contact ID page's behaviour: the receiver numbers with the coding of the main
// numbers only, the Contact ID events whose rows a panel type does not allow shown as
// "INDISPONIBL", inert and never among the selected rows a value spreads over, and
// the 4+2 code grids with their one visible code box.
// The decisions are ReceiverRules' and EventReportRules'.
#include "windows/editor/PageBehaviour.h"

class ReceiverPage : public PageBehaviour {
public:
    ReceiverPage();
    void Attach(TForm6 &w) override;

private:
    void attachReceivers(TForm6 &w);
    void attachContactIdEvents(TForm6 &w);
    void attachCodeGrids(TForm6 &w);
};
