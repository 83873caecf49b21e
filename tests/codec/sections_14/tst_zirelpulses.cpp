// Section 62's pulse count: the panel counts from 0, the field (the editor's
// "1".."4") from 1. Block 38 of the option blocks, parts 76 and 77.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

using namespace s14;

namespace {

constexpr int Vordenplus = 3;
constexpr int Sarvel = 5;

const char *const D = "CDSet_DeviceRadioZirel";

constexpr int Section = 62;
constexpr int PulseBlock = 38;

// Where device n's pulse byte lies in the section's blocks laid end to end.
int pulseAt(int n)
{
    const int part = 2 * PulseBlock + (n > 64 ? 1 : 0);
    return part * 64 + (n - 1) % 64;
}

void goldenRows(Golden &g)
{
    g.add("62: 1 pulse goes as 0", Section, Vordenplus, {{D, 3, "_In4", 1}}, {{pulseAt(3), 0}});
    g.add("62: 2 pulses go as 1", Section, Vordenplus, {{D, 3, "_In4", 2}}, {{pulseAt(3), 1}});
    g.add("62: 3 pulses go as 2", Section, Sarvel, {{D, 64, "_In4", 3}}, {{pulseAt(64), 2}});
    g.add("62: 4 pulses go as 3, device 100 in the odd part", Section, Sarvel, {{D, 100, "_In4", 4}},
          {{pulseAt(100), 3}});
    g.add("62: 0 pulses go as 0", Section, Vordenplus, {{D, 5, "_In4", 0}}, {{pulseAt(5), 0}}, Write);
    g.add("62: a negative count goes as 0", Section, Vordenplus, {{D, 6, "_In4", -3}}, {{pulseAt(6), 0}}, Write);
}

int pulses(Installation &r, int n)
{
    ds::DataSet &t = tableNamed(r.dm, D, 0);
    t.setRecNo(n);
    return t.field(u"_In4").asInteger();
}

} // namespace

class TstZirelPulses : public GoldenTest {
    Q_OBJECT
    void rows(Golden &g) const override { goldenRows(g); }

private slots:
    // Read from the panel, written back, read again into a fresh installation: the
    // panel gets back the bytes it gave and the counts stay as first read.
    void aReadWriteReadCycleKeepsTheCount_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Vordenplus") << Vordenplus;
        QTest::newRow("Sarvel") << Sarvel;
    }
    void aReadWriteReadCycleKeepsTheCount()
    {
        QFETCH(int, model);
        constexpr int Devices = 128;
        Bytes sent;
        {
            Installation r(model);
            QVERIFY(r.ready());
            QCOMPARE(tableNamed(r.dm, D, 0).recordCount(), Devices);
            Bytes panel = r.zeros(Section);
            for (int n = 1; n <= Devices; ++n)
                panel[std::size_t(pulseAt(n))] = std::uint8_t(n % 4);
            QCOMPARE(TErrorName(r.read(Section, panel)), TErrorName(LOGINADMIN));
            for (int n = 1; n <= Devices; ++n)
                QCOMPARE(pulses(r, n), n % 4 + 1);
            QCOMPARE(TErrorName(r.write(Section, sent)), TErrorName(LOGINADMIN));
            for (int n = 1; n <= Devices; ++n)
                QCOMPARE(int(sent.at(std::size_t(pulseAt(n)))), n % 4);
        }
        Installation again(model);
        QVERIFY(again.ready());
        QCOMPARE(TErrorName(again.read(Section, sent)), TErrorName(LOGINADMIN));
        for (int n = 1; n <= Devices; ++n)
            QCOMPARE(pulses(again, n), n % 4 + 1);
    }
};

TREMAVO_TEST(TstZirelPulses)
#include "tst_zirelpulses.moc"
