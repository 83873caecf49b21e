#pragma once
// The event-log page's behaviour: the log grid's columns and colours, its context
// menu (filter by cell, clear, jump mode, read again, export), the title-click order
// and the jump from an event to its object's page. The decisions are EventLogRules'.
#include <QObject>

class QMenu;
class TDM;
class TForm6;

namespace widgets {
class DataGrid;
class DrawCell;
} // namespace widgets

class EventLogPage : public QObject {
    Q_OBJECT
public:
    EventLogPage(TForm6 *form, TDM *dm);

    QMenu *PopupMenu1 = nullptr;
    QMenu *Filtri = nullptr;
    QMenu *PopupMenu3 = nullptr;

    void Action11Execute();
    void Action12Execute();
    void Action13Execute();
    void Action16Execute();
    void Action22Execute();
    void PopupMenu1Popup();
    void DBGrid1TitleClick(int column);
    void DBGrid1CellClick(int column, int row);
    void DBGrid1DrawColumnCell(widgets::DrawCell &cell);

private:
    QString focusedField() const;
    QString focusedText() const;

    TForm6 *m_form;
    TDM *m_dm;
    widgets::DataGrid *m_grid = nullptr;
};
