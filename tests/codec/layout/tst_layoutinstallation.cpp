// Layouts on a new installation with the program's own pick lists: a read
// assigns through the fields, so the model's rules run as for an edit.
#include "LayoutFixture.h"
#include "support/TestRegistry.h"

#include "codec/LayoutLists.h"

using namespace codec;
using namespace layouttest;

namespace {

// The zones' wiring type: a text not in the list goes out as 0, a byte beyond it reads as the first item.
constexpr Slot kWiring[] = {{.field = "_TipoIngresso", .coding = Coding::Item, .offset = 0,
                             .names = VocabularyList<&model::Vocabulary::InputTypeList>, .unknown = Unknown::First, .absent = 0}};
const Layout kZoneWiring{.table = model::TableId::Ingressi, .rows = {.count = 64}, .slotList = kWiring};

bool listedWireless(TDM &dm, int zone)
{
    auto c = dm.CDSet_ZoneRadio->clone();
    for (c->first(); !c->eof(); c->next())
        if (c->field(u"_ID").asInteger() == zone)
            return true;
    return false;
}

} // namespace

class TstLayoutInstallation : public QObject {
    Q_OBJECT

private slots:
    void readRunsTheFieldRules()
    {
        Installation in(2);
        TDM &dm = *in.dm;
        QVERIFY(!listedWireless(dm, 5));
        Bytes reply(64, 1);
        reply[4] = 3;   // zone 5: wireless
        reply[5] = 22;  // the last item
        reply[6] = 23;  // beyond: the first
        reply[7] = 200;
        dm.CDSet_Ingressi->setRecNo(9);
        const LayoutOutcome o = DecodeLayout(kZoneWiring, dm, 2, 0, reply);
        QCOMPARE(o.rows, 64);
        QCOMPARE(dm.CDSet_Ingressi->state(), ds::State::Browse);
        auto text = [&](int zone) {
            dm.CDSet_Ingressi->setRecNo(zone);
            return dm.CDSet_Ingressi->field(u"_TipoIngresso").asString();
        };
        QCOMPARE(text(5), QStringLiteral("Inalámbrica"));
        QCOMPARE(text(6), QStringLiteral("3Z-4.7K-2.2K-1K"));
        QCOMPARE(text(7), QStringLiteral("No configurada"));
        QCOMPARE(text(8), QStringLiteral("No configurada"));
        QVERIFY(listedWireless(dm, 5));
        QVERIFY(!listedWireless(dm, 6));

        Bytes block(64, '-');
        dm.CDSet_Ingressi->setRecNo(2);
        dm.CDSet_Ingressi->edit();
        dm.CDSet_Ingressi->field(u"_TipoIngresso").setAsString(QStringLiteral("no such type"));
        dm.CDSet_Ingressi->post();
        EncodeLayout(kZoneWiring, dm, 2, 0, block);
        QCOMPARE(block[1], std::uint8_t(0));
        QCOMPARE(block[4], std::uint8_t(3));
        QCOMPARE(block[5], std::uint8_t(22));
    }
};

TREMAVO_TEST(TstLayoutInstallation)
#include "tst_layoutinstallation.moc"
