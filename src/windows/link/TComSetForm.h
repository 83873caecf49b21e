#pragma once
// The connection window: where the user chooses the link to the panel (a serial
// port, or the cloud relay) with its settings, and opens it with OK. The link,
// the exchange and the transfer belong to the connection core (TComSet); this
// window shows and edits its settings and keeps the core in step with every
// change, since an exchange uses the choice as it is at that moment. The relay
// codes it shows are those of the installation the core transfers (its data module).
#include "link/RelayMessageSink.h"
#include "link/RelaySettings.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TComSet;

namespace widgets {
class DataSource;
class DbEdit;
} // namespace widgets

class TComSetForm : public QDialog, public RelayMessageSink {
    Q_OBJECT
public:
    explicit TComSetForm(TComSet &core, QWidget *parent = nullptr);
    ~TComSetForm() override;

    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QGroupBox *GroupBox3 = nullptr; // serial
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *Slow = nullptr;
    QRadioButton *Fast = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QLabel *Label2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QGroupBox *GroupBox4 = nullptr; // relay wait
    QScrollBar *ScrollBar2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *GroupBox2 = nullptr; // relay login
    QLabel *Label4 = nullptr;
    widgets::DbEdit *DBEdit2 = nullptr; // _PswInstallatore
    QLabel *Label3 = nullptr;
    widgets::DbEdit *DBEdit3 = nullptr; // _PswTeleGestione
    QCheckBox *RevealCodes = nullptr;
    QLabel *Label5 = nullptr;
    widgets::DbEdit *DBEdit1 = nullptr; // _Net_IDCode
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Connect = nullptr;
    QPushButton *Button1 = nullptr;

    void FormCreate();
    void ComboBox1Change();
    void ConnectClick();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();
    void Memo1DblClick();
    // Replaces the list's ports: the empty entry, the ports, the relay entry.
    void EnumComPort();

    // The relay host and port as the user set them (the editor's relay boxes):
    // false, with the reason, when the port is not a whole number 1..65535.
    // Unset: the settings file's endpoint.
    std::function<bool(RelaySettings &settings, QString &error)> RelayEndpoint;

    // The serial ports of the machine; the system's list unless a test sets another.
    static std::function<QStringList()> PortLister;
    static QStringList SystemPorts();

    TComSet &Core() const { return m_core; }

    // RelayMessageSink.
    void RelayMessage(const QString &text) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pushSettings();
    TComSet &m_core;
    widgets::DataSource *m_source = nullptr;
    bool m_syncing = false;
};
