#include "windows/shell/TAboutBox.h"

#include "model/Lang.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

namespace {

constexpr int Width = 656;
constexpr int Height = 437;
constexpr int StandMs = 1500;
constexpr int FadeStep = 5;

// Our own start picture: a dark blue field with a shield and the product's name.
QPixmap startPicture()
{
    QPixmap picture(Width, Height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(18, 40, 82));
    sky.setColorAt(1, QColor(6, 14, 32));
    p.fillRect(picture.rect(), sky);
    QPainterPath shield;
    const QPointF top(Width / 2.0, 70);
    shield.moveTo(top);
    // The outline runs clockwise as offsets from the top middle. The last two curves mirror the
    // first two with x negated, so a change on one side needs the same change on the other.
    shield.cubicTo(top + QPointF(70, 25), top + QPointF(95, 15), top + QPointF(95, 15));
    shield.cubicTo(top + QPointF(95, 120), top + QPointF(40, 170), top + QPointF(0, 190));
    shield.cubicTo(top + QPointF(-40, 170), top + QPointF(-95, 120), top + QPointF(-95, 15));
    shield.cubicTo(top + QPointF(-95, 15), top + QPointF(-70, 25), top);
    p.setPen(QPen(QColor(120, 180, 255), 4));
    p.setBrush(QColor(30, 80, 150));
    p.drawPath(shield);
    p.setPen(QPen(QColor(230, 240, 255), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(top + QPointF(-35, 95), top + QPointF(-8, 122));
    p.drawLine(top + QPointF(-8, 122), top + QPointF(40, 62));
    return picture;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int pixelSize, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #e6efff; background: transparent;"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(Width, Height);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(startPicture());
    Image1->setScaledContents(true);
    // The texts are made after Image1, which fills the window: later siblings lie on top of
    // earlier ones.
    ProductName = label(this, "ProductName", QStringLiteral("Tremavo Series"), 30, true);
    ProductName->setGeometry(0, 280, Width, 44);
    Version = label(this, "Version", QString(), 14, false);
    Version->setGeometry(0, 330, Width, 24);
    Comments = label(this, "Comments", QStringLiteral("www.tremavo.example"), 12, false);
    Comments->setGeometry(0, 395, Width, 20);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(StandMs);
    Timer2.start();
    connect(&Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TAboutBox::Timer2Timer);
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as after a restore, and must not start the
    // standing time again.
    if (!event->spontaneous())
        FormShow();
}

void TAboutBox::FormShow()
{
    // Restarts the timer the constructor started, so the full standing time counts from the
    // showing.
    Timer2.start();
    m_fade = 254;
    SetTransparentForm(this, std::uint8_t(m_fade));
    Version->setText(GetVersionString(QCoreApplication::applicationFilePath()));
}

void TAboutBox::Timer2Timer()
{
    Timer1.start();
    Timer2.stop();
}

void TAboutBox::Timer1Timer()
{
    m_fade -= FadeStep;
    // From 254 in steps of 5 the value reaches 4 after 50 ticks and -1 on the 51st, which hides
    // the window. The test comes before the cast below, which would turn -1 into 255, fully
    // opaque.
    if (m_fade <= -1) {
        Timer1.stop();
        hide();
        if (!m_faded) {
            // Set before the call, so anything OnFaded sets off already finds the hand-over done.
            m_faded = true;
            if (OnFaded)
                OnFaded();
        }
        return;
    }
    SetTransparentForm(this, std::uint8_t(m_fade));
}

void TAboutBox::SetTransparentForm(QWidget *window, std::uint8_t value)
{
    if (window)
        window->setWindowOpacity(value / 255.0);
}
