#pragma once
// The editor window: the open installation's 19 pages of grids and data-bound
// controls, the command bar and menus that receive, send, monitor, save and leave,
// the status bar the transfers write, and the exit sequence. The pages are built
// from their data (EditorPages) by PageBuilder; transfers reach the window through
// TransferWindows.
#include "link/TransferWindows.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class EventLogPage;
class LiveStatusModel;
class GridEngine;
class PageBehaviour;
class PageBuilder;
class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTimeEdit;
class QTimer;
class QToolBar;
class TComSet;
class TComSetForm;
class TDM;
class TForm1;
class TPannello115;
class WirelessPage;

namespace widgets {
class DataGrid;
class DataSource;
} // namespace widgets

// What the editor reaches beyond its own pages, each made before it: the connection
// core its transfer commands run (whose live status the test page shows), the
// connection window "Com" > "Setup" shows and whose time-out the exit keeps, and the
// frame trace the "Debug" item shows. Any may be absent, or go before the editor.
struct EditorLinks {
    TComSet *ComSet = nullptr;
    TComSetForm *ComSetForm = nullptr;
    TForm1 *Form1 = nullptr;
};

class TForm6 : public QMainWindow, public TransferWindows {
    Q_OBJECT
public:
    // Over the data module's tables.
    explicit TForm6(TDM *dm, const EditorLinks &links = {}, QWidget *parent = nullptr);
    ~TForm6() override;

    // The client area the window is designed for; the menu bar lies above it.
    static constexpr QSize DesignedClientSize{1092, 675};
    QSize DesignedSize() const;

    static constexpr int StatusPanelCount = 8;
    static constexpr std::array<int, StatusPanelCount> StatusPanelWidths{200, 32, 150, 150, 32, 32, 32, 50};

    QTabWidget *PageControl = nullptr;
    QToolBar *ActionToolBar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, StatusPanelCount> StatusPanels{};
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    TPannello115 *Pannello1151 = nullptr;

    // The commands: the bar on the right, top to bottom, then the link bars' and the
    // event log's.
    QAction *Action1 = nullptr;            // "DATOS": shows the customer registry
    QAction *Action20 = nullptr;           // "Guardar": ends a pending edit, saves the database file
    QAction *Action18 = nullptr;           // "Actualizar", Ctrl+Alt+W: receives the page shown from the panel
    QAction *Action8 = nullptr;            // "Aplicar", Ctrl+Alt+Q: sends the page shown to the panel
    QAction *Action5 = nullptr;            // "OBTENER TODO", Ctrl+Alt+S: receives everything, once confirmed
    QAction *Action6 = nullptr;            // "ENVIAR TODO", Ctrl+Alt+A: sends everything
    QAction *Action4 = nullptr;            // "CONECTANDO": live monitoring on the test page, on or off
    QAction *Action7 = nullptr;            // "SALIR": closes the window through the exit sequence
    QAction *Action24_temp_recv = nullptr; // hidden (Ctrl+Shift+F10): receives one section chosen by number
    QAction *Action24_temp_send = nullptr; // hidden (Ctrl+Shift+F10): sends one section chosen by number
    QAction *Action2 = nullptr;            // "+": links the rows chosen in the page's source grid
    QAction *Action3 = nullptr;            // "−": removes the links chosen in the page's links grid
    QAction *Action11 = nullptr;           // "FILTRAR POR...": filters the event log by the focused cell
    QAction *Action12 = nullptr;           // "BORRAR FILTRO": the whole event log again, in date order
    QAction *Action13 = nullptr;           // "Acualizar Eventos": reads the event log from the panel
    QAction *Action16 = nullptr;           // "Activar/Seleccion": a click on an event shows its object
    QAction *Action19 = nullptr;           // "Mostrar Logs": never shown; the transfers only switch it
    QAction *Action22 = nullptr;           // "Guardar eventos en ur arhivo csv": exports the event log
    // The menus "File", "Com" and "Configuracion", and their items beside the commands.
    QMenu *File1 = nullptr, *Connetti1 = nullptr, *Program1 = nullptr;
    QAction *Anagrafica1 = nullptr; // "DATOS", as Action1
    QAction *Exit1 = nullptr;       // "Exit", as Action7
    QAction *SetUpCOM1 = nullptr;   // "Setup": the connection window
    QAction *GetAll = nullptr;      // as Action5
    QAction *SendAll = nullptr;     // as Action6
    QAction *GetTabs = nullptr;     // as Action18
    QAction *SendTabs = nullptr;    // as Action8
    // The hidden "Debug" item of the menu bar (Ctrl+Shift+F8 shows it): it ticks itself.
    QAction *Debug1 = nullptr;

