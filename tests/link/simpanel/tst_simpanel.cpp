#include "sim/SimPanel.h"
#include "support/TestRegistry.h"
#include "link/PanelFrame.h"
#include "model/SystemLimits.h"

#include <QTest>
#include <algorithm>

using sim::Bytes;
using sim::SimFault;
using sim::SimFaultPlan;
using sim::SimPanel;

namespace {

// Builds a request frame. By default it is a read that carries a single zero byte, which makes it
// 8 bytes long: 7 bytes of framing and the one data byte.
Bytes req(int cmd, int part, bool write = false, Bytes data = {0})
{
    return BuildPanelFrame(data, std::uint16_t(cmd), std::uint8_t(part), write);
}

// The DATA bytes of a reply, copied out of the frame.
Bytes dataOf(const sim::SimReply &reply)
{
    const Bytes f = sim::flatten(reply);
    const auto d = PanelFrameData(f);
    return Bytes(d.begin(), d.end());
}

// Turns bytes into spaced upper-case hex, so a failed QCOMPARE prints both frames in a readable
// form.
QByteArray show(const Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}

} // namespace

class TstSimPanel : public QObject {
    Q_OBJECT
private slots:
    void byteAtATimeGivesOneReply()
    {
        SimPanel p;
        const Bytes r = req(2, 1);
        for (std::size_t i = 0; i + 1 < r.size(); ++i)
            QVERIFY(p.feed(std::span(r).subspan(i, 1)).empty());
        const auto replies = p.feed(std::span(r).last(1));
        QCOMPARE(replies.size(), std::size_t(1));
        QCOMPARE(show(sim::flatten(replies[0])), show(SimPanel::frame(Bytes(64, 0), 2, 1)));
        QCOMPARE(p.pendingInput(), std::size_t(0));
    }

    void noiseAndDamagedRequests()
    {
        SimPanel p;
        Bytes stream = {0x55, 0xAA};
        Bytes bad = req(3, 0);
        // The second to last byte is the checksum. Flipping one bit there leaves the length and
        // the end byte right, so the frame can be found in the stream but fails its check.
        bad[bad.size() - 2] ^= 0x01;
        stream.insert(stream.end(), bad.begin(), bad.end());
        const Bytes good1 = req(4, 0);
        const Bytes good2 = req(5, 1);
        stream.insert(stream.end(), good1.begin(), good1.end());
        stream.insert(stream.end(), good2.begin(), good2.end());
        const auto replies = p.feed(stream);
        QCOMPARE(replies.size(), std::size_t(2));
        // The two noise bytes at the front do not count as a damaged request, and the damaged one
        // does not appear in requests(), so index 0 is the request for section 4.
        QCOMPARE(p.damagedRequestCount(), 1);
        QCOMPARE(p.requestCount(), 2);
        QCOMPARE(p.requests()[0].command, 4);
        QCOMPARE(p.requests()[1].part, 1);
        QVERIFY(p.answer(bad).empty());
    }

    void blocksReadBackWhatWasWritten()
    {
        SimPanel p;
        QCOMPARE(show(dataOf(p.answer(req(13, 0)))), show(Bytes(34, 0)));
        QCOMPARE(int(dataOf(p.answer(req(28, 4))).size()), 36);
        QCOMPARE(int(dataOf(p.answer(req(2, 1))).size()), 64);
        const Bytes ack = sim::flatten(p.answer(req(13, 0, true, Bytes(34, 0x2D))));
        QCOMPARE(show(ack), show(SimPanel::statusFrame(0)));
        QCOMPARE(show(p.block(13, 0)), show(Bytes(34, 0x2D)));
        QCOMPARE(show(dataOf(p.answer(req(13, 0)))), show(Bytes(34, 0x2D)));
        // Another part, another block.
        QVERIFY(!p.hasBlock(13, 1));
        p.setWriteStatus(0x83);
        QCOMPARE(show(sim::flatten(p.answer(req(13, 1, true, {1})))), show(SimPanel::statusFrame(0x83)));
    }

