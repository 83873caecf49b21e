#include "windows/shell/TPW.h"

#include "model/TIni.h"
#include "windows/shell/ShellDialogs.h"
#include "windows/shell/TSplash.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

const char *const TPW::WrongPassword = "Clave erronea";

namespace {

const QString Caption = QStringLiteral("Ovr for (VL-SERIES)");

} // namespace

TPW::TPW(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PW"));
    setFixedSize(300, 150);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 14, 260, 20);
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Password->setGeometry(20, 38, 260, 24);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(20, 70, 260, 22);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(110, 108, 80, 28);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(200, 108, 80, 28);
    connect(OKBtn, &QPushButton::clicked, this, &TPW::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPW::CancelBtnClick);
    FormCreate();
    // The dialog's own centre is about (149, 74) for 300 by 150, so subtracting it turns the
    // screen's centre into the top left corner to move to.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPW::FormCreate()
{
    SettingsFileName = MakeSettingsFileName();
    setWindowTitle(Caption);
    Label1->setText(QStringLiteral("Ingrese contreseña"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancelar"));
    CheckBox1->setText(QStringLiteral("Cambiar contraseña"));
}

void TPW::keyPressEvent(QKeyEvent *event)
{
    // Enter logs in exactly as OK does; Escape cancels.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Returning here keeps QDialog from also clicking the default button, which would run the
        // login a second time.
        OKBtnClick();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own Escape would only hide the dialog and leave the program running without a
        // window.
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TPW::askNewPassword(QString &password)
{
    // Asked twice and masked; an empty one is refused. Cancel keeps the old one.
    for (;;) {
        const auto first = Dialogs().AskPassword(this, Caption, QStringLiteral("Ingrese nueva contraseña"));
        if (!first)
            return false;
        if (first->isEmpty()) {
            Dialogs().Warning(this, QStringLiteral("La contraseña no puede estar vacía"));
            continue;
        }
        const auto second = Dialogs().AskPassword(this, Caption, QStringLiteral("Repita la nueva contraseña"));
        if (!second)
            return false;
        // After a mismatch both prompts come again, so a typing error in the first entry can be
        // put right too.
        if (*first != *second) {
            Dialogs().Warning(this, QStringLiteral("Las contraseñas no coinciden"));
            continue;
        }
        password = *first;
        return true;
    }
}

void TPW::OKBtnClick()
{
    if (m_done)
        return;
    {
        TIni ini(SettingsFilePath());
        switch (ini.ok() ? ini.checkLogin(Password->text()) : TIni::LoginCheck::Unreadable) {
        case TIni::LoginCheck::Accepted: break;
        case TIni::LoginCheck::Refused:
            Dialogs().Message(this, QString::fromUtf8(WrongPassword));
            return;
        case TIni::LoginCheck::Unreadable:
            // Never only "Clave erronea": the user must learn that the file is damaged.
            Dialogs().Warning(this, QString::fromUtf8(TIni::UnreadableLoginMessage) + QStringLiteral(" (")
                                        + (ini.IniFilePath.isEmpty() ? SettingsFilePath() : ini.IniFilePath)
                                        + QStringLiteral(")"));
            return;
        }
        if (CheckBox1->isChecked()) {
            QString fresh;
            if (askNewPassword(fresh)) {
                TIni writer(SettingsFilePath());
                if (!writer.setLogin(fresh))
                    Dialogs().Warning(this, QStringLiteral("No se pudo guardar la nueva contraseña: ")
                                                + writer.errorString());
            }
        }
    }
    m_done = true;
    hide();
    bool started = false;
    {
        WaitBoxScope wait(parentWidget(), nullptr, QStringLiteral("Espere por favor..."));
        started = StartDataModule ? StartDataModule() : false;
    }
    deleteLater();
    // No invisible process is left running when the start failed.
    if (!started)
        Dialogs().EndProgram(1);
}

void TPW::CancelBtnClick()
{
    Dialogs().EndProgram(0);
}

void TPW::closeEvent(QCloseEvent *event)
{
    // Before an accepted login the window's close button counts as Cancel, so the program ends
    // through EndProgram.
    if (m_done) {
        event->accept();
        return;
    }
    event->ignore();
    CancelBtnClick();
}
