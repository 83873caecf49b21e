// The TLS client against a real TLS server on 127.0.0.1 with certificates made here.
#include "support/TestCerts.h"
#include "support/TestRegistry.h"
#include "support/TestRelayTls.h"
#include "platform/tls/TlsClient.h"

#include <QTest>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using testsupport::TestCa;
using testsupport::TestTlsServer;
using testsupport::TlsPeer;

namespace {

// Runs on the server's side and sends back whatever arrives. A true result with an empty buffer is
// a quiet 100 ms slice, so the loop goes on; a false result from readSome or write ends the
// handler, and with it this peer's service.
void echo(TlsPeer &peer)
{
    for (;;) {
        QByteArray got;
        if (!peer.readSome(got, 100ms))
            return;
        if (!got.isEmpty() && !peer.write(got))
            return;
    }
}

// The span only views the array's storage, so the array must outlive the call that uses it. A
// temporary such as sent.mid(at, 333) is fine inside one writeAll call, because it lives to the
// end of the full expression.
std::span<const std::uint8_t> bytes(const QByteArray &a)
{
    return std::span(reinterpret_cast<const std::uint8_t *>(a.constData()), std::size_t(a.size()));
}

// Gathers the answer from as many reads as it takes, since TLS records need not match the writes.
// It can return fewer than n bytes, or more when the last read brings extra, so callers compare
// the whole result and not just its beginning.
QByteArray readExactly(tls::TlsClient &c, qsizetype n)
{
    QByteArray out;
    std::vector<std::uint8_t> buf(65536);
    // Timeouts are counted in total and data does not reset the count: 50 waits of 100 ms allow
    // about 5 seconds of silence. A status other than Data or Timeout ends the loop at once.
    for (int idle = 0; out.size() < n && idle < 50;) {
        const auto r = c.read(buf, 100ms);
        if (r.code() == tls::ReadStatus::Data)
            out.append(reinterpret_cast<const char *>(buf.data()), qsizetype(*r));
        else if (r.code() == tls::ReadStatus::Timeout)
            ++idle;
        else
            break;
    }
    return out;
}

// Finds a port that refuses connections: sin_port stays 0, so bind lets the kernel choose a free
// port, getsockname reads the choice back, and the socket is closed without having listened.
quint16 closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace

// The slots share nothing but ca, which issues the server certificates and whose file the clients
// are given as their trust anchor. Servers and clients are local to a test, so their counters and
// connection states start fresh.
class TstTlsClient : public QObject {
    Q_OBJECT
    TestCa ca;

private slots:
    void connectsAndExchanges_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("by address") << "127.0.0.1";
        QTest::newRow("by name") << "localhost";
    }
    void connectsAndExchanges()
    {
        QFETCH(QString, host);
        // The certificate carries both the DNS name and the IP address, so the two rows pass
        // against the same certificate, each matched by its own kind of entry.
        TestTlsServer server({ca.issue({"localhost"}, {"127.0.0.1"})}, echo);
        tls::TlsClient client;
        QVERIFY2(client.connectTo(host.toStdString(), server.port(), {ca.certFile()}), qPrintable(client.lastError()));
        QVERIFY(client.isOpen());
        QVERIFY(client.protocol() == "TLSv1.3" || client.protocol() == "TLSv1.2");
        const QByteArray hello("hello relay");
        QVERIFY(client.writeAll(bytes(hello)));
        QCOMPARE(readExactly(client, hello.size()), hello);
        // Closing comes before the wait on purpose: echo returns only when reading or writing
        // fails, so the handler is not done while the client keeps the connection open.
        client.close();
        QVERIFY(!client.isOpen());
        QVERIFY(server.waitFor([](int, int, int done) { return done == 1; }));
    }

