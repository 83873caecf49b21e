#include "windows/shell/TremavoShell.h"

#include "link/RelayTransport.h"
#include "model/TIni.h"
#include "transfer/TComSet.h"
#include "windows/editor/TForm6.h"
#include "windows/link/TComSetForm.h"
#include "windows/link/TForm1.h"
#include "windows/link/TSendingDlg.h"
#include "windows/shell/BoxTransferWindows.h"
#include "windows/shell/ShellDialogs.h"
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TPW.h"
#include "windows/shell/TTypeCentral.h"

#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace {

// The program's icon: a blue shield with the initial.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        QPainterPath shield;
        shield.moveTo(s * 0.5, s * 0.04);
        shield.lineTo(s * 0.92, s * 0.18);
        shield.cubicTo(s * 0.92, s * 0.62, s * 0.72, s * 0.84, s * 0.5, s * 0.96);
        shield.cubicTo(s * 0.28, s * 0.84, s * 0.08, s * 0.62, s * 0.08, s * 0.18);
        shield.closeSubpath();
        p.setBrush(QColor(0x20, 0x50, 0x90));
        p.setPen(QPen(QColor(0x10, 0x28, 0x48), std::max(1.0, s / 24)));
        p.drawPath(shield);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(8, size * 9 / 16));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s * 0.92), Qt::AlignCenter, QStringLiteral("T"));
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

// Filled by the thread that works ahead; read here only after it has ended.
struct TremavoShell::Ahead {
    std::unique_ptr<QThread> thread;
    bool settingsExisted = false;
    bool databaseRead = false; // read, or none named: the windows can be made over it
    std::unique_ptr<TDM> dm;

    ~Ahead()
    {
        if (thread)
            thread->wait();
    }
};

TremavoShell::TremavoShell()
    : m_boxes(std::make_unique<BoxTransferWindows>()),
      m_context(std::make_unique<QObject>())
{
}

TremavoShell::~TremavoShell()
{
    m_ahead.reset();
    // A login dialog still waiting would start a data module that is gone.
    delete PW;
    PW = nullptr;
    dropWindows();
    if (DM == m_dm.get())
        DM = nullptr;
    if (ComSet == m_core.get())
        ComSet = nullptr;
}

void TremavoShell::Start(TAboutBox &about)
{
    AboutBox = &about;
    about.OnFaded = [this] {
        PW = new TPW;
        PW->StartDataModule = [this] { return StartDataModule(); };
        PW->show();
        PW->Password->setFocus();
        // Windows that waited for the end of the fade are made once the dialog is drawn.
        if (m_ahead && !m_ahead->thread->isRunning())
            QTimer::singleShot(0, m_context.get(), [this] { aheadDone(); });
    };
    about.show();
    startAhead();
}

void TremavoShell::startAhead()
{
    m_ahead = std::make_unique<Ahead>();
    Ahead *ahead = m_ahead.get();
    const QString settings = SettingsFilePath();
    ahead->thread.reset(QThread::create([ahead, settings] {
        // Nothing is written here: a missing settings file is made by the login, as always.
        if (!QFileInfo::exists(settings)) {
            PrepareNewSettingsRecord();
            return;
        }
        ahead->settingsExisted = true;
        QString database;
        {
            TIni ini(settings);
            if (!ini.ok())
                return;
            database = ini.PathDatabase();
        }
        ahead->dm = std::make_unique<TDM>();
        if (database.isEmpty() || !QFileInfo(database).isFile())
            ahead->databaseRead = true;
        else
            ahead->databaseRead = bool(ahead->dm->LoadAhead(database));
    }));
    QObject::connect(ahead->thread.get(), &QThread::finished, m_context.get(), [this] { aheadDone(); },
                     Qt::QueuedConnection);
    ahead->thread->start();
}

void TremavoShell::aheadDone()
{
    if (!m_ahead || m_dm)
        return;
    // Not while the picture fades: the login's appearance calls this again.
    if (AboutBox && AboutBox->Timer1.isActive())
        return;
    buildWindowsAhead();
}

