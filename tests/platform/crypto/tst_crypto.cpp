// The platform's hashing and random bytes: PBKDF2-HMAC-SHA256 against published
// vectors, the random generator's output, the constant-time comparison.
#include "support/TestRegistry.h"
#include "platform/crypto/Crypto.h"

#include <QTest>

#include <algorithm>
#include <array>

// Known-answer rows pin down the key derivation, while the random bytes can only be tested for
// properties such as differing draws and lengths. Calls that can fail return a result whose ok()
// is checked before its value is used; refusals are told apart by code().
class TstCrypto : public QObject {
    Q_OBJECT
private slots:
    // The length of the expected bytes is also the length asked for. SHA-256 gives 32 bytes a
    // block, so the rows cover one block (32), two whole blocks (64) and a cut second block (40).
    void pbkdf2Sha256_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one iteration") << QByteArray("password") << QByteArray("salt") << 1
                                       << QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("4096 iterations") << QByteArray("password") << QByteArray("salt") << 4096
                                         << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        QTest::newRow("two blocks of output")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        // 40 bytes are one whole block and the first 8 bytes of the second, so the output must be
        // cut and not rounded up to 64.
        QTest::newRow("long password and salt, cut output")
            << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray::fromHex("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
    }
    void pbkdf2Sha256()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        const auto got = crypto::pbkdf2Sha256(password, salt, iterations, int(expected.size()));
        QVERIFY2(got.ok(), qPrintable(got.message()));
        // Compared as hex so that a failure prints readable digits.
        QCOMPARE(got.value().toHex(), expected.toHex());
    }

    // Each row spoils one argument and leaves the other valid, so the refusal can come from that
    // argument alone.
    void pbkdf2RefusesEmptyWork_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("length");
        QTest::newRow("no iterations") << 0 << 32;
        QTest::newRow("negative iterations") << -5 << 32;
        QTest::newRow("no output") << 1 << 0;
    }
    void pbkdf2RefusesEmptyWork()
    {
        QFETCH(int, iterations);
        QFETCH(int, length);
        const auto got = crypto::pbkdf2Sha256("password", "salt", iterations, length);
        QVERIFY(!got.ok());
        QCOMPARE(got.code(), crypto::CryptoError::BadArgument);
        QVERIFY(!got.message().isEmpty());
    }

    void randomBytesFillTheBuffer()
    {
        // Two draws of 32 bytes that are equal, or a draw that leaves a byte untouched
        // in each of eight tries, would mean the buffer is not filled.
        std::array<std::uint8_t, 32> a{}, b{};
        QVERIFY(crypto::randomBytes(a).ok());
        QVERIFY(crypto::randomBytes(b).ok());
        QVERIFY(a != b);
        // A filled byte is 0xA5 by chance once in 256 draws, so a given position misses all eight
        // rounds with a chance of 1 in 2^64. One hit in any round is enough to mark it.
        std::array<bool, 32> changed{};
        for (int round = 0; round < 8; ++round) {
            std::array<std::uint8_t, 32> c;
            c.fill(0xA5);
            QVERIFY(crypto::randomBytes(c).ok());
            for (size_t i = 0; i < c.size(); ++i)
                changed[i] = changed[i] || c[i] != 0xA5;
        }
        QVERIFY(std::all_of(changed.begin(), changed.end(), [](bool x) { return x; }));
        // An empty buffer is a success with nothing to do, not a bad argument.
        QVERIFY(crypto::randomBytes(std::span<std::uint8_t>()).ok());
    }

    void randomBytesOfACount()
    {
        // The qsizetype cast selects the overload that takes a count and returns the bytes, as
        // against the one that fills a span.
        const auto a = crypto::randomBytes(qsizetype(16));
        const auto b = crypto::randomBytes(qsizetype(16));
        QVERIFY(a.ok() && b.ok());
        QCOMPARE(a->size(), qsizetype(16));
        QVERIFY(*a != *b);
        const auto none = crypto::randomBytes(qsizetype(0));
        QVERIFY(none.ok());
        QVERIFY(none->isEmpty());
        // Zero gives an empty array, but a negative count is refused and must not reach an
        // allocation as a size.
        const auto negative = crypto::randomBytes(qsizetype(-1));
        QCOMPARE(negative.code(), crypto::CryptoError::BadArgument);
    }

    void equalConstantTime_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        // The explicit length is needed: without it the array would end at the zero byte and hold
        // two bytes, not four.
        QTest::newRow("same bytes") << QByteArray("\x01\x02\x00\x03", 4) << QByteArray("\x01\x02\x00\x03", 4) << true;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("first byte differs") << QByteArray("xbcd") << QByteArray("abcd") << false;
        QTest::newRow("last byte differs") << QByteArray("abcd") << QByteArray("abce") << false;
        // A comparison that stops at a zero byte would see "ab" on both sides and call these
        // equal.
        QTest::newRow("after a zero byte") << QByteArray("ab\0c", 4) << QByteArray("ab\0d", 4) << false;
        QTest::newRow("one is a prefix") << QByteArray("abc") << QByteArray("abcd") << false;
        QTest::newRow("one is empty") << QByteArray() << QByteArray("a") << false;
    }
    void equalConstantTime()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(crypto::equalConstantTime(a, b), equal);
        // The swapped call puts the shorter array on the other side, so the prefix and empty rows
        // test both orders.
        QCOMPARE(crypto::equalConstantTime(b, a), equal);
    }
};

TREMAVO_TEST(TstCrypto)
#include "tst_crypto.moc"