    // The rows read dns, ips, host, trust, days, version, reason. The days value is -1 for the
    // expired certificate and 2 elsewhere; version is 0 except in the TLS 1.1 row. The reason also
    // decides the error code expected later.
    void refusedWithItsReason_data()
    {
        QTest::addColumn<QStringList>("dns");
        QTest::addColumn<QStringList>("ips");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("trust"); // 0 the test CA file, 1 another CA's file, 2 the system's store
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("reason");
        QTest::newRow("certificate for another name") << QStringList{"relay.other.example"} << QStringList{} << "localhost" << 0 << 2 << 0
                                                      << "certificate verify failed: hostname mismatch";
        QTest::newRow("certificate for another address") << QStringList{} << QStringList{"127.0.0.2"} << "127.0.0.1" << 0 << 2 << 0
                                                         << "certificate verify failed: IP address mismatch";
        QTest::newRow("name only, reached by address") << QStringList{"localhost"} << QStringList{} << "127.0.0.1" << 0 << 2 << 0
                                                       << "certificate verify failed: IP address mismatch";
        // Read as a glob, local* would cover localhost. The row demands that a wildcard standing
        // for just part of a label is refused.
        QTest::newRow("partial wildcard") << QStringList{"local*"} << QStringList{} << "localhost" << 0 << 2 << 0
                                          << "certificate verify failed: hostname mismatch";
        QTest::newRow("untrusted issuer") << QStringList{"localhost"} << QStringList{"127.0.0.1"} << "localhost" << 1 << 2 << 0
                                          << "certificate verify failed: unable to get local issuer certificate";
        QTest::newRow("not in the system's store") << QStringList{"localhost"} << QStringList{"127.0.0.1"} << "localhost" << 2 << 2 << 0
                                                   << "certificate verify failed: unable to get local issuer certificate";
        QTest::newRow("expired") << QStringList{"localhost"} << QStringList{"127.0.0.1"} << "localhost" << 0 << -1 << 0
                                 << "certificate verify failed: certificate has expired";
        // This refusal comes before any certificate is judged, so the reason lacks the verify
        // prefix and the expected code is Handshake.
        QTest::newRow("TLS 1.1 only") << QStringList{"localhost"} << QStringList{"127.0.0.1"} << "localhost" << 0 << 2 << TLS1_1_VERSION
                                      << "protocol version";
    }
    void refusedWithItsReason()
    {
        QFETCH(QStringList, dns);
        QFETCH(QStringList, ips);
        QFETCH(QString, host);
        QFETCH(int, trust);
        QFETCH(int, days);
        QFETCH(int, version);
        QFETCH(QString, reason);
        TestCa other(QStringLiteral("Someone Else's CA"));
        TestTlsServer server({ca.issue(dns, ips, days), version}, echo);
        tls::TlsClient client;
        // The server's certificate is signed by ca in every row. With trust 1 the client is handed
        // the file of a CA that did not sign it; with trust 2 the path is empty and the system's
        // store is used.
        const QString caFile = trust == 0 ? ca.certFile() : trust == 1 ? other.certFile() : QString();
        const tls::TlsResult r = client.connectTo(host.toStdString(), server.port(), {caFile});
        QVERIFY(!r);
        QVERIFY2(client.lastError().contains(reason), qPrintable(client.lastError()));
        QCOMPARE(r.message(), client.lastError());
        // The expected code follows from the reason text: "certificate verify failed: hostname
        // mismatch" asks for Verify, while "protocol version" asks for Handshake.
        QCOMPARE(r.code(), reason.startsWith("certificate verify failed") ? tls::TlsError::Verify : tls::TlsError::Handshake);
        QVERIFY(!client.isOpen());
        // The server saw the handshake fail too; nothing got through.
        QVERIFY(server.waitFor([](int up, int failed, int) { return up == 0 && failed == 1; }));
    }

    // The TLS 1.1 server above does serve a client that allows TLS 1.1, so the
    // refusal comes from our client's floor, not from a broken server.
    void oldProtocolServerServesAnOldClient()
    {
        TestTlsServer server({ca.issue({"localhost"}, {"127.0.0.1"}), TLS1_1_VERSION}, echo);
        SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
        // Current OpenSSL releases permit TLS 1.1 only at security level 0. Both the level and the
        // cipher list are lowered, or the handshake could fail for a reason that has nothing to do
        // with the server.
        SSL_CTX_set_security_level(ctx, 0);
        SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
        // Only the floor is lowered; the client still offers newer versions, so ending up with TLS
        // 1.1 is the server's doing.
        SSL_CTX_set_min_proto_version(ctx, TLS1_1_VERSION);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(server.port());
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        SSL *ssl = SSL_new(ctx);
        SSL_set_fd(ssl, fd);
        const int rc = SSL_connect(ssl);
        // Results are taken while ssl still exists, and the comparisons wait until everything is
        // released, because a failing QCOMPARE returns at once and would skip the cleanup.
        // SSL_free does not close a descriptor given by SSL_set_fd, hence the separate close.
        const QString version = QString::fromLatin1(SSL_get_version(ssl));
        SSL_free(ssl);
        ::close(fd);
        SSL_CTX_free(ctx);
        QCOMPARE(rc, 1);
        QCOMPARE(version, QStringLiteral("TLSv1.1"));
    }

