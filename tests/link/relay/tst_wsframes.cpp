// Byte-level coding of the relay session: Base64 blocks, the credential, the
// upgrade request, the client's frames and the reading of the relay's frames.
#include "support/TestRegistry.h"
#include "link/TWebSocketsFrame.h"
#include "link/TWebSocketsHandshake.h"
#include "link/Tiny_base64.h"

#include <QTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

struct ExpectedFrame {
    int opcode;
    bool fin;
    bool masked;
    bool longLength;
    quint64 length;
    QByteArray payload;
};

// Feeds the reader in pieces of `step` bytes (0: all at once) and collects every frame.
QList<ws::Frame> readAll(const QByteArray &input, int step, std::size_t *buffered = nullptr)
{
    ws::FrameReader reader;
    QList<ws::Frame> out;
    const int size = int(input.size());
    const int chunk = step <= 0 ? std::max(size, 1) : step;
    for (int at = 0; at < size; at += chunk) {
        reader.Feed(input.mid(at, chunk));
        while (auto f = reader.Next())
            out.append(*f);
    }
    if (buffered)
        *buffered = reader.Buffered();
    return out;
}

// The envelope of the read request of section 2, part 0.
QByteArray sampleEnvelope()
{
    QByteArray e(263, '\0');
    const QByteArray head = hex("0200ff0063" "0200010002001803");
    e.replace(0, head.size(), head);
    e[260] = char(0x01);
    e[261] = char(0x84);
    e[262] = char(0x03);
    return e;
}

QByteArray serverTextFrame(const QByteArray &payload)
{
    QByteArray f;
    f.append(char(0x81));
    if (payload.size() <= 125) {
        f.append(char(payload.size()));
    } else {
        f.append(char(126));
        f.append(char(payload.size() >> 8));
        f.append(char(payload.size() & 0xFF));
    }
    return f + payload;
}

} // namespace

Q_DECLARE_METATYPE(QList<ExpectedFrame>)

