// The message words: four 16-byte slots a part, the last part's fourth empty,
// the words' rule on read, and when the list counts as in step.
#include "SectionsRig.h"
#include "support/TestRegistry.h"


using namespace sections;

namespace {

constexpr int Words = 52;

void setWord(Panel &r, int id, const QString &text)
{
    Panel::set(*r.dm.CDSet_Messaggi, id + 1, {{u"_Messaggio", text}});
}

QString word(Panel &r, int id)
{
    return Panel::at(*r.dm.CDSet_Messaggi, id + 1, u"_Messaggio").toString();
}

QByteArray slot(const QByteArray &text)
{
    QByteArray s = text.left(16);
    s.append(QByteArray(16 - s.size(), '\0'));
    return s;
}

} // namespace

class TstMessages : public SectionsTestCase {
    Q_OBJECT
private slots:
    void writeParts_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("part 0: words 0..3") << 0 << slot("W0") + slot("SALA") + slot("W2") + slot("ABCDEFGHIJKLMNOP");
        QTest::newRow("part 46: words 184..186, the fourth slot empty")
            << 46 << slot("W184") + slot("W185") + slot("W186") + slot("");
    }
    void writeParts()
    {
        QFETCH(int, part);
        QFETCH(QByteArray, expected);
        Panel r(3, Over::Relay);
        for (int id : {0, 2, 184, 185, 186})
            setWord(r, id, QStringLiteral("W%1").arg(id));
        setWord(r, 1, QStringLiteral("SALA"));
        setWord(r, 3, QStringLiteral("ABCDEFGHIJKLMNOP"));
        // Whatever order the editor shows, rows go by _ID.
        r.dm.CDSet_Messaggi->setIndexFieldNames(QStringLiteral("_Messaggio"));
        QCOMPARE(TErrorName(r.write(Words, part)), TErrorName(LOGINADMIN));
        QCOMPARE(show(r.sent(Words, part)), show(bytesOf(expected)));
    }

    void saleIsFourBytesAndTwelveZeros()
    {
        Panel r(3, Over::Relay);
        setWord(r, 4, QStringLiteral("SALA"));
        QCOMPARE(TErrorName(r.write(Words, 1)), TErrorName(LOGINADMIN));
        const Bytes b = r.sent(Words, 1);
        QCOMPARE(show(std::span(b).first(16)), QByteArray("53 41 4C 41 00 00 00 00 00 00 00 00 00 00 00 00"));
    }

    void readRunsTheWordRule()
    {
        Panel r(3, Over::Relay);
        Panel::set(*r.dm.CDSet_Ingressi, 3, {{u"_IMsg1", 5}});
        for (int p = 0; p < 47; ++p) {
            QByteArray part;
            for (int k = 0; k < 4; ++k)
                part += slot(4 * p + k == 5 ? QByteArray("PUERTA") : QByteArray("P") + QByteArray::number(4 * p + k));
            r.sim().setBlock(Words, p, bytesOf(part));
        }
        QCOMPARE(TErrorName(r.run(Words, false)), TErrorName(LOGINADMIN));
        QCOMPARE(word(r, 5), QStringLiteral("PUERTA"));
        QCOMPARE(word(r, 0), QStringLiteral("P0"));
        QCOMPARE(word(r, 186), QStringLiteral("P186"));
        QCOMPARE(Panel::at(*r.dm.CDSet_Ingressi, 3, u"_Msg1").toString(), QStringLiteral("PUERTA"));
        QVERIFY(r.session().MessagesSynced);
        QCOMPARE(r.dm.CDSet_Messaggi->indexFieldNames(), QStringLiteral("_ID"));
    }

    // Only the whole list is in step with the panel.
    void syncedOnlyAfterTheLastPart_data()
    {
        QTest::addColumn<bool>("rw");
        QTest::addColumn<int>("failAt"); // -1: no failure
        QTest::addColumn<bool>("synced");
        QTest::newRow("read whole") << false << -1 << true;
        QTest::newRow("read failing at part 30") << false << 30 << false;
        QTest::newRow("read failing at the last part") << false << 46 << false;
        QTest::newRow("write whole") << true << -1 << true;
        QTest::newRow("write failing at part 0") << true << 0 << false;
        QTest::newRow("write failing at the last part") << true << 46 << false;
    }
    void syncedOnlyAfterTheLastPart()
    {
        QFETCH(bool, rw);
        QFETCH(int, failAt);
        QFETCH(bool, synced);
        Panel r(3, Over::Relay);
        const QString before = word(r, 10);
        for (int p = 0; p < 47; ++p) {
            r.sim().setBlock(Words, p, block(QByteArray("X")));
            if (p == failAt) {
                sim::SimFaultPlan plan;
                plan.kind = sim::SimFault::StatusReply;
                plan.status = 0x01;
                r.sim().injectFault(plan);
            }
            const TError e = rw ? r.write(Words, p) : r.read(Words, p);
            QCOMPARE(TErrorName(e), TErrorName(p == failAt ? DATACORRUPT : LOGINADMIN));
            if (p == failAt)
                break;
            QCOMPARE(r.session().MessagesSynced, p == 46);
        }
        QCOMPARE(r.session().MessagesSynced, synced);
        if (!rw && failAt >= 0)
            QCOMPARE(word(r, 10), before);
    }

    // A row beyond the 187 words has no slot: never sent, never read.
    void atMost187Words()
    {
        Panel r(3, Over::Relay);
        ds::DataSet &m = *r.dm.CDSet_Messaggi;
        m.append();
        m.field(u"_ID").setAsInteger(187);
        m.field(u"_Messaggio").setAsString(QStringLiteral("EXTRA"));
        m.post();
        QCOMPARE(m.recordCount(), 188);
        QCOMPARE(TErrorName(r.write(Words, 46)), TErrorName(LOGINADMIN));
        const Bytes last = r.sent(Words, 46);
        QCOMPARE(show(std::span(last).subspan(48)), show(Bytes(16, 0)));
        for (int p = 0; p < 47; ++p)
            r.sim().setBlock(Words, p, Bytes(64, 'Y'));
        QCOMPARE(TErrorName(r.run(Words, false)), TErrorName(LOGINADMIN));
        QCOMPARE(word(r, 186), QString(16, u'Y'));
        QCOMPARE(word(r, 187), QStringLiteral("EXTRA"));
    }

    void theGridStaysOnItsRow()
    {
        Panel r(3, Over::Relay);
        r.dm.CDSet_Messaggi->setRecNo(40);
        QCOMPARE(TErrorName(r.run(Words, true)), TErrorName(LOGINADMIN));
        QCOMPARE(r.dm.CDSet_Messaggi->recNo(), 40);
        QCOMPARE(r.dm.CDSet_Messaggi->disableCount(), 0);
    }
};

TREMAVO_TEST(TstMessages)
#include "tst_messages.moc"
