// The relay client against Qt's websocket server in secure mode: an independent
// implementation checks our upgrade request and our framing, and its frames
// check our reading.
#include "sim/SimPanel.h"
#include "support/TestCerts.h"
#include "support/TestRegistry.h"
#include "link/PanelFrame.h"
#include "link/TWebSockets.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <atomic>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;
using sim::Bytes;
using sim::SimPanel;

namespace {

const QString kId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

// Lives on its own thread with its own event loop; answers each text message
// with the simulated panel's reply, in one or two messages.
class QtRelay : public QObject {
public:
    QtRelay(const testsupport::CertAndKey &cert, SimPanel &panel) : m_cert(cert), m_panel(panel) {}

    void start()
    {
        m_server = new QWebSocketServer(QStringLiteral("test relay"), QWebSocketServer::SecureMode, this);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(QSslCertificate(m_cert.certPem, QSsl::Pem));
        ssl.setPrivateKey(QSslKey(m_cert.keyPem, QSsl::Ec, QSsl::Pem));
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
        m_server->setSslConfiguration(ssl);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return;
        port = m_server->serverPort();
        connect(m_server, &QWebSocketServer::sslErrors, this, [this](const QList<QSslError> &errors) {
            for (const auto &e : errors)
                note("ssl: " + e.errorString());
        });
        connect(m_server, &QWebSocketServer::serverError, this, [this](QWebSocketProtocol::CloseCode) {
            note("server: " + m_server->errorString());
        });
        connect(m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *s = m_server->nextPendingConnection()) {
                {
                    std::lock_guard lock(m);
                    origins << s->origin();
                    paths << s->requestUrl().toString();
                }
                connect(s, &QWebSocket::textMessageReceived, this, [this, s](const QString &text) { answer(s, text); });
                connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    void answer(QWebSocket *s, const QString &text)
    {
        const QByteArray envelope = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        {
            std::lock_guard lock(m);
            received << envelope;
        }
        const auto span = std::span(reinterpret_cast<const std::uint8_t *>(envelope.constData()), std::size_t(envelope.size()));
        if (!RelayEnvelopeIntact(span)) {
            note("an envelope that is not intact");
            return;
        }
        const Bytes reply = sim::flatten(m_panel.answer(RelayEnvelopeFrame(span)));
        const auto built = BuildRelayEnvelope(reply);
        const QByteArray out(reinterpret_cast<const char *>(built.data()), qsizetype(built.size()));
        if (split) {
            s->sendTextMessage(QString::fromLatin1(out.left(100).toBase64()));
            s->sendTextMessage(QString::fromLatin1(out.mid(100).toBase64()));
        } else {
            s->sendTextMessage(QString::fromLatin1(out.toBase64()));
        }
        s->flush();
    }

    void note(const QString &text)
    {
        std::lock_guard lock(m);
        problems << text;
    }

    std::atomic<quint16> port{0};
    std::atomic<bool> split{false};
    std::mutex m;
    QStringList origins, paths, problems;
    QList<QByteArray> received;

private:
    testsupport::CertAndKey m_cert;
    SimPanel &m_panel;
    QWebSocketServer *m_server = nullptr;
};

} // namespace

class TstRelayQt : public QObject {
    Q_OBJECT
    testsupport::TestCa ca;
    SimPanel panel;
    QThread thread;
    QtRelay *relay = nullptr;

    std::unique_ptr<TWebSockets> client()
    {
        RelaySettings settings;
        settings.caFile = ca.certFile();
        settings.origin = QStringLiteral("wss://relay.test.example");
        auto c = std::make_unique<TWebSockets>(nullptr, settings);
        c->Host = QStringLiteral("127.0.0.1");
        c->Port = relay->port;
        c->ID = kId;
        c->ConvUserPasswor("1234", "5678");
        return c;
    }

    QByteArray exchange(TWebSockets &c, int part)
    {
        const std::uint8_t zero[] = {0};
        const auto envelope = BuildRelayEnvelope(SimPanel::frame(zero, 1, part));
        if (c.SendCmd(envelope, true) != 1)
            return "not sent";
        std::array<std::uint8_t, 128> reply{};
        const int n = c.ReceiveData(reply, 3000ms);
        return QByteArray(reinterpret_cast<const char *>(reply.data()), n);
    }

    QByteArray expected(int part)
    {
        const Bytes image = panel.statusImage();
        const Bytes f = SimPanel::frame(std::span(image).subspan(std::size_t(part) * 64, 64), 1, part);
        return QByteArray(reinterpret_cast<const char *>(f.data()), qsizetype(f.size()));
    }

private slots:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("Qt has no TLS backend here");
        relay = new QtRelay(ca.issue({"localhost"}, {"127.0.0.1"}), panel);
        relay->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(relay, [this] { relay->start(); }, Qt::BlockingQueuedConnection);
        QVERIFY(relay->port != 0);
    }

    void cleanupTestCase()
    {
        if (relay)
            QMetaObject::invokeMethod(relay, [this] { delete relay; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    void exchangesWithQtServer_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("one message") << false;
        QTest::newRow("two messages") << true;
    }
    void exchangesWithQtServer()
    {
        QFETCH(bool, split);
        relay->split = split;
        auto c = client();
        QCOMPARE(c->Connect(), hsConnected);
        // The first request goes out at once: the client holds it until the upgrade is answered.
        for (int part = 0; part < 3; ++part)
            QCOMPARE(exchange(*c, part), expected(part));
        QVERIFY(c->HandshakeDone());
        c->SendClose();
        QTest::qWait(100);
        c->Disconnect();
        std::lock_guard lock(relay->m);
        QCOMPARE(relay->problems, QStringList());
        QCOMPARE(relay->origins.last(), QStringLiteral("wss://relay.test.example"));
        QVERIFY(relay->paths.last().endsWith("/ws/admin?centralID=" + kId));
    }
};

TREMAVO_TEST(TstRelayQt)
#include "tst_relayqt.moc"
