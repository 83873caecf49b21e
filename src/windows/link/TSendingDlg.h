#pragma once
// The progress dialog: one line per exchanged part, a bar for the parts of the
// current section and one for the sections. It cannot be closed while a
// transfer is busy.
#include "transfer/TransferProgress.h"

#include <QDialog>

class QListWidget;
class QProgressBar;

class TSendingDlg : public QDialog, public TransferProgress {
    Q_OBJECT
public:
    explicit TSendingDlg(QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr; // parts of the current section
    QProgressBar *ProgressBar1 = nullptr; // sections

    // TransferProgress.
    void ShowProgress() override;
    void HideProgress() override;
    void AddLine(const QString &line) override;
    void SetSectionBar(int maximum, int position) override;
    void SetPartBar(int maximum, int position) override;
    void SetTransferFlags(const TransferFlags *flags) override { m_flags = flags; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;   // FormShow
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery

private:
    void FormCreate();
    bool transferBusy() const { return m_flags && m_flags->TransferBusy; }

    const TransferFlags *m_flags = nullptr;
};