// The windows in their order over the rows read ahead, hidden; the data module's
// calls at the login find them made. Only where they would be made just the same
// after the login: the settings file exists (the windows read it) and the database
// named there was read without a fault (a refused file is told of after the login).
void TremavoShell::buildWindowsAhead()
{
    m_ahead->thread->wait();
    if (!m_ahead->settingsExisted || !m_ahead->databaseRead || !m_ahead->dm)
        return;
    takeAhead();
    DM = m_dm.get();
    DM->Windows = this;
    CreateForm_Anagrafica();
    CreateComSet();
    CreateForm1();
    CreateSendingDlg();
    CreateTypeCentral();
    CreateForm6();
    m_order.clear();
    m_windowsMade = true;
}

void TremavoShell::dropWindows()
{
    delete Form_Anagrafica;
    delete ComSetForm;
    delete Form1;
    delete SendingDlg;
    delete TypeCentral;
    delete Form6;
    Form_Anagrafica = nullptr;
    ComSetForm = nullptr;
    Form1 = nullptr;
    SendingDlg = nullptr;
    TypeCentral = nullptr;
    Form6 = nullptr;
    m_windowsMade = false;
    m_order.clear();
    if (ComSet == m_core.get())
        ComSet = nullptr;
    m_core.reset();
}

void TremavoShell::takeAhead()
{
    if (!m_ahead)
        return;
    m_ahead->thread->wait();
    if (!m_dm && m_ahead->dm)
        m_dm = std::move(m_ahead->dm);
    m_ahead.reset();
}

bool TremavoShell::StartDataModule()
{
    {
        // A hand-edited or damaged value is never passed over in silence.
        TIni ini(SettingsFilePath());
        if (!ini.UnreadableSettings().isEmpty())
            Dialogs().Warning(nullptr, QStringLiteral("No se pudieron leer estos valores del archivo de configuración "
                                                      "%1: %2. Se usan sus valores por omisión.")
                                           .arg(ini.IniFilePath, ini.UnreadableSettings().join(QStringLiteral(", "))));
    }
    // What was read ahead is taken (waiting for it when the login came first).
    takeAhead();
    if (!m_dm)
        m_dm = std::make_unique<TDM>();
    DM = m_dm.get();
    DM->Windows = this;
    const TDMResult started = DM->DataModuleCreate();
    if (!started) {
        // The data module has shown why; nothing is left half made, windows made ahead
        // over its tables included.
        if (m_windowsMade)
            dropWindows();
        DM = nullptr;
        m_dm.reset();
        return false;
    }
    return true;
}

std::optional<int> TremavoShell::Shutdown()
{
    if (m_dm) {
        DM->RegDatabase_save();
        if (!DM->DataModuleDestroy())
            return std::nullopt;
    }
    // The connection window stores its time-out as it goes.
    delete ComSetForm;
    return 0;
}

bool TremavoShell::endProgram()
{
    const std::optional<int> code = Shutdown();
    if (code)
        Dialogs().EndProgram(*code);
    return code.has_value();
}

void TremavoShell::ShowMessage(const QString &text)
{
    Dialogs().Message(nullptr, text);
}

void TremavoShell::ShowWarning(const QString &text)
{
    Dialogs().Warning(nullptr, text);
}

void TremavoShell::CreateForm_Anagrafica()
{
    if (m_windowsMade) {
        m_order << Form_Anagrafica->objectName();
        return;
    }
    Form_Anagrafica = new TForm_Anagrafica;
    Form_Anagrafica->ShowDatabasePath = [this](const QString &path) { ShowDatabasePath(path); };
    Form_Anagrafica->ResetConnection = [this] { resetConnection(); };
    Form_Anagrafica->EndProgram = [this] { return endProgram(); };
    m_order << Form_Anagrafica->objectName();
}

