#include "windows/shell/TremavoShell.h"

#include "link/RelayTransport.h"
#include "model/ControlNames.h"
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
        // The outline grows with the size but never drops below 1 pixel: 16 / 24 is raised to 1,
        // while 48 gives 2.
        p.setPen(QPen(QColor(0x10, 0x28, 0x48), std::max(1.0, s / 24)));
        p.drawPath(shield);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(8, size * 9 / 16));
        p.setFont(f);
        p.setPen(Qt::white);
        // The text area stops at 92% of the height, which lifts the letter a little, away from the
        // shield's point.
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
    delete m_pw;
    dropWindows();
}

TPW *TremavoShell::PW() const
{
    return m_pw;
}

TForm_Anagrafica *TremavoShell::Form_Anagrafica() const
{
    return m_registry;
}

TComSetForm *TremavoShell::ComSetForm() const
{
    return m_connection;
}

TForm1 *TremavoShell::Form1() const
{
    return m_trace;
}

TSendingDlg *TremavoShell::SendingDlg() const
{
    return m_progress;
}

TTypeCentral *TremavoShell::TypeCentral() const
{
    return m_modelDialog;
}

TForm6 *TremavoShell::Form6() const
{
    return m_editor;
}

void TremavoShell::Start(TAboutBox &about)
{
    m_about = &about;
    about.OnFaded = [this] {
        m_pw = new TPW;
        m_pw->StartDataModule = [this] {
            const bool started = StartDataModule();
            // The dialog has done its part: it goes once the start has ended.
            m_pw = nullptr;
            return started;
        };
        m_pw->show();
        m_pw->Password->setFocus();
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
    if (m_about && m_about->Timer1.isActive())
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
    m_dm->Windows = this;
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
    delete m_registry;
    delete m_connection;
    delete m_trace;
    delete m_progress;
    delete m_modelDialog;
    delete m_editor;
    m_windowsMade = false;
    m_order.clear();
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
    m_dm->Windows = this;
    const TDMResult started = m_dm->DataModuleCreate();
    if (!started) {
        // The data module has shown why; nothing is left half made, windows made ahead
        // over its tables included.
        if (m_windowsMade)
            dropWindows();
        m_dm.reset();
        return false;
    }
    return true;
}

std::optional<int> TremavoShell::Shutdown()
{
    if (m_dm) {
        m_dm->RegDatabase_save();
        if (!m_dm->DataModuleDestroy())
            return std::nullopt;
    }
    // The connection window stores its time-out as it goes.
    delete m_connection;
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
        m_order << m_registry->objectName();
        return;
    }
    m_registry = new TForm_Anagrafica(m_dm.get());
    m_registry->MainForm = m_about;
    m_registry->ShowDatabasePath = [this](const QString &path) { ShowDatabasePath(path); };
    m_registry->ResetConnection = [this] { resetConnection(); };
    m_registry->EndProgram = [this] { return endProgram(); };
    m_order << m_registry->objectName();
}

void TremavoShell::CreateComSet()
{
    if (m_windowsMade) {
        m_order << m_connection->objectName();
        return;
    }
    m_core = std::make_unique<TComSet>();
    m_core->SetDataModule(m_dm.get());
    m_core->SetWindows(m_boxes.get());
    m_connection = new TComSetForm(*m_core);
    m_order << m_connection->objectName();
}

void TremavoShell::CreateForm1()
{
    if (m_windowsMade) {
        m_order << m_trace->objectName();
        return;
    }
    m_trace = new TForm1;
    if (m_core)
        m_core->SetTraceWindow(m_trace);
    m_order << m_trace->objectName();
}

void TremavoShell::CreateSendingDlg()
{
    if (m_windowsMade) {
        m_order << m_progress->objectName();
        return;
    }
    m_progress = new TSendingDlg;
    if (m_core)
        m_core->SetProgress(m_progress);
    m_order << m_progress->objectName();
}

void TremavoShell::CreateTypeCentral()
{
    if (m_windowsMade) {
        m_order << m_modelDialog->objectName();
        return;
    }
    m_modelDialog = new TTypeCentral(m_dm.get());
    m_modelDialog->Registry = m_registry;
    if (m_registry)
        m_registry->TypeCentral = m_modelDialog;
    m_order << m_modelDialog->objectName();
}

void TremavoShell::CreateForm6()
{
    if (m_windowsMade) {
        m_order << m_editor->objectName();
        return;
    }
    m_editor = new TForm6(m_dm.get(), EditorLinks{m_core.get(), m_connection, m_trace});
    if (m_core)
        m_core->SetWindows(m_editor);
    m_editor->ShowRegistry = [this] {
        if (m_registry)
            m_registry->show();
    };
    m_editor->EndProgram = [this] { return endProgram(); };
    if (m_registry) {
        m_registry->Editor = m_editor;
        m_registry->AdaptEditor = [this] {
            if (m_editor && m_dm)
                m_editor->OpenInstallation(m_dm->GetSystemType());
        };
        m_registry->EditorShown = [this] {
            if (m_editor)
                m_editor->FormResize();
        };
    }
    if (m_connection)
        m_connection->RelayEndpoint = [this](RelaySettings &settings, QString &error) {
            auto *host = m_editor ? m_editor->findChild<QLineEdit *>(ctl::RelayHostEdit.toString()) : nullptr;
            auto *port = m_editor ? m_editor->findChild<QLineEdit *>(ctl::RelayPortEdit.toString()) : nullptr;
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
    m_editor->SetStatusText(7, m_databasePath);
    // The editor gives its icon to the registry, the connection window and the progress dialog too.
    const QIcon icon = programIcon();
    for (QWidget *w : std::initializer_list<QWidget *>{m_editor, m_registry, m_connection, m_progress})
        if (w)
            w->setWindowIcon(icon);
    m_order << m_editor->objectName();
}

void TremavoShell::SetForm6Visible(bool visible)
{
    if (m_editor)
        m_editor->setVisible(visible);
}

void TremavoShell::ShowForm_Anagrafica()
{
    if (m_registry)
        m_registry->show();
}

void TremavoShell::ShowDatabasePath(const QString &path)
{
    m_databasePath = path;
    if (m_editor)
        m_editor->SetStatusText(7, path);
}

void TremavoShell::resetConnection()
{
    if (!m_core || !m_core->CloudSocket())
        return;
    if (m_core->CloudSocket()->IsConnected())
        m_core->CloudSocket()->Disconnect();
    if (m_connection) {
        m_connection->ComboBox1->setCurrentIndex(0);
        m_connection->ComboBox1Change();
    }
}
