#pragma once
// What the relay tests share: a valid panel identifier, waiting for the test relay's
// first request, and the credential a request carried.
#include "support/TestRelay.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace rfix {

inline const QString kId = QStringLiteral("0123456789ABCDEF0123456789abcdef");

inline bool waitForRequest(const testsupport::TestRelay &relay)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (relay.requests().isEmpty()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// "user:psw" from the Authorization header as the relay received it.
inline QString credentialOf(const QByteArray &request)
{
    const QByteArray marker = "\r\nAuthorization: Basic ";
    const qsizetype at = request.indexOf(marker);
    if (at < 0)
        return QStringLiteral("<none>");
    const QByteArray b64 = request.mid(at + marker.size()).split('\r').first();
    QString text;
    for (char c : QByteArray::fromBase64(b64))
        if (c != 0)
            text += QLatin1Char(c);
    return text;
}

} // namespace rfix