    // A port of -1 asks the test to start a server and use its port. The rows with 443 carry a
    // valid port so that the host is the thing refused.
    void otherFailures_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nobody listening") << "127.0.0.1" << int(closedPort()) << QString() << "Connection refused";
        QTest::newRow("port 0") << "127.0.0.1" << 0 << QString() << "invalid port";
        QTest::newRow("host with a blank") << "relay host" << 443 << QString() << "invalid host name";
        QTest::newRow("host with a line break") << "relay\r\nX: y" << 443 << QString() << "invalid host name";
        // The top-level domain "invalid" is reserved and does not resolve in public DNS, so the
        // lookup fails whatever network the test runs on.
        QTest::newRow("unknown name") << "no-such-host.invalid" << 443 << QString() << "host not found";
        QTest::newRow("missing CA file") << "127.0.0.1" << -1 << "/nonexistent/ca.pem" << "cannot read the CA file";
    }
    void otherFailures()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, caFile);
        QFETCH(QString, reason);
        // Held outside the if so that a started server lives until the connection attempt is over;
        // for the other rows it stays null.
        std::unique_ptr<TestTlsServer> server;
        // The replacement must come before the cast to uint16_t below, which would turn -1 into
        // port 65535.
        if (port < 0) {
            server = std::make_unique<TestTlsServer>(testsupport::TlsServerOptions{ca.issue({}, {"127.0.0.1"})}, echo);
            port = server->port();
        }
        tls::TlsClient client;
        QVERIFY(!client.connectTo(host.toStdString(), std::uint16_t(port), {caFile, 2000ms}));
        QVERIFY2(client.lastError().contains(reason), qPrintable(client.lastError()));
    }

    void handshakeTimesOut()
    {
        // A TCP listener that never speaks TLS.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(fd, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
        tls::TlsClient client;
        // The kernel completes the TCP connection from the listen backlog although nobody calls
        // accept. The connect step therefore succeeds, and the 300 ms run out while the client
        // waits for the server's part of the handshake.
        QVERIFY(!client.connectTo("127.0.0.1", ntohs(addr.sin_port), {ca.certFile(), 300ms}));
        QVERIFY2(client.lastError().contains("timed out"), qPrintable(client.lastError()));
        ::close(fd);
    }

    // Takes one connection through Timeout, Interrupted and Closed in that order; Closed has to be
    // last because it ends the connection.
    void readStates()
    {
        // Atomic because the test thread sets it while the server's handler polls it, and declared
        // before the server so that it outlives the object whose handler refers to it.
        std::atomic<bool> drop{false};
        TestTlsServer server({ca.issue({}, {"127.0.0.1"})}, [&](TlsPeer &peer) {
            // The short 20 ms reads let the handler notice drop soon after it is set.
            while (!drop && !peer.stopping()) {
                QByteArray got;
                if (!peer.readSome(got, 20ms))
                    return;
            }
            peer.dropAbruptly();
        });
        tls::TlsClient client;
        QVERIFY(client.connectTo("127.0.0.1", server.port(), {ca.certFile()}));
        std::vector<std::uint8_t> buf(64);
        QCOMPARE(client.read(buf, 50ms).code(), tls::ReadStatus::Timeout);
        // No read is running yet, so the next line passes only if a wake is remembered until a
        // read picks it up; a lost one would end in Timeout after 5 seconds.
        client.wakeReader();
        QCOMPARE(client.read(buf, 5s).code(), tls::ReadStatus::Interrupted);
        // A wake from another thread ends a long wait at once.
        std::thread waker([&] {
            std::this_thread::sleep_for(50ms);
            client.wakeReader();
        });
        const auto t0 = std::chrono::steady_clock::now();
        QCOMPARE(client.read(buf, 10s).code(), tls::ReadStatus::Interrupted);
        waker.join();
        // The waker fires after about 50 ms. The 5 second limit leaves room for a slow machine and
        // still lies well below the 10 second timeout.
        QVERIFY(std::chrono::steady_clock::now() - t0 < 5s);
        // The handler leaves its loop and drops the connection. The reader must report this as
        // Closed, the same status as when a handler simply returns.
        drop = true;
        QCOMPARE(client.read(buf, 5s).code(), tls::ReadStatus::Closed);
    }

    void peerCloseIsClosed()
    {
        // The handler returns right after writing, so the three bytes and the end of the
        // connection may arrive together; the data must come out before Closed does.
        TestTlsServer server({ca.issue({}, {"127.0.0.1"})}, [](TlsPeer &peer) { peer.write("bye"); });
        tls::TlsClient client;
        QVERIFY(client.connectTo("127.0.0.1", server.port(), {ca.certFile()}));
        QCOMPARE(readExactly(client, 3), QByteArray("bye"));
        std::vector<std::uint8_t> buf(64);
        QCOMPARE(client.read(buf, 5s).code(), tls::ReadStatus::Closed);
    }

    // One thread reads while another writes: everything written comes back intact.
    void concurrentReadAndWrite()
    {
        TestTlsServer server({ca.issue({}, {"127.0.0.1"})}, echo);
        tls::TlsClient client;
        QVERIFY(client.connectTo("127.0.0.1", server.port(), {ca.certFile()}));
        // Makes 400 blocks of 508 bytes, 203200 in all. Each block begins with its number, so
        // lost, repeated or swapped pieces show: block 27 is "00000027" followed by 500 times "b".
        QByteArray sent;
        for (int i = 0; i < 400; ++i)
            sent += QByteArray::number(i).rightJustified(8, '0') + QByteArray(500, char('a' + i % 26));
        QByteArray received;
        // The reader fills received on its own thread, so the main thread may look at it only
        // after the join. Writing in pieces of 333 bytes makes 611 writes that do not line up with
        // the blocks, the last one of 70 bytes.
        std::thread reader([&] { received = readExactly(client, sent.size()); });
        for (qsizetype at = 0; at < sent.size(); at += 333)
            QVERIFY(client.writeAll(bytes(sent.mid(at, 333))));
        reader.join();
        QCOMPARE(received.size(), sent.size());
        QVERIFY(received == sent);
    }

    void writeGivesUpOnAPeerThatDoesNotRead()
    {
        // The handler keeps the connection open but never reads, so what the client sends piles up
        // in the socket buffers.
        TestTlsServer server({ca.issue({}, {"127.0.0.1"})}, [](TlsPeer &peer) {
            while (!peer.stopping())
                std::this_thread::sleep_for(10ms);
        });
        tls::TlsClient client;
        tls::ClientOptions options{ca.certFile()};
        options.writeTimeout = 200ms;
        QVERIFY(client.connectTo("127.0.0.1", server.port(), options));
        // 64 MiB is far more than the socket buffers hold, so the write has to stall and run into
        // the 200 ms limit. A small message would fit in the buffers and succeed.
        const QByteArray big(64 * 1024 * 1024, 'x');
        QVERIFY(!client.writeAll(bytes(big)));
        QVERIFY2(client.lastError().contains("timed out"), qPrintable(client.lastError()));
    }

    void validHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("valid");
        QTest::newRow("name") << "relay.example.net" << true;
        QTest::newRow("single label") << "localhost" << true;
        QTest::newRow("hyphen inside") << "my-relay.example" << true;
        QTest::newRow("IPv4") << "127.0.0.1" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading hyphen") << "-relay.example" << false;
        QTest::newRow("trailing hyphen label") << "relay-.example" << false;
        QTest::newRow("empty label") << "relay..example" << false;
        QTest::newRow("trailing dot") << "relay.example." << false;
        // A DNS label may have at most 63 characters, so 64 is the first length to be refused.
        QTest::newRow("label of 64") << (QString(64, 'a') + ".example") << false;
        QTest::newRow("underscore") << "re_lay.example" << false;
        QTest::newRow("port inside") << "relay.example:443" << false;
        // Each character here is legal in a host name, so the text must be judged as an address,
        // where 256 exceeds the largest octet, 255.
        QTest::newRow("bad address") << "127.0.0.256" << false;
        QTest::newRow("short address") << "127.1" << false;
        QTest::newRow("line break") << "relay\r\n" << false;
        QTest::newRow("address, a zero byte, more") << (QStringLiteral("127.0.0.1") + QChar(0) + QStringLiteral("\x02/x")) << false;
        QTest::newRow("name, a zero byte, more") << (QStringLiteral("relay.example") + QChar(0) + QStringLiteral("x")) << false;
        QTest::newRow("path") << "relay.example/ws" << false;
        // Each label has the permitted 63 characters, so only the total can refuse it: 4 * 63 plus
        // 3 dots is 255, and a written host name may have 253.
        QTest::newRow("too long") << (QString(63, 'a') + '.' + QString(63, 'b') + '.' + QString(63, 'c') + '.' + QString(63, 'd')) << false;
    }
    void validHosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, valid);
        QCOMPARE(tls::TlsClient::isValidHost(host.toStdString()), valid);
    }
};

TREMAVO_TEST(TstTlsClient)
#include "tst_tlsclient.moc"
