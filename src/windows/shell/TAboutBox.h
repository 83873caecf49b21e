#pragma once
// The start picture: stands for 1500 ms, then fades out one step a millisecond
// and hands over to the login dialog. It stays the hidden main window for the
// rest of the run.
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;

class TAboutBox : public QWidget {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Comments = nullptr;
    QTimer Timer1; // the fade step, 1 ms
    QTimer Timer2; // the standing time, 1500 ms

    // Runs once, when the picture has faded out (the login dialog is made there).
    std::function<void()> OnFaded;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    int FadeValue() const { return m_fade; }

    // Makes the window see-through to the given degree (255 opaque).
    static void SetTransparentForm(QWidget *window, std::uint8_t value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::int32_t m_fade = 254;
    bool m_faded = false;
};
