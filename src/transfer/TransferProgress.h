#pragma once
// The progress dialog as a transfer drives it. TSendingDlg implements it.
#include "model/TransferFlags.h"

#include <QString>

class TransferProgress {
public:
    virtual ~TransferProgress() = default;

    // Showing clears the list; showing it while visible changes nothing.
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
    // Adds a line to the list and selects it.
    virtual void AddLine(const QString &line) = 0;
    // ProgressBar1: the sections.
    virtual void SetSectionBar(int maximum, int position) = 0;
    // ProgressBar2: the parts of the current section.
    virtual void SetPartBar(int maximum, int position) = 0;
    // The flags of the core that drives it (null when none does); a busy
    // transfer keeps the dialog open.
    virtual void SetTransferFlags(const TransferFlags *flags) = 0;
};
