#pragma once
// The output pages' behaviour: the function, condition and polarity lists per panel
// type, the painting of the output grids (icons, telephone and auto-reset boxes),
// the link panel that follows the selected output's function (scrolling when its
// pane is narrow), typing only in the pulse times, and the link grids' chosen rows
// with their band colours and the add and remove commands. The decisions are
// OutputRules'.
#include "windows/editor/PageBehaviour.h"

namespace widgets {
class DataGrid;
class DrawCell;
} // namespace widgets

class OutputPage : public PageBehaviour {
public:
    OutputPage();
    void Attach(TForm6 &w) override;

    // The link panel of the current output's function.
    void ShowLinkPanel();
    // A click on a row of a link grid flips its choice and sets the commands.
    void LinkGridClicked(widgets::DataGrid *grid);

private:
    void paintOutputs(widgets::DrawCell &cell);
    void paintLinks(widgets::DrawCell &cell);
    void outputColumnEntered(widgets::DataGrid *grid);
    void scrollLinkPanels();
    // The link pane shown only while the output has links, as wide as its grids need.
    void fitLinkPane();
    void autoResetClicked(widgets::DataGrid *grid, int column);

    TForm6 *m_form = nullptr;
};
