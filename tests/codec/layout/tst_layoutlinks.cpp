// Link tables as bit sets on a new installation: the bits a write sets, the
// links a read rebuilds from the bits alone, source rows that do not exist,
// a model that decides how many bits count, composed link names.
#include "LayoutFixture.h"
#include "support/TestRegistry.h"

#include "codec/LinkBits.h"
#include "model/TDM.h"

using namespace codec;
using namespace layouttest;

namespace {

// Eight outputs share a 64-byte part, so each has eight bytes, one bit per zone from the least
// significant bit up. Output n sits in part (n - 1) / 8; output 10 falls in part 1, at bytes 8 to
// 15.
const LinkLayout kOutputZones{.parent = model::TableId::Uscite,
                              .links = model::TableId::InLink,
                              .source = model::TableId::Ingressi,
                              .perPart = 8};
const LinkLayout kOutputUsers{.parent = model::TableId::Uscite,
                              .links = model::TableId::UserLink,
                              .source = model::TableId::Utenti,
                              .perPart = 8};
// One byte per group, one bit per partition. The model caps the bits that count: 4 for models 1,
// 2, 4 and 5, otherwise 8.
const LinkLayout kGroupPartitions{.parent = model::TableId::Group,
                                  .links = model::TableId::Partial,
                                  .source = model::TableId::Parziali,
                                  .bytesPerParent = 1,
                                  .maxLinksFor = [](int m) { return m == 1 || m == 2 || m == 4 || m == 5 ? 4 : 8; }};

// The links belong to the parent's current record, so the parent must be positioned before the
// append. The name is stored as given and need not match the source row.
void link(ds::DataSet &parents, ds::DataSet &links, int parentRec, int id, const QString &name)
{
    parents.setRecNo(parentRec);
    links.append();
    links.field(u"_ID").setAsInteger(id);
    links.field(u"_Nome").setAsString(name);
    links.post();
}

// Leaves the parent on parentRec, so a caller can go on reading that parent's links afterwards.
QList<int> linkIds(ds::DataSet &parents, ds::DataSet &links, int parentRec)
{
    parents.setRecNo(parentRec);
    QList<int> ids;
    for (links.first(); !links.eof(); links.next())
        ids << links.field(u"_ID").asInteger();
    return ids;
}

} // namespace

class TstLayoutLinks : public QObject {
    Q_OBJECT

private slots:
    void writeSetsTheBitsOfThePart()
    {
        Installation in(3); // 17 outputs
        TDM &dm = *in.dm;
        link(*dm.CDSet_Uscite, *dm.CDSet_InLink, 3, 9, QStringLiteral("Z9"));
        link(*dm.CDSet_Uscite, *dm.CDSet_InLink, 3, 64, QStringLiteral("Z64"));
        link(*dm.CDSet_Uscite, *dm.CDSet_InLink, 10, 1, QStringLiteral("Z1"));
        // Id 70 would be bit 69, which lies past output 10's eight bytes; written unchecked it
        // would land in byte 16, the first byte of output 11.
        link(*dm.CDSet_Uscite, *dm.CDSet_InLink, 10, 70, QStringLiteral("beyond the bits"));
        Bytes part0(64, 0), part1(64, 0);
        const LayoutOutcome o = EncodeLinks(kOutputZones, dm, 3, 0, part0);
        EncodeLinks(kOutputZones, dm, 3, 1, part1);
        Bytes expected0(64, 0);
        expected0[17] = 0x01; // output 3, zone 9
        expected0[23] = 0x80; // output 3, zone 64
        QCOMPARE(hex(part0), hex(expected0));
        Bytes expected1(64, 0);
        expected1[8] = 0x01; // output 10 is the second of part 1; zone 70 has no bit
        QCOMPARE(hex(part1), hex(expected1));
        // All eight outputs of the part count as rows, including those with no links.
        QCOMPARE(o.rows, 8);
    }

