#pragma once
// Where the exchange lists its frames: the frame trace window implements it,
// so the transfer core never reaches a widget.
#include <QString>

class TraceView {
public:
    virtual ~TraceView() = default;
    // Lines are written only while the view is shown.
    virtual bool TraceShown() const = 0;
    // Shows the view and appends the line.
    virtual void AddLine(const QString &line) = 0;
};
