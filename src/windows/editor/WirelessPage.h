#pragma once
// The wireless page's behaviour: the 868 MHz sub-page filters, the type choice and the
// option panel in front, the zone-link drop-downs, and the cell painting of the six
// grids. Nothing is written to a table while painting: the current-cell events allow
// typing and post, the commit events apply choices. The decisions are WirelessRules'.
#include <QObject>
#include <QString>

class TDM;
class TForm6;
class QWidget;

namespace ds {
class DataSet;
}

namespace widgets {
class DataGrid;
class DbLookupComboBox;
class DrawCell;
} // namespace widgets

class WirelessPage : public QObject {
    Q_OBJECT
public:
    WirelessPage(TForm6 *form, TDM *dm);

    void TabSheet10Show();
    void TabSheet45Show();
    void ZirelSubPageShow(int index);
    // The type just chosen in a type drop-down.
    void MultiSelectWirelessZirel();
    void ShowOptionPanel(int type);
    // The option panel in front: "Panel_DevType<n>" or "Panel_Blank".
    QString OptionPanelInFront() const;

    void DBGridWirelessCellClick(int column, int row);
    void DBGridWirelessZirelCellClick(widgets::DataGrid *grid, int column);
    void DBGridWirelessDrawColumnCell(widgets::DrawCell &cell);
    void DBGridWirelessZirelColumnCell(widgets::DrawCell &cell);
    // A zone-link list opening (rewrites the list's names) and the choice of entry `index`.
    void ZoneLinkDropDown(widgets::DbLookupComboBox *box, bool zirel, int input);
    void ZoneLinkChosen(widgets::DbLookupComboBox *box, bool zirel, int input, int index);

private:
    void placeBox(widgets::DataGrid *grid, QWidget *box, int column);
    void currentCellChanged(widgets::DataGrid *grid, bool zirel);
    // The option panel and group caption of the current 868 MHz device.
    void showSelectedDevice(ds::DataSet &t);

    TForm6 *m_form;
    TDM *m_dm;
    QString m_inFront;
};