void TremavoShell::CreateComSet()
{
    if (m_windowsMade) {
        m_order << ComSetForm->objectName();
        return;
    }
    m_core = std::make_unique<TComSet>();
    ComSet = m_core.get();
    ComSet->SetDataModule(DM);
    ComSet->SetWindows(m_boxes.get());
    ComSetForm = new TComSetForm(*ComSet);
    m_order << ComSetForm->objectName();
}

void TremavoShell::CreateForm1()
{
    if (m_windowsMade) {
        m_order << Form1->objectName();
        return;
    }
    Form1 = new TForm1;
    if (ComSet)
        ComSet->SetTraceWindow(Form1);
    m_order << Form1->objectName();
}

void TremavoShell::CreateSendingDlg()
{
    if (m_windowsMade) {
        m_order << SendingDlg->objectName();
        return;
    }
    SendingDlg = new TSendingDlg;
    if (ComSet)
        ComSet->SetProgress(SendingDlg);
    m_order << SendingDlg->objectName();
}

void TremavoShell::CreateTypeCentral()
{
    if (m_windowsMade) {
        m_order << TypeCentral->objectName();
        return;
    }
    TypeCentral = new TTypeCentral;
    TypeCentral->Registry = Form_Anagrafica;
    m_order << TypeCentral->objectName();
}

void TremavoShell::CreateForm6()
{
    if (m_windowsMade) {
        m_order << Form6->objectName();
        return;
    }
    Form6 = new TForm6(DM, ComSet ? &ComSet->LiveStatus() : nullptr);
    if (ComSet)
        ComSet->SetWindows(Form6);
    Form6->ShowRegistry = [] {
        if (Form_Anagrafica)
            Form_Anagrafica->show();
    };
    Form6->EndProgram = [this] { return endProgram(); };
    if (Form_Anagrafica) {
        Form_Anagrafica->Editor = Form6;
        Form_Anagrafica->AdaptEditor = [this] {
            if (Form6 && m_dm)
                Form6->OpenInstallation(DM->GetSystemType());
        };
        Form_Anagrafica->EditorShown = [] {
            if (Form6)
                Form6->FormResize();
        };
    }
    if (ComSetForm)
        ComSetForm->RelayEndpoint = [](RelaySettings &settings, QString &error) {
            auto *host = Form6 ? Form6->findChild<QLineEdit *>(QStringLiteral("Edit2")) : nullptr;
            auto *port = Form6 ? Form6->findChild<QLineEdit *>(QStringLiteral("Edit3")) : nullptr;
            if (port) {
                bool ok = false;
                const int value = port->text().trimmed().toInt(&ok);
                if (!ok || value < 1 || value > 65535) {
                    error = QStringLiteral("El puerto debe ser un número entre 1 y 65535.");
                    return false;
                }
                settings.port = value;
            }
            if (host && !host->text().trimmed().isEmpty())
                settings.host = host->text().trimmed();
            return true;
        };
    Form6->SetStatusText(7, m_databasePath);
    // The editor gives its icon to the registry, the connection window and the progress dialog too.
    const QIcon icon = programIcon();
    for (QWidget *w : std::initializer_list<QWidget *>{Form6, Form_Anagrafica, ComSetForm, SendingDlg})
        if (w)
            w->setWindowIcon(icon);
    m_order << Form6->objectName();
}

void TremavoShell::SetForm6Visible(bool visible)
{
    if (Form6)
        Form6->setVisible(visible);
}

void TremavoShell::ShowForm_Anagrafica()
{
    if (Form_Anagrafica)
        Form_Anagrafica->show();
}

void TremavoShell::ShowDatabasePath(const QString &path)
{
    m_databasePath = path;
    if (Form6)
        Form6->SetStatusText(7, path);
}

void TremavoShell::resetConnection()
{
    if (!ComSet || !ComSet->CloudSocket())
        return;
    if (ComSet->CloudSocket()->IsConnected())
        ComSet->CloudSocket()->Disconnect();
    if (ComSetForm) {
        ComSetForm->ComboBox1->setCurrentIndex(0);
        ComSetForm->ComboBox1Change();
    }
}