    // The read empties every parent's links first, then adds one per set bit
    // with the source row's _ID and name.
    void readRebuildsFromTheBits()
    {
        Installation in(3);
        TDM &dm = *in.dm;
        link(*dm.CDSet_Uscite, *dm.CDSet_InLink, 1, 5, QStringLiteral("old"));
        // The new name is posted before the read, so finding it on the link proves that it was
        // taken from the source row.
        dm.CDSet_Ingressi->setRecNo(9);
        dm.CDSet_Ingressi->edit();
        dm.CDSet_Ingressi_Nome->setAsString(QStringLiteral("COCINA"));
        dm.CDSet_Ingressi->post();
        // 17 outputs at eight per part need three parts, hence 3 * 64 bytes back to back.
        Bytes image(192, 0);
        image[17] = 0x01;
        image[64 + 7] = 0x80; // output 9, in the second part: zone 64
        DecodeLinks(kOutputZones, dm, 3, image);
        // Output 1 has no bit set in the image, so its old link must be gone and nothing replaces
        // it.
        QCOMPARE(linkIds(*dm.CDSet_Uscite, *dm.CDSet_InLink, 1), QList<int>{});
        QCOMPARE(linkIds(*dm.CDSet_Uscite, *dm.CDSet_InLink, 3), QList<int>{9});
        // Output 3 is still current from the linkIds call above, so first() lands on its only
        // link.
        dm.CDSet_InLink->first();
        QCOMPARE(dm.CDSet_InLink->field(u"_Nome").asString(), QStringLiteral("COCINA"));
        QCOMPARE(linkIds(*dm.CDSet_Uscite, *dm.CDSet_InLink, 9), QList<int>{64});
    }

    // A bit for user 33 of a 32-user installation adds no link.
    void bitBeyondTheSourceRowsAddsNothing()
    {
        Installation in(1);
        TDM &dm = *in.dm;
        QCOMPARE(dm.CDSet_Utenti->recordCount(), 32);
        Bytes image(192, 0);
        image[4] = 0x01; // output 1, user 33
        // Byte 3, bit 7 is 3 * 8 + 7 + 1 = 32, the last user that exists; it checks the limit from
        // the inside.
        image[3] = 0x80; // output 1, user 32
        DecodeLinks(kOutputUsers, dm, 1, image);
        QCOMPARE(linkIds(*dm.CDSet_Uscite, *dm.CDSet_UserLink, 1), QList<int>{32});
    }

    // The model decides how many partitions a group byte holds.
    void modelDecidesTheBits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("partitions");
        QTest::newRow("model 2: bits 4..7 ignored") << 2 << QList<int>{1};
        QTest::newRow("model 6: partitions 1 and 8") << 6 << QList<int>{1, 8};
    }
    void modelDecidesTheBits()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, partitions);
        Installation in(model);
        TDM &dm = *in.dm;
        // Group 2's byte has bits 0 and 7 set, for partitions 1 and 8; the other groups stay
        // empty.
        const Bytes image = {0x00, 0x81, 0x00, 0x00};
        DecodeLinks(kGroupPartitions, dm, model, image);
        QCOMPARE(linkIds(*dm.CDSet_Group, *dm.CDSet_Partial, 2), partitions);
        QCOMPARE(linkIds(*dm.CDSet_Group, *dm.CDSet_Partial, 1), QList<int>{});
        Bytes back(4, 0);
        EncodeLinks(kGroupPartitions, dm, model, 0, back);
        // Encoding starts from the links just read. For model 2 partition 8 never became a link,
        // so its bit does not come back.
        QCOMPARE(back[1], std::uint8_t(model == 2 ? 0x01 : 0x81));
    }

    void composedLinkName()
    {
        Installation in(3);
        TDM &dm = *in.dm;
        LinkLayout l{.parent = model::TableId::Parziali,
                     .links = model::TableId::Zone,
                     .source = model::TableId::Ingressi,
                     .linkName = [](ds::DataSet &zone) {
                         // Receives the source table on the row whose bit is set, so both fields
                         // come from that zone.
                         return zone.field(u"_Nome").asString() + QStringLiteral(" [") +
                                QString::number(zone.field(u"_ID").asInteger()) + QStringLiteral("]");
                     }};
        Bytes image(64, 0);
        // Partition 2 starts at byte 8, and 0x02 is bit 1, which is zone 2.
        image[8] = 0x02; // partition 2, zone 2
        DecodeLinks(l, dm, 3, image);
        dm.CDSet_Parziali->setRecNo(2);
        dm.CDSet_Zone->first();
        QCOMPARE(dm.CDSet_Zone->recordCount(), 1);
        // The expected name is built from zone 2's own row, so the source must stand on it before
        // the comparison.
        dm.CDSet_Ingressi->setRecNo(2);
        QCOMPARE(dm.CDSet_Zone->field(u"_Nome").asString(), dm.CDSet_Ingressi_Nome->asString() + QStringLiteral(" [2]"));
    }
};

TREMAVO_TEST(TstLayoutLinks)
#include "tst_layoutlinks.moc"
