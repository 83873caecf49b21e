#include "windows/shell/TSplash.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr QStringView BoxName = u"WaitForm";

constexpr int BoxWidth = 300;
constexpr int BoxHeight = 50;

// A carriage return in a message starts a second line.
QString lines(const QString &message)
{
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void centre(QWidget *box, QWidget *on)
{
    const QRect area = on && on->isVisible() ? on->frameGeometry()
                       : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
}

} // namespace

// The box is a window of its own among the application's: found there, it is never one
// whose owner has already taken it away.
QWidget *WaitForm()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == BoxName)
            return w;
    return nullptr;
}

bool TSplash::AvvioAttesa(QWidget *owner, QWidget *form, const QString &sMsg)
{
    if (WaitForm())
        return false;
    auto *box = new QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    box->setObjectName(BoxName.toString());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setFixedSize(BoxWidth, BoxHeight);
    box->setEnabled(false);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    EtichettaAttesa = new QLabel(lines(sMsg), box);
    EtichettaAttesa->setObjectName(QStringLiteral("EtichettaAttesa"));
    EtichettaAttesa->setAlignment(Qt::AlignCenter);
    QFont font = EtichettaAttesa->font();
    font.setPixelSize(13);
    font.setBold(true);
    EtichettaAttesa->setFont(font);
    layout->addWidget(EtichettaAttesa);
    centre(box, form ? form : QApplication::activeWindow());
    box->show();
    box->repaint();
    return true;
}

bool TSplash::FineAttesa(QWidget *)
{
    QWidget *box = WaitForm();
    if (!box)
        return false;
    box->hide();
    delete box;
    EtichettaAttesa = nullptr;
    return true;
}

// m_splash must stay declared before m_opened, because members are built in that order and this
// initializer already uses it.
WaitBoxScope::WaitBoxScope(QWidget *owner, QWidget *form, const QString &message)
    : m_opened(m_splash.AvvioAttesa(owner, form, message))
{
}

WaitBoxScope::~WaitBoxScope()
{
    if (m_opened)
        m_splash.FineAttesa();
}
