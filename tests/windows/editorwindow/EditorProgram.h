#pragma once
// A started program in a folder of its own, with one new installation of a model
// (opened from the registry as a user does, or only selected), its editor window,
// and a simulated panel on a pseudo-terminal on request.
#include "windows/RecordingDialogs.h"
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
        DM->AddDataSet(model);
        if (opening == OpenedFromRegistry)
            Form_Anagrafica->Button_OkClick();
        else
            DM->SelectSystem(model);
    }
    ~EditorProgram()
    {
        if (ComSet)
            ComSet->Timer1.stop();
        shell.reset();
        SetProgramFolder(QString());
    }
    TForm6 &editor() { return *Form6; }

    // Points the connection core at a simulated panel on a pseudo-terminal, of the
    // installation's model: no question comes between a command and its transfer.
    bool connectPanel()
    {
        panel = std::make_unique<sim::PtyPanel>();
        panel->sim().setModel(DM->GetSystemType());
        ComSet->SetLinkChoice(panel->devicePath());
        ComSet->SetFast(true);
        ComSet->SetFirstByteDeadline(120);
        ComSet->ConnectClick();
        const auto &port = ComSet->Session().SerialPort;
        return panel->ok() && port && port->IsOpen();
    }
    // Runs the transfer's ticks until it ends (or `ticks` have run).
    void tick(int ticks)
    {
        for (int i = 0; i < ticks && ComSet->TransferRunning(); ++i)
            ComSet->Timer1Timer();
    }
};
