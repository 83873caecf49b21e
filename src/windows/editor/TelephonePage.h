#pragma once
// The phone book's behaviour: typing only in the name, prefixes and number (posted
// as soon as the focus leaves them), the prefixes and number on a button face, and
// the four flags as live check boxes that flip and post on a click. The decisions
// are ReceiverRules'.
#include "windows/editor/PageBehaviour.h"

#include <initializer_list>

namespace widgets {
class DataGrid;
} // namespace widgets

// The grid's columns on these fields are never typed into (the mouse shows "no").
void ReadOnlyColumns(widgets::DataGrid *grid, std::initializer_list<const char16_t *> fields);

class TelephonePage : public PageBehaviour {
public:
    TelephonePage();
    void Attach(TForm6 &w) override;
};
