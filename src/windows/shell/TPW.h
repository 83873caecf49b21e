#pragma once
// The login dialog: the program's password, and optionally a new one. A correct
// password starts the data module behind the wait box; cancelling ends the program.
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPW : public QDialog {
    Q_OBJECT
public:
    explicit TPW(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QCheckBox *CheckBox1 = nullptr;

    // Creates the data module and the windows; false when that failed (the user has
    // been told why).
    std::function<bool()> StartDataModule;

    void FormCreate();
    void OKBtnClick();
    void CancelBtnClick();

    // "Clave erronea" and the others the dialog shows.
    static const char *const WrongPassword;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool askNewPassword(QString &password);
    bool m_done = false;
};
