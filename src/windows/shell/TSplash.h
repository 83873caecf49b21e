#pragma once
// The wait box: a small borderless window asking the user to wait, shown around
// long operations. At most one is open at a time.
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

class TSplash : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the wait box with the message, owned by `owner` and centred on `form`
    // (the main window when null); false when one is already open.
    bool AvvioAttesa(QWidget *owner, QWidget *form, const QString &sMsg);
    // Closes and frees the open one; false when none is open.
    bool FineAttesa(QWidget *form = nullptr);

    // The label of the box this object opened last.
    QLabel *EtichettaAttesa = nullptr;
};

// The open wait box; null when none is open.
QWidget *WaitForm();

// Closes the wait box when it goes out of scope, on every path.
class WaitBoxScope {
public:
    WaitBoxScope(QWidget *owner, QWidget *form, const QString &message);
    ~WaitBoxScope();
    WaitBoxScope(const WaitBoxScope &) = delete;
    WaitBoxScope &operator=(const WaitBoxScope &) = delete;

private:
    TSplash m_splash;
    bool m_opened;
};
