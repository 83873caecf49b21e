/*
 * Builds the small non-modal window where a link is chosen and started, and keeps it in step with
 * the TComSet core. The text of ComboBox1 selects the mode: empty for none, the relay text for the
 * relay, anything else for a serial port; the visible groups follow from it. Widget changes reach
 * the core through pushSettings, while the core answers with signals that move the time-out bar or
 * show and hide the window. ConnectClick checks relay input before handing over to the core, and
 * the connector installed in the constructor opens the relay transport.
 */
#include "windows/link/TComSetForm.h"

#include "link/ComSetHost.h"
#include "link/RelayConnect.h"
#include "link/RelaySettings.h"
#include "link/TWebSockets.h"
#include "link/TWebSocketsHandshake.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbEdit.h"
#include "transfer/TComSet.h"
#include "windows/shell/ShellDialogs.h"
#include "windows/shell/TSplash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSerialPortInfo>

#include <algorithm>

// When set, this replaces SystemPorts as the source of the port list in EnumComPort.
std::function<QStringList()> TComSetForm::PortLister;

namespace {

const QString Caption = QStringLiteral("Ovr for (VL-SERIES) ");

QLabel *label(QWidget *parent, const char *name, const QRect &at)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(at);
    return l;
}

} // namespace

// Lists device paths rather than short port names, the same form a user would type into the box.
// Sorting keeps the order steady from one listing to the next.
QStringList TComSetForm::SystemPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports << info.systemLocation();
    ports.sort();
    ports.removeDuplicates();
    return ports;
}

