#pragma once
// The users page's behaviour: the codes shown by the chosen code length, masked until
// "Mostrar códigos" is ticked, and the partition columns a four-partition model lacks
// crossed out and inert. The decisions are UserRules'.
#include "windows/editor/PageBehaviour.h"

class UsersPage : public PageBehaviour {
public:
    UsersPage();
    void Attach(TForm6 &w) override;
};
