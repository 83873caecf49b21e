// The section frame around every table section: dispatch, result mapping,
// image parts, write blocks, short replies, and tables restored after errors.
#include "codec/ComSetRig.h"
#include "codec/ScopedSectionBody.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"
#include "codec/SectionCall.h"
#include "link/PanelFrame.h"

#include <QTest>

using namespace rig;
using testsupport::ScopedSectionBody;
using testsupport::ScopedSectionWithoutBody;
using sim::SimFault;
using sim::SimFaultPlan;

// Lets QTest data columns hold TError values, as resultTable adds them and the result tests fetch
// them.
Q_DECLARE_METATYPE(TError)

namespace {

// Marks a row that injects nothing; injectRow tests for it before casting the number to SimFault.
constexpr int NoFault = -1;

// Returns n bytes rising by one from seed and wrapping at 256: counting(64, 240) runs 240 to 255,
// then 0 to 47. Different seeds make blocks that can be told apart after they are copied.
Bytes counting(int n, std::uint8_t seed)
{
    Bytes b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        b[std::size_t(i)] = std::uint8_t(seed + i);
    return b;
}

// What a body saw, for the test to look at afterwards.
struct Seen {
    int calls = 0;
    Bytes reply;
    Bytes image;
    // The -1 defaults mean that no read body ran, which keeps that case apart from a real count or
    // state of 0.
    int replyCount = -1;
    int ingressiDisabled = -1;
    int usciteDisabled = -1;
    int ingressiState = -1;
};
// Global because the recording lambdas capture nothing. A test that runs two rigs has to clear it
// between them if it counts calls for each.
Seen seen;

// Builds a body for the given section that records its call instead of decoding. Ingressi is
// listed as a table the body works on and Uscite as a lookup, so the tests can watch how the frame
// treats both kinds.
codec::SectionBody recordingBody(int code)
{
    codec::SectionBody b;
    b.code = code;
    b.tables = {model::TableId::Ingressi};
    b.lookups = {model::TableId::Uscite};
    b.read = [](codec::SectionCall &c) {
        ++seen.calls;
        // The spans are copied because the test looks at them after LogIn has returned.
        seen.reply.assign(c.reply.begin(), c.reply.end());
        seen.image.assign(c.image.begin(), c.image.end());
        seen.replyCount = c.replyCount;
        seen.ingressiDisabled = c.dm.CDSet_Ingressi->disableCount();
        seen.usciteDisabled = c.dm.CDSet_Uscite->disableCount();
        seen.ingressiState = int(c.dm.CDSet_Ingressi->state());
    };
    b.write = [](codec::SectionCall &c) {
        ++seen.calls;
        // The first zone's name at the start of the block, as the zone sections do.
        c.dm.CDSet_Ingressi->first();
        TextToPanelBytes(c.block, c.dm.CDSet_Ingressi_Nome->asString());
    };
    return b;
}

template <class Rig>
void injectRow(Rig &r)
{
    // Works on either rig, since both offer sim(). The current data row must have the fault and
    // status columns, and the call must come before the LogIn it is meant to disturb.
    QFETCH(int, fault);
    QFETCH(int, status);
    if (fault != NoFault) {
        SimFaultPlan plan;
        plan.kind = SimFault(fault);
        plan.status = std::uint8_t(status);
        r.sim().injectFault(plan);
    }
}

} // namespace

// Each test registers its own body for a section, runs LogIn with section, part and direction
// against a simulated panel, then compares the returned code, what the body saw, the tables and
// the panel's request log. The scoped registrations put the section table back, so tests do not
// affect one another.
class TstCodecFrame : public QObject {
    Q_OBJECT

    void resultTable()
    {
        // Rows shared by the read and write result tests. The function stands outside the private
        // slots, so QTest does not run it as a test.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<TError>("serial");
        QTest::addColumn<TError>("relay");
        QTest::addColumn<bool>("serialDecodes");
        QTest::addColumn<bool>("relayDecodes");
        const int S = int(SimFault::StatusReply);
        QTest::newRow("good reply") << NoFault << 0 << LOGINADMIN << LOGINADMIN << true << true;
        QTest::newRow("silence: retried") << int(SimFault::Silence) << 0 << REPLY << REPLY << false << false;
        // The only row where the two links differ: the serial line gives REPLY, the relay LOGOUT.
        QTest::newRow("bad checksum") << int(SimFault::BadChecksum) << 0 << REPLY << LOGOUT << false << false;
        QTest::newRow("status 00") << S << 0x00 << LOGINADMIN << LOGINADMIN << true << true;
        QTest::newRow("status 01") << S << 0x01 << DATACORRUPT << DATACORRUPT << false << false;
        QTest::newRow("status 80") << S << 0x80 << DATACORRUPT << DATACORRUPT << false << false;
        // Of the nonzero status values listed, only 81 counts as success here, and the body still
        // decodes. The rows are used with sections 9 and 3, so section 1 is not covered.
        QTest::newRow("status 81 outside section 1") << S << 0x81 << LOGINADMIN << LOGINADMIN << true << true;
        QTest::newRow("status 82") << S << 0x82 << DATACORRUPT << DATACORRUPT << false << false;
        QTest::newRow("status 83") << S << 0x83 << DATACORRUPT << DATACORRUPT << false << false;
    }

private slots:
    // QTest calls this before each data row as well as before each test.
    void init() { seen = Seen{}; }

