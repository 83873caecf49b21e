// Section bodies made of layouts, run through the section frame against the
// simulated panel: multi-part writes and an image read back into the table,
// the block length without a panel model, writes that exchange nothing, and
// hooks around the layouts.
#include "codec/ComSetRig.h"
#include "codec/ScopedSectionBody.h"
#include "support/TestRegistry.h"

#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/Lang.h"

#include <QTest>

using namespace rig;
using testsupport::ScopedSectionBody;

namespace {

// User names, four 16-byte slots per part, read back from the whole image.
constexpr codec::Slot kNames[] = {
    {.field = "_Nome", .coding = codec::Coding::TextSkipZeros, .offset = 0, .size = 16},
};
// Each part is 4 rows of 16 bytes, 64 in all, so row 5 opens part 1 at offset 0 and row 6 follows
// at offset 16.
const codec::Layout kNameLayout{
    .table = model::TableId::Utenti, .rows = {.stride = 16, .perPart = 4}, .slotList = kNames};

// One byte per zone, and a byte only panels with a model carry.
constexpr codec::Slot kOptions[] = {
    {.field = "_TimeInIngresso", .coding = codec::Coding::Byte, .offset = 0},
    {.field = "_ImpulsiIngresso", .coding = codec::Coding::Byte, .offset = 40, .models = codec::PanelModels},
};
// A single row is coded. The second slot sits at offset 40, past the end of the 32-byte block used
// without a model, so its model limit is what keeps it from reaching outside that block.
const codec::Layout kOptionLayout{
    .table = model::TableId::Ingressi, .rows = {.count = 1}, .slotList = kOptions};

} // namespace

// Each test puts its own section body in place, then drives it through LogIn with the section, the
// part and a flag that is true for a write and false for a read. The simulated panel shows what
// was sent, and LOGINADMIN is the result of a section that went well.
class TstLayoutSection : public QObject {
    Q_OBJECT

private slots:
    // Writing codes each part on its own, while reading collects all 16 parts and decodes once.
    // Six users fill part 0 and half of part 1, and the remaining parts go out as zeros.
    void multiPartWriteThenImageRead()
    {
        ScopedSectionBody body(codec::LayoutSectionBody(24, {kNameLayout}));
        Relay r;
        const QStringList written = {QStringLiteral("ANA"), QStringLiteral("LUIS"), QStringLiteral("MARIA JOSE"),
                                     QStringLiteral("PEDRO"), QStringLiteral("SOLEDAD"), QStringLiteral("1234567890ABCDEF")};
        addNamedRows(*r.dm.CDSet_Utenti, written);
        // The write walks through the rows; the cursor must be back on row 2 afterwards.
        r.dm.CDSet_Utenti->setRecNo(2);
        for (int p = 0; p < 16; ++p)
            QCOMPARE(TErrorName(r.com.LogIn(24, std::uint8_t(p), true)), TErrorName(LOGINADMIN));
        // Rows 5 and 6 as part 1 holds them. The sixth name takes all 16 bytes of its slot with no
        // zero behind it, and the two slots without a row stay zero.
        Bytes part1(64, 0);
        std::copy_n("SOLEDAD", 7, part1.begin());
        std::copy_n("1234567890ABCDEF", 16, part1.begin() + 16);
        QCOMPARE(show(r.sim().block(24, 1)), show(part1));
        QCOMPARE(show(r.sim().block(24, 2)), show(Bytes(64, 0)));
        QCOMPARE(r.dm.CDSet_Utenti->recNo(), 2);

        // Every name is overwritten first, so the originals can only come back from the panel's
        // image.
        auto &users = *r.dm.CDSet_Utenti;
        for (int i = 1; i <= users.recordCount(); ++i) {
            users.setRecNo(i);
            users.edit();
            users.field(u"_Nome").setAsString(QStringLiteral("X"));
            users.post();
        }
        users.setRecNo(5);
        // Parts 0 to 14 are accepted but must leave the table as it is: the image is not complete
        // before part 15.
        for (int p = 0; p < 15; ++p) {
            QCOMPARE(TErrorName(r.com.LogIn(24, std::uint8_t(p), false)), TErrorName(LOGINADMIN));
            QCOMPARE(names(users).first(), QStringLiteral("X")); // only the last part decodes
        }
        QCOMPARE(TErrorName(r.com.LogIn(24, 15, false)), TErrorName(LOGINADMIN));
        QCOMPARE(names(users), written);
        QCOMPARE(users.recNo(), 5);
        QCOMPARE(users.state(), ds::State::Browse);
    }

