#pragma once
// The program's windows as the data module creates them, in their fixed order,
// and the program's start and end around the data module. The shell owns the data
// module, the connection core and every window, and gives each window what it uses
// when it makes it: no window reaches another but through what it was given.
#include "model/TDM.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class BoxTransferWindows;
class QObject;
class QThread;
class QWidget;
class TAboutBox;
class TComSet;
class TComSetForm;
class TForm1;
class TForm6;
class TForm_Anagrafica;
class TPW;
class TSendingDlg;
class TTypeCentral;

class TremavoShell : public TDMWindows {
public:
    TremavoShell();
    ~TremavoShell() override;

    // The run as the user meets it: the start picture shows and fades, then the
    // login dialog asks for the password, whose OK starts the data module. The
    // picture stays the hidden main window for the whole run.
    //
    // What needs no password is done while the picture and the login are on screen,
    // showing and writing nothing: another thread reads the settings and the database
    // (or derives the built-in password's record when there is no settings file yet),
    // then the windows are made, hidden, over the rows read. The login then only
    // checks the password and shows what is ready.
    void Start(TAboutBox &about);
    // After the login: the data module, the database and every window. False
    // when that failed; the user has been told why.
    bool StartDataModule();
    // The end of the run: the settings written, the database saved, then the windows
    // gone, and the exit code the program ends with. When the database cannot be saved
    // the user has been told and nothing is torn down: no code, the program stays open
    // with every edit (to be left again, or the database exported elsewhere).
    std::optional<int> Shutdown();

    // The object names of the windows, in the order they were created.
    const QStringList &CreationOrder() const { return m_order; }
    QString ShownDatabasePath() const { return m_databasePath; }

    // What the shell holds, by the names the program gives them; null while it has
    // none (before the login, or once a window has gone).
    TAboutBox *AboutBox() const { return m_about; }
    TPW *PW() const;
    TDM *DM() const { return m_dm.get(); }
    TComSet *ComSet() const { return m_core.get(); }
    TForm_Anagrafica *Form_Anagrafica() const;
    TComSetForm *ComSetForm() const;
    TForm1 *Form1() const;
    TSendingDlg *SendingDlg() const;
    TTypeCentral *TypeCentral() const;
    TForm6 *Form6() const;

    // TDMWindows.
    void ShowMessage(const QString &text) override;
    void ShowWarning(const QString &text) override;
    void CreateForm_Anagrafica() override;
    void CreateComSet() override;
    void CreateForm1() override;
    void CreateSendingDlg() override;
    void CreateTypeCentral() override;
    void CreateForm6() override;
    void SetForm6Visible(bool visible) override;
    void ShowForm_Anagrafica() override;
    void ShowDatabasePath(const QString &path) override;

private:
    void resetConnection();
    // Shutdown, then the program's end; false when it stays open.
    bool endProgram();
    void startAhead();
    void aheadDone();
    void buildWindowsAhead();
    void takeAhead();
    void dropWindows();

    TAboutBox *m_about = nullptr;
    QPointer<TPW> m_pw;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<BoxTransferWindows> m_boxes;
    std::unique_ptr<TComSet> m_core;
    // A window may go before the shell (the connection window at the end of the run).
    QPointer<TForm_Anagrafica> m_registry;
    QPointer<TComSetForm> m_connection;
    QPointer<TForm1> m_trace;
    QPointer<TSendingDlg> m_progress;
    QPointer<TTypeCentral> m_modelDialog;
    QPointer<TForm6> m_editor;
    QStringList m_order;
    QString m_databasePath;
    struct Ahead;
    std::unique_ptr<Ahead> m_ahead;
    std::unique_ptr<QObject> m_context; // the start's queued calls run on this thread
    bool m_windowsMade = false; // the windows exist: the data module's calls only count them
};