    // The pictures of the link animation (Image1) and of the model match (Image2).
    const std::vector<QPixmap> &ImageList4() const { return m_imageList4; }
    const std::vector<QPixmap> &ImageList3() const { return m_imageList3; }
    int AnimationFrame() const { return m_frame; }

    // The window's controls by name (grids, edits, groups, sheets...).
    QWidget *Control(QStringView name) const;
    template <class T>
    T *Control(QStringView name) const { return qobject_cast<T *>(Control(name)); }
    const QList<widgets::DataGrid *> &Grids() const;
    // The in-place editors and editing rules of every grid.
    GridEngine *Engine() const { return m_engine.get(); }
    TDM *DataModule() const { return m_dm; }
    // The connection core the commands run; null without one.
    TComSet *Core() const;
    widgets::DataSource *Source(QStringView name) const { return m_sources.value(name.toString()); }
    // Names the caption data gives that found no object (empty once built).
    const QStringList &UncaptionedNames() const { return m_uncaptioned; }
    bool TabHighlighted(const QTabWidget *tabs, int index) const;
    // The behaviour of the event-log and wireless pages.
    EventLogPage *EventLog() const { return m_eventLog; }
    WirelessPage *Wireless() const { return m_wireless; }

    // Set by the shell: shows the customer registry; ends the program after the exit
    // routine, or says false when the database could not be saved and the program
    // stays open.
    std::function<void()> ShowRegistry;
    std::function<bool()> EndProgram;

    // The commands' work (the event log's is EventLogPage's).
    void Action1Execute();
    void Action2Execute();
    void Action3Execute();
    void Action20Execute();
    void Action18Execute();
    void Action8Execute();
    void Action5Execute();
    void Action6Execute();
    void Action4Execute();
    void Action24_temp_recvExecute();
    void Action24_temp_sendExecute();
    void SetUpCOM1Click();
    void Debug1Click();
    // Ctrl+Shift+F9, F8, F10.
    void ToggleCloudManagement();
    void ToggleDebugMenu();
    void ToggleTestCommands();

    void Timer1Timer();
    void Timer2Timer();
    // Writes the settings (database path, placement, time-out).
    void ExitProgramma();
    void FormResize();
    // Widens every grid's columns to their titles, rows and editor items, then spreads them.
    void FitGridsToContents();
    // Fits the pages to the panel model of the installation being opened and brings
    // both page controls back to their first page.
    void OpenInstallation(int model);

    // TransferWindows.
    void SetActionEnabled(EditorAction action, bool enabled) override;
    bool ActionChecked(EditorAction action) const override;
    void SetActionChecked(EditorAction action, bool checked) override;
    void SetActionImageIndex(EditorAction action, int index) override;
    void SetStatusText(int panel, const QString &text) override;
    void SetStatusImage(int index) override;
    void RepaintToolBar() override;
    void RepaintWindow() override;
    void RepaintAll() override;
    void PageControlChange() override;
    void EnableWindow() override;
    void ShowMessage(const QString &text) override;
    void ShowWarning(const QString &text) override;
    bool AskYesNo(const QString &text) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createStatusBar();
    void createPages(LiveStatusModel *live);
    void styleGrids();
    void connectPageControls();
    void highlightTab(QTabWidget *tabs);
    void runServiceCommand(bool write);
    void startTransfer(int tabCmd, bool write);
    QAction *action(EditorAction a) const;
    // The page's source grid and links grid (none on a page without links).
    std::pair<widgets::DataGrid *, widgets::DataGrid *> linkGrids() const;

    TDM *m_dm;
    QPointer<TComSet> m_core;
    QPointer<TComSetForm> m_connection;
    QPointer<TForm1> m_trace;
    QHash<QString, widgets::DataSource *> m_sources;
    std::unique_ptr<PageBuilder> m_builder;
    std::unique_ptr<GridEngine> m_engine;
    std::vector<std::unique_ptr<PageBehaviour>> m_behaviours;
    QStringList m_uncaptioned;
    std::vector<QPixmap> m_imageList4;
    std::vector<QPixmap> m_imageList3;
    int m_frame = 0;
    QHash<const QTabWidget *, int> m_highlighted;
    EventLogPage *m_eventLog = nullptr;
    WirelessPage *m_wireless = nullptr;
};
