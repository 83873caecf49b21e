#pragma once
// The frame trace window: every frame sent and received, byte by byte, while it is visible.
#include "link/TraceView.h"

#include <QWidget>

class QListWidget;

class TForm1 : public QWidget, public TraceView {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;

    // Shows the window and appends the line.
    void AddLine(const QString &line) override;
    bool TraceShown() const override { return isVisible(); }
    void ListBox1DblClick();
    // The line as the list shows it: control characters as visible marks.
    static QString Readable(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_follow = true;
};
