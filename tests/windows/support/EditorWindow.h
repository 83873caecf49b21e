#pragma once
// The one fixture of the editor tests: a started program in a folder of its own with
// one new installation of a model, only selected, opened from the registry as a user
// opens it, or opened and its editor window shown and active; its pages, sheets and
// grids brought to the front; a simulated panel on a pseudo-terminal on request. Beside
// it, the gestures on a grid as the user makes them.
#include "windows/support/RecordingDialogs.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"
#include "sim/Pty.h"
#include "transfer/TComSet.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSize>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Indices of the editor's pages that tests show by number.
inline constexpr int UsersPageIndex = 0;
inline constexpr int PhoneBookPageIndex = 4;
inline constexpr int SystemEventsPageIndex = 9;
inline constexpr int ContactIdPageIndex = 10;

struct EditorWindow {
    enum Opening { Selected, OpenedFromRegistry, Shown };

    QTemporaryDir dir;
    RecordingDialogs boxes;
    std::unique_ptr<TremavoShell> shell;
    std::unique_ptr<sim::PtyPanel> panel;

    // Shown: opened from the registry, then shown at `size` (when valid) and active.
    explicit EditorWindow(int model = 3, Opening opening = Selected, QSize size = {});
    ~EditorWindow();
    EditorWindow(const EditorWindow &) = delete;
    EditorWindow &operator=(const EditorWindow &) = delete;

    TForm6 &editor() { return *shell->Form6(); }

    // The window shown at 1200 x 900 on a page of its page control.
    TForm6 &showPage(int page);
    // The Contact ID page shown on one of its sheets.
    TForm6 &showContactIdSheet(int sheet);
    // A grid of a page shown (sheet -1), or of a sheet of the Contact ID page.
    widgets::DataGrid *showGrid(int page, int sheet, const QString &grid);
    // The 868 MHz page shown on its sub-page `sub`, shown again when it already was.
    TForm6 &showZirel(int sub);
    // The pages holding a widget brought to the front, all the way up.
    void bringForward(QWidget *w);
    // A grid with the pages holding it brought to the front.
    widgets::DataGrid *grid(QStringView name);

    // Points the connection core at a simulated panel on a pseudo-terminal, of the
    // installation's model: no question comes between a command and its transfer.
    bool connectPanel();
    // Runs the transfer's ticks until it ends (or `ticks` have run).
    void tick(int ticks);
};

// Everything a new process starts without: the shell with its windows and the
// connection core's session.
void EndProgram(std::unique_ptr<TremavoShell> &shell);

// A click on a cell, scrolled into view first, as a hand clicks: what the press queues
// runs before the button comes up.
void clickCell(widgets::DataGrid *g, int column, int row, Qt::KeyboardModifiers keys = {});
void clickCell(widgets::DataGrid *g, QStringView field, int row, Qt::KeyboardModifiers keys = {});

// Makes the row of the table with the _ID `id` current.
void gotoDevice(ds::DataSet &t, int id);

// Picks item i of an in-place editor's open list with a mouse click, as the user does.
void pickItem(QComboBox *box, int i);
