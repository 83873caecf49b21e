#pragma once
// The partitions and groups pages' link grids: a click flips a row's selection and
// enables the add or remove command, and a click on another partition or group drops
// the selection made for the one before. Both pages share one owner of the selection.
#include "windows/editor/PageBehaviour.h"
#include "windows/editor/UserRules.h"

class LinkOwnerPages : public PageBehaviour {
public:
    LinkOwnerPages();
    void Attach(TForm6 &w) override;
    int Owner() const { return m_owner.owner; }

private:
    users::LinkOwner m_owner;
};
