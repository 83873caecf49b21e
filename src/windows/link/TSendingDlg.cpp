#include "windows/link/TSendingDlg.h"


#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>

namespace {

constexpr int ClientWidth = 383;
constexpr int ClientHeight = 210;
constexpr int ListHeight = 154;
constexpr int BarHeight = 24;
constexpr int BarGap = 4;

} // namespace

TSendingDlg::TSendingDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SendingDlg"));
    setFixedSize(ClientWidth, ClientHeight);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 0, ClientWidth, ListHeight);

    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    // The part bar starts at 154 + 4 = 158 and ends at 182; the section bar is placed from the
    // bottom edge at 210 - 24 - 4 = 182, so the two touch without overlapping.
    ProgressBar2->setGeometry(BarGap, ListHeight + BarGap, ClientWidth - 2 * BarGap, BarHeight);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(BarGap, ClientHeight - BarHeight - BarGap, ClientWidth - 2 * BarGap, BarHeight);

    FormCreate();
}

void TSendingDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Ovr for (VL-SERIES)"));
}

void TSendingDlg::showEvent(QShowEvent *event)
{
    // Each showing starts with an empty list, so a line added before ShowProgress would be lost.
    ListBox1->clear();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TSendingDlg::closeEvent(QCloseEvent *event)
{
    if (transferBusy())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TSendingDlg::reject()
{
    // Escape closes a dialog without a close event: the same rule holds.
    if (!transferBusy())
        QDialog::reject();
}

void TSendingDlg::ShowProgress()
{
    if (!isVisible())
        show();
}

void TSendingDlg::HideProgress()
{
    // hide() sends no close event, so this works even while TransferBusy is still set.
    hide();
}

void TSendingDlg::AddLine(const QString &line)
{
    ListBox1->addItem(line);
    // Making the newest row current scrolls the list down to it.
    ListBox1->setCurrentRow(ListBox1->count() - 1);
}

void TSendingDlg::SetSectionBar(int maximum, int position)
{
    // The maximum goes first, because QProgressBar ignores a value outside its present range.
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
}

void TSendingDlg::SetPartBar(int maximum, int position)
{
    ProgressBar2->setMaximum(maximum);
    ProgressBar2->setValue(position);
}
