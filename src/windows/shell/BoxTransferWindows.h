#pragma once
// What a transfer reaches of the editor while no editor window exists: its
// message boxes are real (through the shell's boxes), its actions, status bar and
// repaints have nothing to act on.
#include "link/TransferWindows.h"
#include "windows/shell/ShellDialogs.h"

class BoxTransferWindows : public TransferWindows {
public:
    void SetActionEnabled(EditorAction, bool) override {}
    bool ActionChecked(EditorAction) const override { return false; }
    void SetActionChecked(EditorAction, bool) override {}
    void SetActionImageIndex(EditorAction, int) override {}
    void SetStatusText(int, const QString &) override {}
    void SetStatusImage(int) override {}
    void RepaintToolBar() override {}
    void RepaintWindow() override {}
    void RepaintAll() override {}
    void PageControlChange() override {}
    void EnableWindow() override {}
    void ShowMessage(const QString &text) override { Dialogs().Message(nullptr, text); }
    void ShowWarning(const QString &text) override { Dialogs().Warning(nullptr, text); }
    bool AskYesNo(const QString &text) override { return Dialogs().AskYesNo(nullptr, text); }
};
