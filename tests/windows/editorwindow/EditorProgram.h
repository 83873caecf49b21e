#pragma once
// A started program in a folder of its own, with one new installation of a model
// (opened from the registry as a user does, or only selected), its editor window,
// and a simulated panel on a pseudo-terminal on request.
#include "windows/RecordingDialogs.h"
#include "link/LinkGlobals.h"
#include "model/SharedState.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "sim/Pty.h"
#include "transfer/TComSet.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QTemporaryDir>

#include <memory>

struct EditorProgram {
    enum Opening { Selected, OpenedFromRegistry };

    QTemporaryDir dir;
    RecordingDialogs boxes;
    std::unique_ptr<TremavoShell> shell;
    std::unique_ptr<sim::PtyPanel> panel;

    explicit EditorProgram(int model = 3, Opening opening = Selected)
    {
        SetProgramFolder(dir.path());
        shell = std::make_unique<TremavoShell>();
        if (!shell->StartDataModule())
            qFatal("the data module did not start");
        shell->DM()->AddDataSet(model);
        if (opening == OpenedFromRegistry)
            shell->Form_Anagrafica()->Button_OkClick();
        else
            shell->DM()->SelectSystem(model);
    }
    ~EditorProgram()
    {
        if (shell->ComSet())
            shell->ComSet()->Timer1.stop();
        SerialPort.reset();
        shell.reset();
        SetProgramFolder(QString());
        TransferBusy = false;
        PanelConnected = false;
    }
    TForm6 &editor() { return *shell->Form6(); }

    // Points the connection core at a simulated panel on a pseudo-terminal, of the
    // installation's model: no question comes between a command and its transfer.
    bool connectPanel()
    {
        panel = std::make_unique<sim::PtyPanel>();
        panel->sim().setModel(shell->DM()->GetSystemType());
        shell->ComSet()->SetLinkChoice(panel->devicePath());
        shell->ComSet()->SetFast(true);
        shell->ComSet()->SetFirstByteDeadline(120);
        shell->ComSet()->ConnectClick();
        return panel->ok() && SerialPort && SerialPort->IsOpen();
    }
    // Runs the transfer's ticks until it ends (or `ticks` have run).
    void tick(int ticks)
    {
        for (int i = 0; i < ticks && shell->ComSet()->TransferRunning(); ++i)
            shell->ComSet()->Timer1Timer();
    }
};
