/*
 * Offers the panel model names in a fixed-size dialog and gives control back to the registry
 * through one of two handlers. OK runs the registry's create command, while Cancel puts the
 * registry back according to how many rows the data module holds. Both only hide the dialog, so
 * one object serves repeated openings. Registry is set from outside after construction, and both
 * handlers test it for null.
 */
#include "windows/shell/TTypeCentral.h"

#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "windows/shell/ShellDialogs.h"
#include "windows/shell/TForm_Anagrafica.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TTypeCentral::TTypeCentral(TDM *dm, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_dm(dm)
{
    setObjectName(QStringLiteral("TypeCentral"));
    setModal(false);
    setFixedSize(311, 119);
    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::StyledPanel);
    bevel->setGeometry(8, 8, 295, 65);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 16, 270, 18);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(20, 38, 270, 24);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(140, 82, 75, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(225, 82, 75, 27);
    connect(OKBtn, &QPushButton::clicked, this, &TTypeCentral::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TTypeCentral::CancelBtnClick);
    // Has to come last: it writes to Label1 and ComboBox1, which must exist by then.
    FormCreate(QString());
}

void TTypeCentral::FormCreate(const QString &caption)
{
    setWindowTitle(caption);
    Label1->setText(QStringLiteral("Tipo de central"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    ComboBox1->clear();
    for (const QString &name : PanelModelNames)
        ComboBox1->addItem(name);
    // Qt selects the first item added to an empty combo box, so the selection is cleared after the
    // filling, not before.
    ComboBox1->setCurrentIndex(-1);
}

void TTypeCentral::OKBtnClick()
{
    // Refuses -1 (nothing selected) and also entry 0; index 1 is the first one accepted. The
    // dialog stays open after the message.
    if (ComboBox1->currentIndex() <= 0) {
        Dialogs().Message(this, QStringLiteral("Seleccione el tipo de sistema"));
        return;
    }
    hide();
    if (Registry) {
        Registry->Button_CreaClick();
        Registry->ShowEditor(true);
        Registry->setEnabled(true);
        Registry->EnableCommands(true, true, true);
    }
}

void TTypeCentral::CancelBtnClick()
{
    // A null data module or an inactive table counts as zero rows.
    const int count = m_dm && m_dm->CDSet_Tremavo->isActive() ? m_dm->CDSet_Tremavo->recordCount() : 0;
    if (count < 0)
        return;
    ComboBox1->setCurrentIndex(-1);
    if (Registry) {
        Registry->setEnabled(true);
        // With 0 rows the call is (true, false, false) and the editor is hidden; with 3 rows it is
        // (true, true, true) and the editor is shown.
        Registry->EnableCommands(true, count > 0, count > 0);
        Registry->ShowEditor(count > 0);
    }
    hide();
}

void TTypeCentral::closeEvent(QCloseEvent *event)
{
    // Only OK and Cancel leave the dialog.
    event->ignore();
}

void TTypeCentral::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own Escape handling would hide the dialog without calling CancelBtnClick, leaving
    // the registry disabled.
    if (event->key() == Qt::Key_Escape) {
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
