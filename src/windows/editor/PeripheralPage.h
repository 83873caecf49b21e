#pragma once
// The peripherals page's behaviour: the expansion, keypad, reader and LED grids'
// painting and clicks, the keypad-key drop-down's list, the typing switch on the
// names, the LED grid's title and row names; and two small handlers of the 868 MHz
// pages: the scenario grid's check boxes and the radio identifier typed as hex.
// The decisions are PeripheralRules' and KeypadKeys'.
#include "windows/editor/PageBehaviour.h"

namespace widgets {
class DataGrid;
class DrawCell;
} // namespace widgets

class PeripheralPage : public PageBehaviour {
public:
    PeripheralPage();
    void Attach(TForm6 &w) override;

private:
    void DBGridExpDrawColumnCell(widgets::DrawCell &cell);
    void DBGridExpCellClick(widgets::DataGrid *grid, int column);
    void typingSwitch(widgets::DataGrid *grid);
    void readerChanged();
    void refreshKeyList();
    void hideKeyEditor();
    void fitLedNames();
    void shareReaderRow();

    TForm6 *m_form = nullptr;
    bool m_ledFitQueued = false;
};
