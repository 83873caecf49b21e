#pragma once
// The panel-model dialog: the model a new installation is made for. Modeless;
// the registry window disables itself while it is open.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TDM;
class TForm_Anagrafica;

class TTypeCentral : public QDialog {
    Q_OBJECT
public:
    // Over the data module whose installations the registry lists.
    explicit TTypeCentral(TDM *dm, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The registry whose create command the choice goes to.
    TForm_Anagrafica *Registry = nullptr;

    void FormCreate(const QString &caption);
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TDM *m_dm;
};
