#pragma once
// A started program in a folder of its own with no editor open: the data module and
// every window, `installations` new ones in its database (models 1..7 in turn).
#include "model/TDM.h"
#include "model/TIni.h"
#include "support/NewInstallation.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TTypeCentral.h"
#include "windows/shell/TremavoShell.h"
#include "windows/support/RecordingDialogs.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

struct StartedProgram {
    QTemporaryDir dir;
    RecordingDialogs boxes;
    std::unique_ptr<TremavoShell> shell;
    explicit StartedProgram(int installations = 0)
    {
        SetProgramFolder(dir.path());
        shell = std::make_unique<TremavoShell>();
        if (!shell->StartDataModule())
            qFatal("the data module did not start");
        for (int i = 0; i < installations; ++i)
            testsupport::newInstallation(*shell->DM(), i % 7 + 1);
    }
    ~StartedProgram()
    {
        shell.reset();
        SetProgramFolder(QString());
    }
    TForm_Anagrafica &registry() { return *shell->Form_Anagrafica(); }
    // Creates an installation of `model` through the dialog, as a user does.
    void create(int model)
    {
        registry().Button_CreaClick();
        shell->TypeCentral()->ComboBox1->setCurrentIndex(model);
        shell->TypeCentral()->OKBtnClick();
    }
};
