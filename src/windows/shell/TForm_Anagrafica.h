#pragma once
// The customer registry window: the installations of the database, one row each;
// create, delete and open them, edit the customer data of the current one, and
// import, export or restart the database file.
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenuBar;
class QPushButton;
class QSplitter;
class TDM;
class TTypeCentral;

namespace widgets {
class DataGrid;
class DataSource;
class DbEdit;
class DbMemo;
class DrawCell;
} // namespace widgets

class TForm_Anagrafica : public QWidget {
    Q_OBJECT
public:
    // Over the data module's installations.
    explicit TForm_Anagrafica(TDM *dm, QWidget *parent = nullptr);
    ~TForm_Anagrafica() override;

    // The window's client area as designed, its menu included.
    static constexpr QSize DesignedSize{669, 513};

    widgets::DataSource *DataSource_Tremavo = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *Action2 = nullptr; // "Import DB"
    QAction *Action4 = nullptr; // "Export DB"
    QAction *Action3 = nullptr; // "New Conf."
    QGroupBox *GroupBox4 = nullptr;
    widgets::DataGrid *DBGrid1 = nullptr;
    QSplitter *Splitter2 = nullptr;
    QGroupBox *GroupBox6 = nullptr;
    widgets::DbEdit *DBEdit1 = nullptr; // _NomeCliente
    widgets::DbEdit *DBEdit3 = nullptr; // _TelTelegestione
    widgets::DbEdit *DBEdit2 = nullptr; // _PswTeleGestione, masked
    QCheckBox *RevealCode = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QPushButton *Button_Crea = nullptr;
    QPushButton *Button_Elimina = nullptr;
    QPushButton *Button_Ok = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QSplitter *Splitter1 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    widgets::DbMemo *DBMemo2 = nullptr; // _IndirizzoCliente
    QGroupBox *GroupBox2 = nullptr;
    widgets::DbMemo *DBMemo1 = nullptr; // _Nota

    // Set by the shell. The start picture, the hidden main window the registry shows
    // centred on; the panel-model dialog "Nuevo" asks; the editor window (none until it
    // exists) and its status bar's panel 7.
    QWidget *MainForm = nullptr;
    TTypeCentral *TypeCentral = nullptr;
    QWidget *Editor = nullptr;
    std::function<void(const QString &)> ShowDatabasePath;
    // Adapts the editor to the installation's model (run by OK before it shows the editor).
    std::function<void()> AdaptEditor;
    // Fits the editor's grids once it is shown.
    std::function<void()> EditorShown;
    // Drops a relay session and resets the connection choice (run by OK).
    std::function<void()> ResetConnection;
    // Ends the program the way the editor's exit does (saving the database); false when
    // the save failed and the program stays open.
    std::function<bool()> EndProgram;

    void FormCreate();
    void FormShow();
    void FormHide();
    void Button_CreaClick();
    void Button_EliminaClick();
    void Button_OkClick();
    void Action2ExecuteImport();
    void Action4ExecuteExport();
    void Action3ExecuteNewConfig();
    void FixDBGridColumnsWidth();
    void DBGrid1DblClick();

    // Nuevo; Borrar and OK; the two groups of customer data.
    void EnableCommands(bool nuevo, bool borrar, bool ok);
    void EnableGroups(bool on);
    void ShowEditor(bool visible);

    // Spreads the spare client width equally over the columns with a minimum (tag
    // above 0), never below it. Widths are changed in place.
    static void FitColumnWidths(std::vector<int> &widths, const std::vector<int> &minimums, int clientWidth,
                                bool columnLines, bool indicator);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawCell(widgets::DrawCell &cell);
    void postRoot();
    bool hasInstallations() const;
    // Nuevo, Borrar, OK and the customer data as the database now holds installations or none.
    void enableForContent();
    void centreOnMainForm();
    void showPath();
    QString withCdsExtension(const QString &name) const;

    TDM *m_dm;
};