class TstWsFrames : public QObject {
    Q_OBJECT
private slots:
    void base64Encode_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("one byte, two pads") << QByteArray("f") << QByteArray("Zg==");
        QTest::newRow("two bytes, one pad") << QByteArray("fo") << QByteArray("Zm8=");
        QTest::newRow("whole group") << QByteArray("foo") << QByteArray("Zm9v");
        QTest::newRow("two groups") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
        QTest::newRow("every bit set") << hex("ffffff") << QByteArray("////");
        QTest::newRow("high alphabet") << hex("fbefbe") << QByteArray("++++");
        QTest::newRow("zeros") << hex("000000") << QByteArray("AAAA");
    }
    void base64Encode()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(EncodeBase64Block(in), out);
        QCOMPARE(EncodeBase64Block(in).size(), (in.size() + 2) / 3 * 4);
    }

    void base64Decode_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
        QTest::newRow("fewer than four characters") << QByteArray("Zm9") << true << QByteArray();
        QTest::newRow("double pad gives one byte") << QByteArray("Zg==") << true << QByteArray("f");
        QTest::newRow("single pad gives two bytes") << QByteArray("Zm8=") << true << QByteArray("fo");
        QTest::newRow("whole groups") << QByteArray("Zm9vYmFy") << true << QByteArray("foobar");
        QTest::newRow("short tail ignored") << QByteArray("Zm9vYg") << true << QByteArray("foo");
        QTest::newRow("plus and slash") << QByteArray("+/+/") << true << hex("fbffbf");
        QTest::newRow("character outside the alphabet") << QByteArray("Zm9*") << false << QByteArray();
        QTest::newRow("blank") << QByteArray("Zm 9") << false << QByteArray();
        QTest::newRow("line break") << QByteArray("Zm9v\r\nYmFy") << false << QByteArray();
        QTest::newRow("pad in a middle group") << QByteArray("Zg==Zm9v") << false << QByteArray();
        QTest::newRow("pad then data") << QByteArray("Zm=v") << false << QByteArray();
        QTest::newRow("three pads") << QByteArray("Z===") << false << QByteArray();
        QTest::newRow("url alphabet") << QByteArray("-_-_") << false << QByteArray();
        QTest::newRow("high byte") << QByteArray("Zm9\xc3") << false << QByteArray();
        QTest::newRow("relay notice text") << QByteArray("central is null") << false << QByteArray();
    }
    void base64Decode()
    {
        QFETCH(QByteArray, in);
        QFETCH(bool, valid);
        QFETCH(QByteArray, out);
        const auto got = DecodeBase64Block(in);
        QCOMPARE(got.has_value(), valid);
        if (valid)
            QCOMPARE(*got, out);
    }

    void base64RoundTripEveryLength()
    {
        QByteArray data;
        for (int n = 0; n < 300; ++n) {
            const auto back = DecodeBase64Block(EncodeBase64Block(data));
            QVERIFY(back.has_value());
            QCOMPARE(*back, data);
            data.append(char((n * 37 + 11) & 0xFF));
        }
    }

    void credential_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("psw");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("installer and remote codes") << "1234" << "5678" << QByteArray("ADEAMgAzADQAOgA1ADYANwA4AAA=");
        QTest::newRow("both empty") << "" << "" << EncodeBase64Block(hex("003a000000").left(4));
        QTest::newRow("64 characters give nothing") << QString(32, '1') << QString(31, '2') << QByteArray();
        QTest::newRow("more than 64 give nothing") << QString(40, '1') << QString(40, '2') << QByteArray();
        QByteArray raw63;
        raw63.append('\0');
        for (QChar c : QString(31, '1') + ':' + QString(31, '2')) {
            raw63.append(char(c.unicode()));
            raw63.append('\0');
        }
        raw63.append('\0');
        QTest::newRow("63 characters stay on one line") << QString(31, '1') << QString(31, '2') << EncodeBase64Block(raw63);
    }
    void credential()
    {
        QFETCH(QString, user);
        QFETCH(QString, psw);
        QFETCH(QByteArray, expected);
        const auto got = ws::Credential(user, psw);
        QVERIFY(got.has_value());
        QCOMPARE(*got, expected);
        QVERIFY(!got->contains('\r'));
        QVERIFY(!got->contains('\n'));
    }

    void credentialLayout()
    {
        const auto raw = DecodeBase64Block(ws::Credential("ab", "cd").value()).value();
        QCOMPARE(raw, hex("00610062003a00630064" "0000"));
    }

    void credentialRefusesWideCharacters()
    {
        QVERIFY(!ws::Credential(QStringLiteral("12\u20ac4"), "5678").has_value());
        QVERIFY(ws::Credential(QStringLiteral("12\u00e94"), "5678").has_value());
    }

    void websocketKey_data()
    {
        QTest::addColumn<quint32>("random");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("zero") << quint32(0) << QByteArray("MA==");
        QTest::newRow("largest kept") << quint32(2147483646) << EncodeBase64Block(QByteArray("2147483646"));
        QTest::newRow("wraps at 2147483647") << quint32(2147483647) << QByteArray("MA==");
        QTest::newRow("top of 32 bits") << quint32(4294967295u) << QByteArray("MQ==");
        QTest::newRow("some number") << quint32(123456) << EncodeBase64Block(QByteArray("123456"));
    }
    void websocketKey()
    {
        QFETCH(quint32, random);
        QFETCH(QByteArray, key);
        QCOMPARE(ws::WebSocketKey(random), key);
    }

    void panelId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("32 upper and digits") << "0123456789ABCDEF0123456789ABCDEF" << true;
        QTest::newRow("lower case") << "0123456789abcdef0123456789abcdef" << true;
        QTest::newRow("31 characters") << QString(31, 'A') << false;
        QTest::newRow("33 characters") << QString(33, 'A') << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank inside") << (QString(31, 'A') + ' ') << false;
        QTest::newRow("header injection") << (QString(28, 'A') + "\r\nX:") << false;
        QTest::newRow("query characters") << (QString(30, 'A') + "&x") << false;
        QTest::newRow("accented letter") << (QString(31, 'A') + QChar(0xC9)) << false;
    }
    void panelId()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(ws::IsValidPanelId(id), valid);
    }

    void upgradeRequestLineByLine()
    {
        const QByteArray request = ws::UpgradeRequest({"0123456789ABCDEF0123456789ABCDEF", "relay.example.net", "MTIz",
                                                       "wss://relay.example.net", "ADEAMgAzADQAOgA1ADYANwA4AAA="});
        QCOMPARE(request, QByteArray("GET /ws/admin?centralID=0123456789ABCDEF0123456789ABCDEF HTTP/1.1\r\n"
                                     "Pragma: no-cache\r\n"
                                     "Cache-Control: no-cache\r\n"
                                     "Host: relay.example.net\r\n"
                                     "Upgrade: websocket\r\n"
                                     "Connection: Upgrade\r\n"
                                     "Sec-WebSocket-Key: MTIz\r\n"
                                     "Origin: wss://relay.example.net\r\n"
                                     "Sec-WebSocket-Version: 13\r\n"
                                     "Authorization: Basic ADEAMgAzADQAOgA1ADYANwA4AAA=\r\n"
                                     "\r\n"));
    }

    void upgradeRequestWithEmptyCredential()
    {
        const QByteArray request = ws::UpgradeRequest({QString(32, 'A'), "h", "MA==", "wss://h", QByteArray()});
        QVERIFY(request.endsWith("\r\nAuthorization: Basic \r\n\r\n"));
    }

    void controlFrames()
    {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(ws::WBCLOSE.data()), 6), hex("888000000000"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(ws::WBPING.data()), 6), hex("898000000000"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(ws::WBPONG.data()), 6), hex("8a8000000000"));
    }

    void envelopeFrameIs360Bytes()
    {
        const QByteArray text = EncodeBase64Block(sampleEnvelope());
        QCOMPARE(text.size(), 352);
        const std::array<std::uint8_t, 4> mask{0x12, 0x34, 0x56, 0x78};
        const QByteArray frame = ws::EncodeClientFrame(TEXT_OP, text, mask);
        QCOMPARE(frame.size(), 360);
        QCOMPARE(frame.left(8), hex("81fe016012345678"));
        QByteArray unmasked = frame.mid(8);
        for (int i = 0; i < unmasked.size(); ++i)
            unmasked[i] = char(unmasked[i] ^ mask[std::size_t(i % 4)]);
        QCOMPARE(unmasked, text);
    }

    void clientFrameForms_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("empty") << 0 << hex("8180a1b2c3d4");
        QTest::newRow("one byte") << 1 << hex("8181a1b2c3d4");
        QTest::newRow("125, the last short form") << 125 << hex("81fda1b2c3d4");
        QTest::newRow("126, the first 16-bit form") << 126 << hex("81fe007ea1b2c3d4");
        QTest::newRow("1025") << 1025 << hex("81fe0401a1b2c3d4");
        QTest::newRow("65535") << 65535 << hex("81feffffa1b2c3d4");
    }
    void clientFrameForms()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, header);
        QByteArray payload(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            payload[i] = char('A' + i % 26);
        const std::array<std::uint8_t, 4> mask{0xA1, 0xB2, 0xC3, 0xD4};
        const QByteArray frame = ws::EncodeClientFrame(TEXT_OP, payload, mask);
        QCOMPARE(frame.size(), header.size() + size);
        QCOMPARE(frame.left(header.size()), header);
        for (int i = 0; i < size; ++i)
            QCOMPARE(char(frame[header.size() + i] ^ mask[std::size_t(i % 4)]), payload[i]);
    }

    void clientFrameRefusals()
    {
        const std::array<std::uint8_t, 4> mask{1, 2, 3, 4};
        QVERIFY(ws::EncodeClientFrame(TEXT_OP, QByteArray(65536, 'x'), mask).isEmpty());
        const QByteArray payload(10, 'x');
        std::uint8_t out[15];
        QCOMPARE(ws::EncodeClientFrame(TEXT_OP, std::span(reinterpret_cast<const std::uint8_t *>(payload.constData()), 10), mask,
                                       std::span<std::uint8_t>(out, 15)),
                 std::size_t(0));
    }

    void frameReader_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<ExpectedFrame>>("frames");
        QTest::addColumn<int>("buffered");

        QTest::newRow("short text") << hex("8103414243") << QList<ExpectedFrame>{{1, true, false, false, 3, "ABC"}} << 0;
        QTest::newRow("empty text") << hex("8100") << QList<ExpectedFrame>{{1, true, false, false, 0, ""}} << 0;
        const QByteArray long200(200, 'Q');
        QTest::newRow("16-bit length") << (hex("817e00c8") + long200)
                                       << QList<ExpectedFrame>{{1, true, false, false, 200, long200}} << 0;
        QTest::newRow("ping then close") << hex("8900880203e8")
                                         << QList<ExpectedFrame>{{9, true, false, false, 0, ""}, {8, true, false, false, 2, hex("03e8")}}
                                         << 0;
        QTest::newRow("several frames in one read")
            << hex("810141" "810242428a00" "0103434343")
            << QList<ExpectedFrame>{{1, true, false, false, 1, "A"}, {1, true, false, false, 2, "BB"}, {10, true, false, false, 0, ""},
                                    {1, false, false, false, 3, "CCC"}}
            << 0;
        QTest::newRow("masked frame from the server keeps no payload")
            << hex("818311223344" "505152" "8101" "5a")
            << QList<ExpectedFrame>{{1, true, true, false, 3, ""}, {1, true, false, false, 1, "Z"}} << 0;
        QTest::newRow("64-bit length is skipped")
            << (hex("817f0000000000000005") + "HELLO" + hex("810141"))
            << QList<ExpectedFrame>{{1, true, false, true, 5, ""}, {1, true, false, false, 1, "A"}} << 0;
        QTest::newRow("reserved bits flagged") << hex("c10141") << QList<ExpectedFrame>{{1, true, false, false, 1, "A"}} << 0;
        QTest::newRow("truncated header") << hex("81") << QList<ExpectedFrame>{} << 1;
        QTest::newRow("truncated 16-bit length") << hex("817e01") << QList<ExpectedFrame>{} << 3;
        QTest::newRow("truncated payload") << hex("81054142") << QList<ExpectedFrame>{} << 4;
        QTest::newRow("frame and the start of the next") << hex("810141817e")
                                                         << QList<ExpectedFrame>{{1, true, false, false, 1, "A"}} << 2;
    }
    void frameReader()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<ExpectedFrame>, frames);
        QFETCH(int, buffered);
        for (int step : {0, 1, 2, 3, 7}) {
            std::size_t left = 0;
            const QList<ws::Frame> got = readAll(input, step, &left);
            QCOMPARE(got.size(), frames.size());
            for (int i = 0; i < got.size(); ++i) {
                const auto &g = got[i];
                const auto &e = frames[i];
                QCOMPARE(int(g.opcode), e.opcode);
                QCOMPARE(g.fin, e.fin);
                QCOMPARE(g.masked, e.masked);
                QCOMPARE(g.longLength, e.longLength);
                QCOMPARE(quint64(g.length), e.length);
                QCOMPARE(g.payload, e.payload);
            }
            QCOMPARE(int(left), buffered);
        }
        const QList<ws::Frame> reserved = readAll(hex("c10141"), 0);
        QVERIFY(reserved.front().reserved);
    }

    void frameReaderSkipsHugeLengthWithoutKeepingIt()
    {
        ws::FrameReader reader;
        reader.Feed(hex("817f0000000100000000")); // 4 GiB announced
        QVERIFY(reader.Next()->longLength);
        const QByteArray chunk(65536, 'x');
        reader.Feed(chunk);
        QCOMPARE(reader.Buffered(), std::size_t(0));
        QVERIFY(!reader.Next());
    }

    // The two pieces of a split reply: 100 and 163 bytes, 136 and 220 characters.
    void splitReplyPieces()
    {
        const QByteArray envelope = sampleEnvelope();
        const QByteArray first = EncodeBase64Block(envelope.left(100));
        const QByteArray second = EncodeBase64Block(envelope.mid(100));
        QCOMPARE(first.size(), 136);
        QCOMPARE(second.size(), 220);
        const QByteArray stream = serverTextFrame(first) + serverTextFrame(second);
        QCOMPARE(stream.left(4), hex("817e0088"));
        QCOMPARE(stream.mid(4 + 136, 4), hex("817e00dc"));
        for (int step : {0, 1, 5}) {
            ws::Reassembler whole;
            std::optional<QByteArray> message;
            int completions = 0;
            for (const ws::Frame &f : readAll(stream, step)) {
                auto m = whole.Add(DecodeBase64Block(f.payload).value());
                if (m) {
                    message = m;
                    ++completions;
                }
            }
            QCOMPARE(completions, 1);
            QCOMPARE(*message, envelope);
        }
    }

    void reassembly_data()
    {
        QTest::addColumn<QList<int>>("pieces");
        QTest::addColumn<QList<int>>("completed"); // size completed after each piece, -1 none
        QTest::newRow("whole envelope") << QList<int>{263} << QList<int>{263};
        QTest::newRow("100 then 163") << QList<int>{100, 163} << QList<int>{-1, 263};
        QTest::newRow("200 waits") << QList<int>{200} << QList<int>{-1};
        QTest::newRow("oversize ignored") << QList<int>{300} << QList<int>{-1};
        QTest::newRow("oversize keeps a first piece") << QList<int>{100, 300, 163} << QList<int>{-1, -1, 263};
        QTest::newRow("whole drops a first piece") << QList<int>{100, 263, 163} << QList<int>{-1, 263, -1};
        QTest::newRow("two pieces over an envelope are dropped") << QList<int>{200, 200, 263} << QList<int>{-1, -1, 263};
        QTest::newRow("two short pieces") << QList<int>{50, 60} << QList<int>{-1, 110};
        QTest::newRow("empty piece stores nothing") << QList<int>{0, 263} << QList<int>{-1, 263};
    }
    void reassembly()
    {
        QFETCH(QList<int>, pieces);
        QFETCH(QList<int>, completed);
        ws::Reassembler r;
        for (int i = 0; i < pieces.size(); ++i) {
            const auto got = r.Add(QByteArray(pieces[i], char('a' + i)));
            QCOMPARE(got ? int(got->size()) : -1, completed[i]);
        }
    }

    void centralIsNull()
    {
        QVERIFY(ws::IsCentralNull("central is null"));
        QVERIFY(!ws::IsCentralNull("the central is null now"));
        QVERIFY(!ws::IsCentralNull("central is null "));
        QVERIFY(!ws::IsCentralNull("Central is null"));
    }

    void handshake_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("rest");
        const int waiting = int(ws::HandshakeReader::State::Waiting);
        const int accepted = int(ws::HandshakeReader::State::Accepted);
        const int refused = int(ws::HandshakeReader::State::Refused);
        const QByteArray ok = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Accept: x\r\n\r\n";
        QTest::newRow("switching") << ok << accepted << QByteArray();
        QTest::newRow("any case") << QByteArray("http/1.1 101 SWITCHING protocols\r\n\r\n") << accepted << QByteArray();
        QTest::newRow("first frame in the same read") << (ok + hex("810f") + "central is null") << accepted
                                                      << (hex("810f") + "central is null");
        QTest::newRow("forbidden") << QByteArray("HTTP/1.1 403 Forbidden\r\n\r\n") << refused << QByteArray();
        QTest::newRow("other reason text") << QByteArray("HTTP/1.1 101 Switching Protocol\r\n\r\n") << refused << QByteArray();
        QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0 101 Switching Protocols\r\n\r\n") << refused << QByteArray();
        QTest::newRow("incomplete header waits") << ok.left(60) << waiting << QByteArray();
        QTest::newRow("endless header") << (ok.left(34) + QByteArray(20000, 'x')) << refused << QByteArray();
        // The answer's limit, blank line included, whatever the reads.
        const auto header = [&](qsizetype total) {
            const QByteArray head = ok.left(34) + "X-Filler: ";
            return head + QByteArray(total - head.size() - 4, 'x') + "\r\n\r\n";
        };
        const auto limit = qsizetype(ws::HandshakeReader::kMaxAnswer);
        QTest::newRow("blank line ends at the limit") << (header(limit) + hex("8101") + "A") << accepted
                                                      << (hex("8101") + "A");
        QTest::newRow("blank line one past the limit") << (header(limit + 1) + hex("8101") + "A") << refused
                                                       << QByteArray();
        QTest::newRow("blank line far past the limit") << header(20000) << refused << QByteArray();
        QTest::newRow("binary garbage") << hex("8103414243") << refused << QByteArray();
    }
    void handshake()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, state);
        QFETCH(QByteArray, rest);
        for (int step : {0, 1, 13}) {
            ws::HandshakeReader reader;
            const int chunk = step == 0 ? int(answer.size()) : step;
            QByteArray after;
            for (int at = 0; at < answer.size(); at += chunk) {
                reader.Feed(answer.mid(at, chunk));
                if (reader.state() == ws::HandshakeReader::State::Accepted)
                    after += reader.TakeRest();
            }
            QCOMPARE(int(reader.state()), state);
            QCOMPARE(after, rest);
        }
    }
};

TREMAVO_TEST(TstWsFrames)
#include "tst_wsframes.moc"