    void nothingIsSentOutsideTheSections_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("rw");
        QTest::newRow("63") << 63 << false;
        QTest::newRow("63 write") << 63 << true;
        QTest::newRow("100") << 100 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("64") << 64 << true;
        QTest::newRow("255") << 255 << false;
    }
    // LogIn gives LOGINADMIN here, the same code as a good exchange, so only the request count
    // shows that nothing went out.
    void nothingIsSentOutsideTheSections()
    {
        QFETCH(int, command);
        QFETCH(bool, rw);
        Serial r;
        QVERIFY(r.ready());
        QCOMPARE(TErrorName(r.com.LogIn(command, 0, rw)), TErrorName(LOGINADMIN));
        // Waits for the panel to go idle before counting, so that a request still on its way
        // through the pseudo-terminal would not be missed.
        QVERIFY(r.panel.waitIdle(2000));
        QCOMPARE(r.sim().requestCount(), 0);
    }

    void sectionWithoutBodyFailsWithoutSending_data()
    {
        QTest::addColumn<bool>("rw");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    // Covers two ways of lacking a body: section 5 has none at all, section 9 has one for reading
    // only. Both must give DATACORRUPT with no request.
    void sectionWithoutBodyFailsWithoutSending()
    {
        QFETCH(bool, rw);
        Serial r;
        QVERIFY(r.ready());
        codec::SectionBody readOnly = recordingBody(9);
        readOnly.write = nullptr;
        ScopedSectionBody body(readOnly);
        ScopedSectionWithoutBody none(5);
        QVERIFY(!codec::HasSectionBody(5, rw));
        QCOMPARE(TErrorName(r.com.LogIn(5, 0, rw)), TErrorName(DATACORRUPT));
        // The question is asked per direction: section 9 answers true for a read and false for a
        // write.
        QCOMPARE(codec::HasSectionBody(9, rw), !rw);
        if (rw)
            QCOMPARE(TErrorName(r.com.LogIn(9, 0, true)), TErrorName(DATACORRUPT));
        QVERIFY(r.panel.waitIdle(2000));
        QCOMPARE(r.sim().requestCount(), 0);
    }

    void readResults_data() { resultTable(); }
    // Runs each row over the serial line and then the relay, each rig in its own scope. The body
    // must run only where the row says the reply decodes, so a refused reply never reaches the
    // tables.
    void readResults()
    {
        QFETCH(TError, serial);
        QFETCH(TError, relay);
        QFETCH(bool, serialDecodes);
        QFETCH(bool, relayDecodes);
        ScopedSectionBody body(recordingBody(9));
        {
            Serial r;
            QVERIFY(r.ready());
            r.sim().setBlock(9, 0, counting(64, 1));
            injectRow(r);
            QCOMPARE(TErrorName(r.com.LogIn(9, 0, false)), TErrorName(serial));
            QCOMPARE(seen.calls, serialDecodes ? 1 : 0);
            QVERIFY(r.panel.waitIdle(2000));
            const auto req = r.sim().requests();
            // One request is expected in every row, the silent one included, and it must match
            // byte for byte the frame built for a read of section 9, part 0.
            QCOMPARE(req.size(), std::size_t(1));
            QCOMPARE(show(req[0].frame), show(BuildPanelFrame(Bytes{0}, 9, 0, false)));
        }
        // init runs once per row, so without this the serial call would be added to the relay's
        // count.
        seen = Seen{};
        {
            Relay r;
            r.sim().setBlock(9, 0, counting(64, 1));
            injectRow(r);
            QCOMPARE(TErrorName(r.com.LogIn(9, 0, false)), TErrorName(relay));
            QCOMPARE(seen.calls, relayDecodes ? 1 : 0);
        }
    }

    void writeResults_data() { resultTable(); }
    // Uses the same rows for a write of section 3, but leaves the decode columns unread: they
    // describe replies, and a write body runs before there is one.
    void writeResults()
    {
        QFETCH(TError, serial);
        QFETCH(TError, relay);
        ScopedSectionBody body(recordingBody(3));
        {
            Serial r;
            QVERIFY(r.ready());
            addNamedRows(*r.dm.CDSet_Ingressi, {QStringLiteral("Puerta")});
            injectRow(r);
            QCOMPARE(TErrorName(r.com.LogIn(3, 0, true)), TErrorName(serial));
            // One call whatever the fault, because the block has to be filled before it can be
            // sent.
            QCOMPARE(seen.calls, 1);
            QVERIFY(r.panel.waitIdle(2000));
            const auto req = r.sim().requests();
            QCOMPARE(req.size(), std::size_t(1));
            // Section 3's block: 64 bytes of "-", the name written over its start.
            Bytes expected(64, '-');
            // The name takes 6 bytes, so the other 58 must still be the filler.
            std::copy_n("Puerta", 6, expected.begin());
            QVERIFY(req[0].write);
            QCOMPARE(show(req[0].data), show(expected));
        }
        {
            Relay r;
            addNamedRows(*r.dm.CDSet_Ingressi, {QStringLiteral("Puerta")});
            injectRow(r);
            QCOMPARE(TErrorName(r.com.LogIn(3, 0, true)), TErrorName(relay));
        }
    }

    void blockLengthAndFillerBySection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("filler");
        QTest::newRow("2: 64 zeros") << 2 << 64 << 0;
        QTest::newRow("9: 64 of '2'") << 9 << 64 << int('2');
        QTest::newRow("13: 34 of '-'") << 13 << 34 << int('-');
        QTest::newRow("14: 51") << 14 << 51 << 0;
        QTest::newRow("16: 17") << 16 << 17 << 0;
        QTest::newRow("20: 8") << 20 << 8 << 0;
        QTest::newRow("22: 4") << 22 << 4 << 0;
        QTest::newRow("23: 32") << 23 << 32 << 0;
        QTest::newRow("27: 64 blanks") << 27 << 64 << int(' ');
        QTest::newRow("28: 36 of '-'") << 28 << 36 << int('-');
        QTest::newRow("31: 13") << 31 << 13 << 0;
        QTest::newRow("32: 64 of '-'") << 32 << 64 << int('-');
        QTest::newRow("47: 56") << 47 << 56 << 0;
    }
    // The write body does nothing, so the data sent is exactly the block the frame prepared. For
    // section 13 that is 34 bytes of '-'.
    void blockLengthAndFillerBySection()
    {
        QFETCH(int, section);
        QFETCH(int, length);
        QFETCH(int, filler);
        codec::SectionBody b;
        b.code = section;
        b.write = [](codec::SectionCall &) {};
        ScopedSectionBody body(b);
        Relay r;
        // Part 1 rather than 0, so the check on the request's part shows that the number was
        // passed on and is not a default.
        QCOMPARE(TErrorName(r.com.LogIn(section, 1, true)), TErrorName(LOGINADMIN));
        const auto req = r.sim().requests();
        QCOMPARE(req.size(), std::size_t(1));
        QCOMPARE(req[0].part, 1);
        QCOMPARE(show(req[0].data), show(Bytes(std::size_t(length), std::uint8_t(filler))));
    }

    // With the link down, LogIn must give LOGOUT without calling the body, and rows, position and
    // disable counts must be as before.
    void sendFaultOnReadChangesNoTable()
    {
        ScopedSectionBody body(recordingBody(9));
        Relay r;
        addNamedRows(*r.dm.CDSet_Ingressi, {QStringLiteral("A"), QStringLiteral("B")});
        // Row 2 is neither a fresh table's start nor an end the frame could reach by chance among
        // more rows; it is simply the position that must come back.
        r.dm.CDSet_Ingressi->setRecNo(2);
        r.link->connected = false;
        QCOMPARE(TErrorName(r.com.LogIn(9, 0, false)), TErrorName(LOGOUT));
        QCOMPARE(seen.calls, 0);
        QCOMPARE(names(*r.dm.CDSet_Ingressi), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(r.dm.CDSet_Ingressi->recNo(), 2);
        QCOMPARE(r.dm.CDSet_Ingressi->disableCount(), 0);
        QCOMPARE(r.dm.CDSet_Uscite->disableCount(), 0);

        // No port object on the serial line is the same fault.
        Serial s;
        QVERIFY(s.ready());
        s.session().SerialPort.reset();
        QCOMPARE(TErrorName(s.com.LogIn(9, 0, false)), TErrorName(LOGOUT));
        QCOMPARE(seen.calls, 0);
    }

    // Parts of a multi-part section are collected in the session's PanelImage, and the body runs
    // once, when the last part arrives.
    void imagePartsAreStoredUntilTheLast()
    {
        ScopedSectionBody body(recordingBody(24)); // 16 parts of 64 bytes
        Serial r;
        QVERIFY(r.ready());
        for (int p = 0; p < 16; ++p)
            r.sim().setBlock(24, p, counting(64, std::uint8_t(p * 16)));
        // Part 3 is read first to show that the place depends on the part number, not on the order
        // of arrival: it lands at byte 192, and part 2's slot before it is still zero.
        QCOMPARE(TErrorName(r.com.LogIn(24, 3, false)), TErrorName(LOGINADMIN));
        QCOMPARE(seen.calls, 0);
        QCOMPARE(show(std::span(r.session().PanelImage).subspan(3 * 64, 64)), show(counting(64, 48)));
        QCOMPARE(show(std::span(r.session().PanelImage).subspan(2 * 64, 64)), show(Bytes(64, 0)));
        // Reads parts 0 to 14, part 3 for the second time, and still the body must not run; only
        // part 15 sets it off.
        for (int p = 0; p < 15; ++p)
            QCOMPARE(TErrorName(r.com.LogIn(24, std::uint8_t(p), false)), TErrorName(LOGINADMIN));
        QCOMPARE(seen.calls, 0);
        QCOMPARE(TErrorName(r.com.LogIn(24, 15, false)), TErrorName(LOGINADMIN));
        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.image.size(), std::size_t(16 * 64));
        for (int p = 0; p < 16; ++p)
            QCOMPARE(show(std::span(seen.image).subspan(std::size_t(p * 64), 64)), show(counting(64, std::uint8_t(p * 16))));
    }

    // Parts of 36 bytes must lie end to end in the image, not 64 apart.
    void codeSectionImageStrideIs36()
    {
        ScopedSectionBody body(recordingBody(28)); // 11 parts of 36 bytes
        Relay r;
        // Each seed continues where the part before stopped, so byte i of the whole image is i
        // modulo 256. Part 10 starts at byte 360 with the value 104; a wrong stride would break
        // the run at part 1.
        for (int p = 0; p < 11; ++p)
            r.sim().setBlock(28, p, counting(36, std::uint8_t(p * 36)));
        for (int p = 0; p < 11; ++p)
            QCOMPARE(TErrorName(r.com.LogIn(28, std::uint8_t(p), false)), TErrorName(LOGINADMIN));
        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.image.size(), std::size_t(11 * 36));
        for (std::size_t i = 0; i < seen.image.size(); ++i)
            QCOMPARE(int(seen.image[i]), int(std::uint8_t(i)));
    }

    // A long reply is followed by a short one from another section. Both bodies record into seen,
    // so what is compared at the end comes from the second call.
    void shortReplyShowsNoLeftovers()
    {
        ScopedSectionBody a(recordingBody(9));
        ScopedSectionBody b(recordingBody(20));
        Relay r;
        r.sim().setBlock(9, 0, counting(64, 0x40));
        r.sim().setBlock(20, 0, Bytes{1, 2, 3, 4, 5, 6, 7, 8});
        QCOMPARE(TErrorName(r.com.LogIn(9, 0, false)), TErrorName(LOGINADMIN));
        QCOMPARE(TErrorName(r.com.LogIn(20, 0, false)), TErrorName(LOGINADMIN));
        // The relay keeps the earlier reply's bytes in ReplyData; the body never sees them.
        QCOMPARE(int(r.session().ReplyData[8]), 0x48);
        QCOMPARE(seen.replyCount, 8);
        // The body is given 128 bytes whatever the reply's length: here 8 from the panel and 120
        // zeros, with replyCount telling how many are real.
        Bytes expected(128, 0);
        std::copy_n(Bytes{1, 2, 3, 4, 5, 6, 7, 8}.begin(), 8, expected.begin());
        QCOMPARE(show(seen.reply), show(expected));
    }

    // Starts with an edit still open on row 2, as if a user were typing when the transfer began.
    void framedTablesAreInBrowseModeAndDisabledDuringTheBody()
    {
        ScopedSectionBody body(recordingBody(9));
        Serial r;
        QVERIFY(r.ready());
        addNamedRows(*r.dm.CDSet_Ingressi, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        r.dm.CDSet_Ingressi->setRecNo(2);
        r.dm.CDSet_Ingressi->edit();
        r.dm.CDSet_Ingressi_Nome->setAsString(QStringLiteral("pending"));
        QCOMPARE(TErrorName(r.com.LogIn(9, 0, false)), TErrorName(LOGINADMIN));
        // The frame has to close the open edit before the body runs, and by posting it: the name
        // "pending" is found in the table afterwards.
        QCOMPARE(seen.ingressiState, int(ds::State::Browse));
        // A count of 1 means disabled exactly once during the body, for the lookup as for the
        // table; both are back at 0 after the call.
        QCOMPARE(seen.ingressiDisabled, 1);
        QCOMPARE(seen.usciteDisabled, 1);
        QCOMPARE(names(*r.dm.CDSet_Ingressi),
                 (QStringList{QStringLiteral("A"), QStringLiteral("pending"), QStringLiteral("C")}));
        QCOMPARE(r.dm.CDSet_Ingressi->disableCount(), 0);
        QCOMPARE(r.dm.CDSet_Uscite->disableCount(), 0);
    }

    void errorInMidReadRestoresRecordNumbers_data()
    {
        QTest::addColumn<bool>("rw");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    // An error thrown inside a body must come out of LogIn as DATACORRUPT, with positions, browse
    // state and disable counts restored. Values already assigned are not rolled back.
    void errorInMidReadRestoresRecordNumbers()
    {
        QFETCH(bool, rw);
        codec::SectionBody b;
        b.code = 10;
        b.tables = {model::TableId::Ingressi, model::TableId::Uscite};
        b.lookups = {model::TableId::Parziali};
        // Renames zones from the reply, one record at a time, and meets an
        // address that is not one at the third.
        auto body = [](codec::SectionCall &c) {
            ds::DataSet &t = *c.dm.CDSet_Ingressi;
            for (int rec = 1; rec <= 4; ++rec) {
                t.setRecNo(rec);
                t.edit();
                c.dm.CDSet_Ingressi_Nome->setAsString(QStringLiteral("Z%1").arg(rec));
                // Throws between the assignment and the post, so record 3 is left in edit with
                // "Z3" set and record 4 is never reached.
                if (rec == 3)
                    StringToIP4Addr(QStringLiteral("10.0.0"));
                t.post();
            }
            c.dm.CDSet_Uscite->last();
        };
        b.read = body;
        b.write = body;
        ScopedSectionBody scoped(b);
        Serial r;
        QVERIFY(r.ready());
        addNamedRows(*r.dm.CDSet_Ingressi, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                            QStringLiteral("D"), QStringLiteral("E")});
        addNamedRows(*r.dm.CDSet_Uscite, {QStringLiteral("S1"), QStringLiteral("S2")});
        // Row 5 differs from row 3, where the body stops, so a position left behind by the error
        // cannot pass for a restored one.
        r.dm.CDSet_Ingressi->setRecNo(5);
        r.dm.CDSet_Uscite->setRecNo(1);

        QCOMPARE(TErrorName(r.com.LogIn(10, 0, rw)), TErrorName(DATACORRUPT));
        // Assigned before the error, the record being edited then included: kept.
        QCOMPARE(names(*r.dm.CDSet_Ingressi), (QStringList{QStringLiteral("Z1"), QStringLiteral("Z2"),
                                                           QStringLiteral("Z3"), QStringLiteral("D"),
                                                           QStringLiteral("E")}));
        QCOMPARE(r.dm.CDSet_Ingressi->recNo(), 5);
        QCOMPARE(r.dm.CDSet_Uscite->recNo(), 1);
        QCOMPARE(r.dm.CDSet_Ingressi->state(), ds::State::Browse);
        // Parziali is only a lookup here, and it too must be enabled again after the error.
        for (ds::DataSet *t : {r.dm.CDSet_Ingressi, r.dm.CDSet_Uscite, r.dm.CDSet_Parziali})
            QCOMPARE(t->disableCount(), 0);
        QVERIFY(r.panel.waitIdle(2000));
        // A write fails before anything goes out; a read has had its exchange.
        QCOMPARE(r.sim().requestCount(), rw ? 0 : 1);
    }
};

// The class is declared in a source file, so its moc output has to be included after it.
TREMAVO_TEST(TstCodecFrame)
#include "tst_codecframe.moc"
