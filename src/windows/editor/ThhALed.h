#pragma once
// A small on/off indicator drawn as a coloured LED picture, blinking while on when
// asked to. The live status frame creates a few hundred of them.
#include "windows/editor/LedPicture.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QTimer;

class ThhALed : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor TrueColor READ TrueColor WRITE SetTrueColor)
    Q_PROPERTY(QColor FalseColor READ FalseColor WRITE SetFalseColor)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBordColor)
    Q_PROPERTY(bool Blink READ Blink WRITE ChangeBlink)
    Q_PROPERTY(bool Bordered READ Bordered WRITE ChangeBorder)
    Q_PROPERTY(bool Value READ Value WRITE ChangeValue)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)

public:
    explicit ThhALed(QWidget *parent = nullptr);
    ~ThhALed() override;

    QColor TrueColor() const { return fTrueColor; }
    QColor FalseColor() const { return fFalseColor; }
    QColor BorderColor() const { return fBordColor; }
    bool Blink() const { return fBlink; }
    bool Bordered() const { return fBordered; }
    bool Value() const { return fValue; }
    int Interval() const { return fInterval; }
    TLEDStyle LEDStyle() const { return fLEDStyle; }
    int Tag() const { return fTag; }
    void SetTag(int tag) { fTag = tag; }

    void SetTrueColor(const QColor &V);
    void SetFalseColor(const QColor &V);
    void SetBordColor(const QColor &V);
    void ChangeBlink(bool V);
    void ChangeBorder(bool V);
    void ChangeValue(bool V);
    void SetInterval(int V);
    void ChangeStyle(TLEDStyle V);

    // Which picture is up: false the true-colour one, true the false-colour one.
    bool ColorTemp() const { return fColorTemp; }
    const QImage &TruePicture() const { return fLedBitmap; }
    const QImage &FalsePicture() const { return fLedBitmapFalse; }
    // The blink timer; null while the LED does not blink.
    QTimer *LedTimer() const { return fLedTimer; }

signals:
    void OnTimer(ThhALed *sender);
    void OnMouseEnter(ThhALed *sender);
    void OnMouseLeave(ThhALed *sender);
    void OnClick(ThhALed *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void CreateLedBitmap();
    void FreeLedBitmap();
    void SetToTrueColor();
    void SetToFalseColor();
    void SetLedTimer();
    void ResetLedTimer();
    void LedTimerTick();
    // Rebuilds the pictures for a new colour without losing the blinking.
    void Recolour(QColor &target, const QColor &V);

    QImage fLedBitmap;
    QImage fLedBitmapFalse;
    QTimer *fLedTimer = nullptr;
    QColor fTrueColor;
    QColor fFalseColor;
    QColor fBordColor;
    bool fBordered = true;
    bool fBlink = true;
    TLEDStyle fLEDStyle = LEDSmall;
    int fInterval = 1000;
    bool fValue = false;
    bool fColorTemp = true;
    int fTag = 0;
};
