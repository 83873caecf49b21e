/*
 * Draws an indicator from two ready-made pictures, one per colour, and swaps them for on, off and
 * blinking. fValue is the logical state and fColorTemp says which picture is up; while blinking
 * the two part company, since the timer flips only fColorTemp. The timer exists just while the LED
 * is both on and set to blink, which ChangeValue and ChangeBlink keep true between them. A new
 * colour, style or border rebuilds both pictures.
 */
#include "windows/editor/ThhALed.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace ledpicture;

ThhALed::ThhALed(QWidget *parent)
    : QWidget(parent)
    , fTrueColor(Lime)
    , fFalseColor(Silver)
    , fBordColor(palette().color(QPalette::Button))
{
    resize(16, 16);
    CreateLedBitmap();
}

ThhALed::~ThhALed()
{
    ResetLedTimer();
    FreeLedBitmap();
}

// Also sets the widget to the style's size, so a size given by the caller lasts only until the
// next rebuild.
void ThhALed::CreateLedBitmap()
{
    FreeLedBitmap();
    resize(StyleSize(fLEDStyle));
    const QImage base = Picture(fLEDStyle, fBordered);
    // Both regions are taken from the uncoloured picture, so a body coloured like the
    // surroundings is not swallowed by the border fill.
    const auto body = FloodRegion(base, QPoint(base.width() / 2, base.height() / 2));
    const auto surroundings = FloodRegion(base, QPoint(0, 0));
    fLedBitmap = base;
    fLedBitmapFalse = base;
    FillRegion(fLedBitmap, body, fTrueColor);
    FillRegion(fLedBitmapFalse, body, fFalseColor);
    if (!fBordered) {
        FillRegion(fLedBitmap, surroundings, fBordColor);
        FillRegion(fLedBitmapFalse, surroundings, fBordColor);
    }
}

void ThhALed::FreeLedBitmap()
{
    fLedBitmap = QImage();
    fLedBitmapFalse = QImage();
}

void ThhALed::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(rect(), fColorTemp ? fLedBitmapFalse : fLedBitmap);
}

void ThhALed::SetToTrueColor()
{
    fColorTemp = false;
    update();
}

void ThhALed::SetToFalseColor()
{
    fColorTemp = true;
    update();
}

void ThhALed::ChangeValue(bool V)
{
    if (V == fValue)
        return;
    fValue = V;
    if (V) {
        SetToTrueColor();
        if (fBlink)
            SetLedTimer();
    } else {
        ResetLedTimer();
        SetToFalseColor();
    }
}

// A running timer is kept, so its rhythm is not disturbed. A new one starts on the true colour: at
// the default 1000 ms a full cycle takes two seconds, one for each picture.
void ThhALed::SetLedTimer()
{
    if (fLedTimer)
        return;
    fColorTemp = false;
    fLedTimer = new QTimer(this);
    fLedTimer->setInterval(fInterval);
    connect(fLedTimer, &QTimer::timeout, this, &ThhALed::LedTimerTick);
    fLedTimer->start();
}

void ThhALed::ResetLedTimer()
{
    delete fLedTimer;
    fLedTimer = nullptr;
}

void ThhALed::LedTimerTick()
{
    fColorTemp = !fColorTemp;
    repaint();
    emit OnTimer(this);
}

void ThhALed::ChangeBlink(bool V)
{
    if (V == fBlink)
        return;
    // The timer may have left the false picture up on a lit LED, so the one that fits fValue is
    // put back first.
    if (fValue)
        SetToTrueColor();
    else
        SetToFalseColor();
    fBlink = V;
    if (V && fValue)
        SetLedTimer();
    else
        ResetLedTimer();
}

void ThhALed::Recolour(QColor &target, const QColor &V)
{
    if (V == target)
        return;
    // Blinking stops for the rebuild and is then restored, so a lit LED starts again on its true
    // colour with a full interval.
    const bool blink = fBlink;
    if (blink)
        ChangeBlink(false);
    target = V;
    CreateLedBitmap();
    ChangeBlink(blink);
    update();
}

void ThhALed::SetTrueColor(const QColor &V)
{
    Recolour(fTrueColor, V);
}

void ThhALed::SetFalseColor(const QColor &V)
{
    Recolour(fFalseColor, V);
}

void ThhALed::SetBordColor(const QColor &V)
{
    Recolour(fBordColor, V);
}

void ThhALed::ChangeStyle(TLEDStyle V)
{
    if (V == fLEDStyle)
        return;
    fLEDStyle = V;
    CreateLedBitmap();
    update();
}

void ThhALed::ChangeBorder(bool V)
{
    if (V == fBordered)
        return;
    fBordered = V;
    CreateLedBitmap();
    update();
}

void ThhALed::SetInterval(int V)
{
    fInterval = V;
    if (fLedTimer)
        fLedTimer->setInterval(V);
}

void ThhALed::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit OnMouseEnter(this);
}

void ThhALed::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit OnMouseLeave(this);
}

void ThhALed::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the LED and let go outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick(this);
}