    // Without a panel model the block is the table's shorter length, and the
    // slots for panels with a model stay out of it.
    void blockLengthWithoutAPanelModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("length");
        QTest::newRow("no model: 32 bytes") << QString() << 32;
        QTest::newRow("model 1: 64 bytes") << QStringLiteral("MODEL Tarsel") << 64;
    }
    // The same row is written with and without a panel model; the length of the request and the
    // byte at offset 40 are what differ.
    void blockLengthWithoutAPanelModel()
    {
        QFETCH(QString, model);
        QFETCH(int, length);
        ScopedSectionBody body(codec::LayoutSectionBody(11, {kOptionLayout}));
        Relay r(model);
        r.dm.CDSet_Ingressi->append();
        r.dm.CDSet_Ingressi_ID->setAsInteger(1);
        r.dm.CDSet_Ingressi->field(u"_TimeInIngresso").setAsInteger(9);
        r.dm.CDSet_Ingressi->field(u"_ImpulsiIngresso").setAsInteger(3);
        r.dm.CDSet_Ingressi->post();
        QCOMPARE(TErrorName(r.com.LogIn(11, 0, true)), TErrorName(LOGINADMIN));
        const auto req = r.sim().requests();
        // Checked before req[0] is used; a failed comparison leaves the test here.
        QCOMPARE(req.size(), std::size_t(1));
        Bytes expected(std::size_t(length), 0);
        expected[0] = 9;
        // In the 32-byte block the value 3 has no place and is simply not sent.
        if (length > 40)
            expected[40] = 3;
        QCOMPARE(show(req[0].data), show(expected));
    }

    // A write of the sections the panel only reports on exchanges nothing and
    // runs no body; their reads still go out.
    void writeThatSendsNothing_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("withEncoder");
        QTest::newRow("433 MHz types") << 38 << true;
        QTest::newRow("868 MHz types") << 58 << true;
        QTest::newRow("868 MHz types, a body that only reads") << 58 << false;
    }
    // The write has to report success without any exchange, while the read that follows brings the
    // request count from 0 to 1.
    void writeThatSendsNothing()
    {
        QFETCH(int, section);
        QFETCH(bool, withEncoder);
        int writes = 0;
        codec::SectionBody b;
        b.code = section;
        // In the third row write stays unset, so a write of such a section must succeed without an
        // encoder to call.
        if (withEncoder)
            b.write = [&](codec::SectionCall &) { ++writes; };
        b.read = [](codec::SectionCall &) {};
        ScopedSectionBody body(b);
        Relay r;
        QCOMPARE(TErrorName(r.com.LogIn(section, 0, true)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().requestCount(), 0);
        QCOMPARE(writes, 0);
        QCOMPARE(TErrorName(r.com.LogIn(section, 0, false)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().requestCount(), 1);
    }

    // Hooks run around the layouts in both directions and see the call.
    void hooksAroundTheLayouts()
    {
        // The hooks hold this list by reference; it is declared before the body and so outlives
        // it.
        QStringList order;
        codec::SectionHooks hooks;
        hooks.beforeWrite = [&](codec::SectionCall &c) {
            order << QStringLiteral("before write");
            // No slot of the layout covers byte 63. Finding 0x77 in the panel's block later shows
            // that coding the layout does not clear what the hook put there.
            c.block[63] = 0x77;
        };
        hooks.afterWrite = [&](codec::SectionCall &c) {
            // Byte 0 already holds 21 here, which places this hook after the layout's coding.
            order << QStringLiteral("after write %1").arg(c.block[0]);
        };
        hooks.beforeRead = [&](codec::SectionCall &) { order << QStringLiteral("before read"); };
        hooks.afterRead = [&](codec::SectionCall &c) {
            // Reads the table and not the block, so 21 appears only if the layout was decoded
            // before this hook ran.
            order << QStringLiteral("after read %1").arg(c.dm.CDSet_Ingressi->field(u"_TimeInIngresso").asInteger());
        };
        ScopedSectionBody body(codec::LayoutSectionBody(12, {kOptionLayout}, hooks));
        Relay r;
        r.dm.CDSet_Ingressi->append();
        r.dm.CDSet_Ingressi_ID->setAsInteger(1);
        r.dm.CDSet_Ingressi->field(u"_TimeInIngresso").setAsInteger(21);
        r.dm.CDSet_Ingressi->post();
        QCOMPARE(TErrorName(r.com.LogIn(12, 0, true)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().block(12, 0)[63], std::uint8_t(0x77));
        // The value is set to 0 in the table so that the 21 reported after the read must come from
        // the panel.
        r.dm.CDSet_Ingressi->edit();
        r.dm.CDSet_Ingressi->field(u"_TimeInIngresso").setAsInteger(0);
        r.dm.CDSet_Ingressi->post();
        QCOMPARE(TErrorName(r.com.LogIn(12, 0, false)), TErrorName(LOGINADMIN));
        QCOMPARE(order, (QStringList{QStringLiteral("before write"), QStringLiteral("after write 21"),
                                     QStringLiteral("before read"), QStringLiteral("after read 21")}));
    }

    // A reply byte beyond its list fails the section, with the tables back in place.
    void listFailureIsDataCorrupt()
    {
        // The lambda captures nothing and hands out a pointer, so its list is a static local that
        // is built on the first call and stays valid after it.
        static constexpr codec::Slot cells[] = {
            {.field = "_Nome", .coding = codec::Coding::Item, .offset = 0,
             .names = [](int) -> const PickList * {
                 static PickList l = [] {
                     PickList p;
                     p.Assign(QStringList{QStringLiteral("A"), QStringLiteral("B")});
                     return p;
                 }();
                 return &l;
             }},
        };
        const codec::Layout l{.table = model::TableId::Uscite, .rows = {.count = 2}, .slotList = cells};
        ScopedSectionBody body(codec::LayoutSectionBody(16, {l}));
        Relay r;
        addNamedRows(*r.dm.CDSet_Uscite, {QStringLiteral("A"), QStringLiteral("B")});
        // Byte 0 is position 1, "B", for the first row. Byte 1 is position 2, one past the end of
        // a two-item list, and makes the second row fail.
        Bytes block(17, 0);
        block[0] = 1;
        block[1] = 2;
        r.sim().setBlock(16, 0, block);
        r.dm.CDSet_Uscite->setRecNo(2);
        QCOMPARE(TErrorName(r.com.LogIn(16, 0, false)), TErrorName(DATACORRUPT));
        // Rows decoded before the failure keep their new value: row 1 has changed from "A" to "B",
        // and row 2 still holds its own "B". The failure undoes the row at fault, not the whole
        // section.
        QCOMPARE(names(*r.dm.CDSet_Uscite), (QStringList{QStringLiteral("B"), QStringLiteral("B")}));
        QCOMPARE(r.dm.CDSet_Uscite->recNo(), 2);
        QCOMPARE(r.dm.CDSet_Uscite->state(), ds::State::Browse);
    }
};

TREMAVO_TEST(TstLayoutSection)
#include "tst_layoutsection.moc"
