#pragma once
// What a transfer reaches of the editor while no editor window exists: its
// message boxes are real (through the shell's boxes), its actions, status bar and
// repaints have nothing to act on.
#include "link/TransferWindows.h"
#include "windows/shell/ShellDialogs.h"

class BoxTransferWindows : public HeadlessTransferWindows {
public:
    void ShowMessage(const QString &text) override { Dialogs().Message(nullptr, text); }
    void ShowWarning(const QString &text) override { Dialogs().Warning(nullptr, text); }
    bool AskYesNo(const QString &text) override { return Dialogs().AskYesNo(nullptr, text); }
};
