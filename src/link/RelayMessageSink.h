#pragma once
// Where the relay client's messages to the user go (the connection failed, the
// relay refused the session, the panel is offline, the session expired).
// RelayMessage is always called on the user-interface thread.
#include <QString>

class RelayMessageSink {
public:
    virtual ~RelayMessageSink() = default;
    virtual void RelayMessage(const QString &text) = 0;
};
