#pragma once
// The users page's behaviour: the codes shown by the chosen code length, masked until
// "Mostrar códigos" is ticked (typed ones too), names and codes typed while the other
// columns are chosen over the selected rows, the code masks following the code length,
// and the partition columns a four-partition model lacks crossed out and inert. The
// decisions are UserRules'.
#include "windows/editor/PageBehaviour.h"

#include <QString>

class TDM;

class UsersPage : public PageBehaviour {
public:
    UsersPage();
    void Attach(TForm6 &w) override;
    // The edit mask of the user codes and of the installer code.
    static void SetCodeMasks(TDM &dm, const QString &mask);
};