// The core is kept by reference and used again in the destructor, so it must outlive the window.
// Widgets are created first, then connected, and FormCreate comes last because it runs handlers
// that touch nearly all of them.
TComSetForm::TComSetForm(TComSet &core, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , m_core(core)
{
    setObjectName(QStringLiteral("ComSet"));
    setModal(false);
    setFixedSize(304, 311);

    Label1 = label(this, "Label1", QRect(12, 10, 280, 18));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(12, 30, 280, 24);
    // A device path typed in reaches a port the system does not list.
    ComboBox1->setEditable(true);
    // Without this, pressing Enter would add the typed path to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);

    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(12, 62, 280, 150);
    RadioGroup1 = new QGroupBox(GroupBox3);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 8, 264, 44);
    Slow = new QRadioButton(QStringLiteral("slow"), RadioGroup1);
    Slow->setObjectName(QStringLiteral("Slow"));
    Slow->setGeometry(10, 14, 110, 22);
    Slow->setChecked(true);
    Fast = new QRadioButton(QStringLiteral("fast"), RadioGroup1);
    Fast->setObjectName(QStringLiteral("Fast"));
    Fast->setGeometry(140, 14, 110, 22);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, GroupBox3);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(8, 64, 264, 18);
    ScrollBar1->setRange(TimeoutBarMin, TimeoutBarMax);
    ScrollBar1->setSingleStep(10);
    Label2 = label(GroupBox3, "Label2", QRect(8, 88, 200, 18));
    CheckBox1 = new QCheckBox(QStringLiteral("~"), GroupBox3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 114, 120, 22);

    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    // Lies at the same place as GroupBox3, so the two must not be visible together;
    // ComboBox1Change sees to that.
    GroupBox4->setGeometry(12, 62, 280, 56);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, GroupBox4);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2->setGeometry(8, 8, 264, 18);
    // The range comes before the value, since a slider clamps the value to the range it has at
    // that moment.
    ScrollBar2->setRange(RelayIntervalMin, RelayIntervalMax);
    ScrollBar2->setValue(5);
    Label6 = label(GroupBox4, "Label6", QRect(8, 32, 260, 18));

    TDM *dm = m_core.DataModule();
    m_source = new widgets::DataSource(QStringLiteral("DataSource_Tremavo"), dm ? dm->CDSet_Tremavo : nullptr, this);
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(12, 122, 280, 140);
    Label4 = label(GroupBox2, "Label4", QRect(8, 8, 162, 18));
    DBEdit2 = new widgets::DbEdit(QStringLiteral("DBEdit2"), m_source, QStringLiteral("_PswInstallatore"), GroupBox2);
    DBEdit2->setGeometry(172, 6, 98, 22);
    DBEdit2->setHiddenInput(true);
    Label3 = label(GroupBox2, "Label3", QRect(8, 36, 162, 18));
    DBEdit3 = new widgets::DbEdit(QStringLiteral("DBEdit3"), m_source, QStringLiteral("_PswTeleGestione"), GroupBox2);
    DBEdit3->setGeometry(172, 34, 98, 22);
    DBEdit3->setHiddenInput(true);
    RevealCodes = new QCheckBox(QStringLiteral("Mostrar códigos"), GroupBox2);
    RevealCodes->setObjectName(QStringLiteral("RevealCodes"));
    RevealCodes->setGeometry(150, 60, 126, 20);
    Label5 = label(GroupBox2, "Label5", QRect(8, 86, 40, 18));
    DBEdit1 = new widgets::DbEdit(QStringLiteral("DBEdit1"), m_source, QStringLiteral("_Net_IDCode"), GroupBox2);
    DBEdit1->setGeometry(48, 84, 222, 22);
    DBEdit1->setMaxLength(32);
    Memo1 = new QPlainTextEdit(GroupBox2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(8, 110, 264, 26);
    Memo1->hide();
    // Mouse events of a text edit arrive at its viewport, so a filter on Memo1 itself would miss
    // the double click.
    Memo1->viewport()->installEventFilter(this);

    Connect = new QPushButton(QStringLiteral("OK"), this);
    Connect->setObjectName(QStringLiteral("Connect"));
    Connect->setGeometry(120, 274, 80, 28);
    Connect->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("CANC"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(210, 274, 80, 28);

    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    // Fast alone is enough: the two radio buttons exclude each other, so a change either way
    // toggles it.
    connect(Fast, &QRadioButton::toggled, this, [this] { pushSettings(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { pushSettings(); });
    connect(Connect, &QPushButton::clicked, this, &TComSetForm::ConnectClick);
    connect(Button1, &QPushButton::clicked, this, &TComSetForm::Button1Click);
    connect(RevealCodes, &QCheckBox::toggled, this, [this](bool on) {
        DBEdit2->setRevealed(on);
        DBEdit3->setRevealed(on);
    });
    // textEdited fires for typing only, so the setText below does not call this again. The cursor
    // is put back because setText moves it to the end, which would disturb typing in the middle of
    // the code.
    connect(DBEdit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int at = DBEdit1->cursorPosition();
        if (text != text.toUpper()) {
            DBEdit1->setText(text.toUpper());
            DBEdit1->setCursorPosition(at);
        }
    });
    // The core moves the time-out bar after exchanges; it shows and hides the window.
    connect(&m_core, &TComSet::TimeoutBarChanged, this, [this](int ms) {
        if (!m_syncing)
            ScrollBar1->setValue(ms);
    });
    // setVisible raises showEvent or hideEvent, which report back to the core; a widget already in
    // the wanted state raises no further event.
    connect(&m_core, &TComSet::VisibleChanged, this, [this](bool on) { setVisible(on); });

    // Gives the core a way to open a relay without knowing this window. The settings are read anew
    // on each call, so saved changes count at the next connect, and a null result means there is
    // no data module to take the login from. The wait box lives until the lambda returns and so
    // covers the whole of ConnectRelay.
    m_core.SetRelayConnector([this](TComSet &, QString &) -> std::unique_ptr<IRelayTransport> {
        TDM *dm = m_core.DataModule();
        if (!dm)
            return nullptr;
        RelaySettings settings = ReadRelaySettings();
        QString refused;
        if (RelayEndpoint)
            RelayEndpoint(settings, refused); // checked before the connect started
        WaitBoxScope wait(this, this, QStringLiteral("Connectando..."));
        return ConnectRelay(settings, RelayLoginOf(*dm), this);
    });
    FormCreate();
}

TComSetForm::~TComSetForm()
{
    // FormDestroy: the time-out is kept for the next run.
    TIni ini(SettingsFilePath());
    if (ini.ok())
        ini.setTimeout(ScrollBar1->value());
    // The connector captures this window, so leaving it in the core would let a later connect call
    // into a destroyed object.
    m_core.SetRelayConnector({});
}

void TComSetForm::FormCreate()
{
    Label4->setText(QStringLiteral("CODIGO TECNICO"));
    Label3->setText(QStringLiteral("CODIGO ADMINISTRADOR"));
    Label1->setText(QStringLiteral("Conexion"));
    Label5->setText(QStringLiteral("UID:"));
    setWindowTitle(Caption);
    EnumComPort();
    Memo1->clear();
    // The core's own value stands in when the settings file cannot be opened.
    int timeout = m_core.TimeoutBar();
    {
        TIni ini(SettingsFilePath());
        if (ini.ok())
            timeout = ini.Timeout();
    }
    // The stored number may lie outside the bar's range, hence the clamp.
    ScrollBar1->setValue(std::clamp(timeout, TimeoutBarMin, TimeoutBarMax));
    // Called directly because setValue emits nothing when the value is unchanged, and the label
    // would then stay empty. The other two handlers are run for the same reason: their widgets
    // were set before the connections or with signals blocked.
    ScrollBar1Change();
    ScrollBar2Change();
    ComboBox1Change();
}

void TComSetForm::EnumComPort()
{
    // Clearing and refilling would otherwise fire ComboBox1Change for passing texts and push them
    // to the core. The caller has to run that handler itself afterwards, as FormCreate does.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    // The blank first entry stands for no choice; with it selected, all mode groups are hidden and
    // OK merely closes the window.
    ComboBox1->addItem(QString());
    ComboBox1->addItems(PortLister ? PortLister() : SystemPorts());
    ComboBox1->addItem(RelayChoiceText());
    ComboBox1->setCurrentIndex(0);
}

// Sends all settings at once, whichever widget changed, so the core never holds a mix of old and
// new ones after it. The flag keeps signals raised on the way from moving the bar or starting a
// nested push through the scroll bar handlers.
void TComSetForm::pushSettings()
{
    m_syncing = true;
    m_core.SetLinkChoice(ComboBox1->currentText());
    m_core.SetFast(Fast->isChecked());
    m_core.SetAutoTimeout(CheckBox1->isChecked());
    m_core.SetTimeoutBar(ScrollBar1->value());
    m_core.SetRelayInterval(ScrollBar2->value());
    m_syncing = false;
}

void TComSetForm::ComboBox1Change()
{
    const QString choice = ComboBox1->currentText();
    const bool relay = IsRelayChoice(choice);
    // Any other text counts as serial, even a half-typed path, because this runs at each edit of
    // the box.
    const bool serial = !relay && !choice.isEmpty();
    GroupBox2->setVisible(relay);
    GroupBox4->setVisible(relay);
    GroupBox3->setVisible(serial);
    Connect->setEnabled(true);
    pushSettings();
}

void TComSetForm::ConnectClick()
{
    pushSettings();
    const QString choice = ComboBox1->currentText();
    if (choice.isEmpty()) {
        hide();
        return;
    }
    // Stops a second click from starting another connect while this one is under way; each exit
    // below must enable the button again.
    Connect->setEnabled(false);
    if (IsRelayChoice(choice)) {
        // Has to come before the panel ID check, which reads the dataset field and not the text in
        // DBEdit1.
        m_source->updateRecord();
        // A port that is no port: said once, and OK stays usable.
        if (RelayEndpoint) {
            // Only a trial: these settings are dropped, and the connector fills its own when the
            // core calls it.
            RelaySettings probe;
            QString refused;
            if (!RelayEndpoint(probe, refused)) {
                Dialogs().Message(this, refused);
                Connect->setEnabled(true);
                return;
            }
        }
        // Only this message: nothing was tried, so nothing "disconnected".
        if (TDM *dm = m_core.DataModule(); dm && !ws::IsValidPanelId(dm->CDSet_Tremavo_Net_IDCode->asString())) {
            // An open relay is closed first, so an invalid ID does not leave the earlier
            // connection running.
            if (IRelayTransport *relay = m_core.CloudSocket(); relay && relay->IsConnected())
                relay->Disconnect();
            Dialogs().Message(this, QString::fromUtf8(kNoPanelId));
            Connect->setEnabled(true);
            return;
        }
    }
    m_core.ConnectClick();
    Connect->setEnabled(true);
}

void TComSetForm::ScrollBar1Change()
{
    // The label is refreshed even during a push; only the push itself is held back, as it would
    // call itself again.
    Label2->setText(QStringLiteral("TIME OUT:  ") + QString::number(ScrollBar1->value()) + QStringLiteral(" ms"));
    if (!m_syncing)
        pushSettings();
}

void TComSetForm::ScrollBar2Change()
{
    Label6->setText(QStringLiteral("INTERVAL TIME:  ") + QString::number(ScrollBar2->value())
                    + QStringLiteral(" sec."));
    if (!m_syncing)
        pushSettings();
}

void TComSetForm::Button1Click()
{
    // Only hides: the window, its choices and the connector stay in place for the next showing.
    hide();
}

void TComSetForm::Memo1DblClick()
{
    Memo1->clear();
}

bool TComSetForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Memo1DblClick();
        // Consumes the double click, so the text edit does not also select a word.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The core knows whether its window is shown: a transfer without a choice shows it,
// a connect hides it.
void TComSetForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_core.Show();
}

void TComSetForm::hideEvent(QHideEvent *event)
{
    // Closing by the title bar ends here too, so the core learns of it without a separate close
    // handler.
    QDialog::hideEvent(event);
    m_core.Hide();
}

void TComSetForm::RelayMessage(const QString &text)
{
    // Memo1 gathers the messages until a double click clears them, while the dialog shows just the
    // latest.
    Memo1->appendPlainText(text);
    Dialogs().Message(this, text);
}