    void eventLogIsKeyedByPage()
    {
        SimPanel p;
        // For section 50 the page comes from the first data byte and not from the part field: the
        // requests below both use part 0, and data 7 finds this block while data 8 reads zeros.
        p.setBlock(50, 7, Bytes(64, 0x77));
        QCOMPARE(show(dataOf(p.answer(req(50, 0, false, {7})))), show(Bytes(64, 0x77)));
        QCOMPARE(show(dataOf(p.answer(req(50, 0, false, {8})))), show(Bytes(64, 0)));
    }

    void loginAndStatusImage()
    {
        SimPanel p;
        QCOMPARE(show(sim::flatten(p.answer(req(0, 0, false, {1, 2, 3, 4, 5, 6})))), show(SimPanel::statusFrame(0)));
        p.setLoginStatus(0x82);
        QCOMPARE(show(sim::flatten(p.answer(req(0, 0, false, {1})))), show(SimPanel::statusFrame(0x82)));
        Bytes image(448);
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = std::uint8_t(i * 3);
        p.setStatusImage(image);
        QCOMPARE(show(dataOf(p.answer(req(1, 6)))), show(Bytes(image.begin() + 384, image.end())));
    }

    // Each model: its code in the status image, no input or output beyond its limits,
    // and a block never written as long as the model's block of that section.
    void playsEachModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::newRow("Tarsel") << 1 << 16 << 4;
        QTest::newRow("Vorden") << 2 << 32 << 8;
        QTest::newRow("Vordenplus") << 3 << 64 << 14;
        QTest::newRow("Quennet") << 4 << 16 << 8;
        QTest::newRow("Sarvel") << 5 << 32 << 8;
        QTest::newRow("Doltam") << 6 << 64 << 16; // 17 outputs, 16 in the image
        QTest::newRow("DoltamGPRS") << 7 << 64 << 14;
    }
    void playsEachModel()
    {
        QFETCH(int, model);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        SimPanel p(model);
        QCOMPARE(p.model(), model);
        Bytes image;
        for (int part = 0; part < 7; ++part) {
            const Bytes d = dataOf(p.answer(req(1, part)));
            image.insert(image.end(), d.begin(), d.end());
        }
        QCOMPARE(int(image.size()), SimPanel::StatusImageSize);
        QCOMPARE(int(image[60]), model);
        // None on beyond the model's last, some among its last eight.
        auto lit = [&](int at, int from, int to) {
            int n = 0;
            for (int i = from; i < to; ++i)
                n += (image[std::size_t(at + i / 8)] >> (i % 8)) & 1;
            return n;
        };
        QCOMPARE(lit(0, inputs, 64), 0);
        QVERIFY(lit(0, inputs - 8, inputs) > 0);
        QCOMPARE(lit(8, outputs, 16), 0);
        QVERIFY(lit(8, outputs - 8 < 0 ? 0 : outputs - 8, outputs) > 0);
        QCOMPARE(int(ModelSystemLimits[model - 1].SystemZones), inputs);
        QCOMPARE(std::min(16, int(ModelSystemLimits[model - 1].OutputLimit())), outputs);
        // The login answers the same for every model: accepted.
        QCOMPARE(show(sim::flatten(p.answer(req(0, 0, false, {1, 2, 3, 4, 5, 6})))), show(SimPanel::statusFrame(0)));
        QCOMPARE(int(dataOf(p.answer(req(13, 0))).size()), 34);
        QCOMPARE(int(dataOf(p.answer(req(28, 10))).size()), 36);
        QCOMPARE(int(dataOf(p.answer(req(42, 1))).size()), 56);
        QCOMPARE(int(dataOf(p.answer(req(11, 0))).size()), 64);
        QCOMPARE(p.readLength(45), 17);
    }

    // Another model: a fresh status image of it; what was written stays.
    void anotherModelKeepsTheBlocks()
    {
        SimPanel p;
        QCOMPARE(p.model(), SimPanel::DefaultModel);
        QCOMPARE(int(p.statusImage()[60]), 1);
        p.answer(req(24, 3, true, Bytes(64, 0x41)));
        p.setModel(6);
        QCOMPARE(p.model(), 6);
        QCOMPARE(show(p.statusImage()), show(SimPanel::seededStatusImage(6)));
        QCOMPARE(int(p.statusImage()[60]), 6);
        QCOMPARE(show(dataOf(p.answer(req(24, 3)))), show(Bytes(64, 0x41)));
        // A number that is no model plays the default one.
        p.setModel(9);
        QCOMPARE(p.model(), SimPanel::DefaultModel);
        QCOMPARE(SimPanel(0).model(), SimPanel::DefaultModel);
    }

    // Only the sections of the section table are answered.
    void aSectionBeyondTheTableIsRefused()
    {
        SimPanel p;
        QCOMPARE(show(sim::flatten(p.answer(req(63, 0)))), show(SimPanel::statusFrame(SimPanel::RefusedStatus)));
        QCOMPARE(show(sim::flatten(p.answer(req(200, 0, true, Bytes(64, 1))))),
                 show(SimPanel::statusFrame(SimPanel::RefusedStatus)));
        QVERIFY(!p.hasBlock(200, 0));
        QCOMPARE(show(dataOf(p.answer(req(62, 79)))), show(Bytes(64, 0)));
    }

    void faultsApplyInOrderAndRunOut()
    {
        SimPanel p;
        p.injectFault({SimFault::Silence}, 2);
        p.injectFault({SimFault::BadEnd});
        QVERIFY(p.answer(req(2, 0)).empty());
        QVERIFY(p.answer(req(2, 0)).empty());
        const Bytes badEnd = sim::flatten(p.answer(req(2, 0)));
        QCOMPARE(int(badEnd.back()), 0x13);
        QVERIFY(PanelFrameIntact(sim::flatten(p.answer(req(2, 0)))));
        p.injectFault({SimFault::BadChecksum}, -1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!PanelFrameIntact(sim::flatten(p.answer(req(2, 0)))));
        p.clearFaults();
        QVERIFY(PanelFrameIntact(sim::flatten(p.answer(req(2, 0)))));
    }

    void faultShapes()
    {
        SimPanel p;
        SimFaultPlan split{SimFault::SplitReply};
        split.pauseMs = 123;
        p.injectFault(split);
        const auto plan = p.answer(req(9, 0));
        QCOMPARE(plan.size(), std::size_t(2));
        QCOMPARE(plan[1].delayMs, 123);
        QCOMPARE(show(sim::flatten(plan)), show(SimPanel::frame(Bytes(64, 0), 9, 0)));

        SimFaultPlan longer{SimFault::LengthOverstated};
        longer.extra = 4;
        p.injectFault(longer);
        const Bytes over = sim::flatten(p.answer(req(20, 0)));
        QCOMPARE(int(over.size()), 8 + 7);
        QCOMPARE(int(over[2]), 12);
        QVERIFY(PanelFrameIntact(over));

        SimFaultPlan foreign{SimFault::ForeignReply};
        p.injectFault(foreign);
        const Bytes f = sim::flatten(p.answer(req(9, 2)));
        QVERIFY(PanelFrameIntact(f));
        QCOMPARE(int(f[4]), 10);
        QCOMPARE(int(f[3]), 2);

        SimFaultPlan st{SimFault::DamagedStatusReply};
        st.status = 0x81;
        p.injectFault(st);
        const Bytes d = sim::flatten(p.answer(req(9, 0)));
        QCOMPARE(int(d.size()), 8);
        QCOMPARE(int(d[5]), 0x81);
        QVERIFY(!PanelFrameIntact(d));
    }
};

TREMAVO_TEST(TstSimPanel)
#include "tst_simpanel.moc"
