// How the layout engine maps rows to positions and keeps to the block: strides,
// bits per row, nibbles, parts, images; rows without a slot skipped, slots past
// the end refused both ways, model and direction masks, failed rows cancelled.
#include "LayoutFixture.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"

#include <QRegularExpression>

using namespace codec;
using namespace layouttest;

namespace {

LayoutOutcome encode(Table &tab, const Layout &l, Bytes &block, int part = 0, int model = 1)
{
    TableRows rows(*tab.t);
    return EncodeLayout(l, rows, model, part, block);
}

LayoutOutcome decode(Table &tab, const Layout &l, const Bytes &block, int part = 0, int model = 1)
{
    TableRows rows(*tab.t);
    return DecodeLayout(l, rows, model, part, block);
}

void numberRows(Table &tab, int base)
{
    for (int r = 1; r <= tab.t->recordCount(); ++r)
        tab.set(r, u"_N", base + r);
}

QList<int> column(Table &tab, QStringView field)
{
    QList<int> out;
    for (int r = 1; r <= tab.t->recordCount(); ++r)
        out << tab.at(r, field).asInteger();
    return out;
}

constexpr Slot kNumberAndFlag[] = {
    {.field = "_N", .coding = Coding::Byte, .offset = 0},
    {.field = "_B", .coding = Coding::Bool, .offset = 1},
};

} // namespace

class TstLayoutRows : public QObject {
    Q_OBJECT

private slots:
    // More rows than the block holds: the encoder skips the rest, writes nothing past it.
    void rowsWithoutASlotAreSkipped_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("blockSize");
        QTest::newRow("by the layout's row count") << 3 << 8;
        QTest::newRow("as far as the block reaches") << 0 << 6;
    }
    void rowsWithoutASlotAreSkipped()
    {
        QFETCH(int, count);
        QFETCH(int, blockSize);
        Table tab(5);
        numberRows(tab, 0x10);
        const Layout l{.rows = {.count = count, .stride = 2}, .slotList = kNumberAndFlag};
        Bytes block(std::size_t(blockSize), 0xEE);
        const LayoutOutcome o = encode(tab, l, block);
        Bytes expected = {0x11, 0, 0x12, 0, 0x13, 0};
        expected.resize(std::size_t(blockSize), 0xEE);
        QCOMPARE(hex(block), hex(expected));
        QCOMPARE(o.rows, 3);
        QCOMPARE(o.skippedRows, 2);
        QCOMPARE(o.refusedSlots, 0);

        // A read of a block that holds three rows touches three.
        Table in(5);
        in.posts.assign(6, 0);
        decode(in, l, block);
        QCOMPARE(column(in, u"_N"), (QList<int>{0x11, 0x12, 0x13, 0, 0}));
        QCOMPARE(in.posts, (std::vector<int>{0, 1, 1, 1, 0, 0}));
    }

    // A slot reaching past the end is neither written nor read, and is reported;
    // the row's other slots still go.
    void slotPastTheEndIsRefused()
    {
        static constexpr Slot cells[] = {
            {.field = "_N", .coding = Coding::Byte, .offset = 0},
            {.field = "_M", .coding = Coding::U16BE, .offset = 3},
        };
        const Layout l{.rows = {.count = 1}, .slotList = cells};
        Table out(1);
        out.set(1, u"_N", 7);
        out.set(1, u"_M", 0x1234);
        Bytes block(4, 0xEE);
        const QRegularExpression reported(QStringLiteral("refused.*_M of row 1 at byte 3"));
        QTest::ignoreMessage(QtWarningMsg, reported);
        const LayoutOutcome o = encode(out, l, block);
        QCOMPARE(hex(block), QByteArray("07 EE EE EE"));
        QCOMPARE(o.refusedSlots, 1);
        QVERIFY(o.refusal.contains(QLatin1String("_M")));

        Table in(1);
        in.set(1, u"_M", 99);
        const Bytes reply = {0x05, 0x12, 0x34, 0x56};
        QTest::ignoreMessage(QtWarningMsg, reported);
        const LayoutOutcome r = decode(in, l, reply);
        QCOMPARE(r.refusedSlots, 1);
        QCOMPARE(in.at(1, u"_N").asInteger(), 5);
        QCOMPARE(in.at(1, u"_M").asInteger(), 99);
    }

    // A text slot of no width is a fault of the layout: refused, not silently dropped.
    void slotWithoutWidthIsRefused()
    {
        static constexpr Slot cells[] = {{.field = "_T", .coding = Coding::Text, .offset = 0, .size = 0}};
        const Layout l{.rows = {.count = 1}, .slotList = cells};
        Table tab(1);
        Bytes b(4, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused.*_T")));
        QCOMPARE(encode(tab, l, b).refusedSlots, 1);
    }

    // A reply shorter than the block: rows the layout holds but the reply
    // does not reach keep their values; nothing past the received bytes is read.
    void shortReplyReadsOnlyWhatCame()
    {
        Table in(4);
        numberRows(in, 100);
        const Layout l{.rows = {.count = 4, .stride = 2}, .slotList = kNumberAndFlag};
        const Bytes reply = {1, 1, 2, 0, 3};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused.*_B of row 3")));
        const LayoutOutcome o = decode(in, l, reply);
        QCOMPARE(column(in, u"_N"), (QList<int>{1, 2, 3, 104}));
        QCOMPARE(in.at(3, u"_B").asBoolean(), false);
        QCOMPARE(o.refusedSlots, 3); // row 3's flag, row 4's number and flag
    }

    // A slot for some models only: applied for those, left alone for the others.
    void modelSpecificSlot_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("applied");
        QTest::newRow("model 2") << 2 << true;
        QTest::newRow("model 5") << 5 << true;
        QTest::newRow("model 1") << 1 << false;
        QTest::newRow("no model") << 0 << false;
        QTest::newRow("model beyond 7") << 9 << false;
    }
    void modelSpecificSlot()
    {
        QFETCH(int, model);
        QFETCH(bool, applied);
        static constexpr Slot cells[] = {
            {.field = "_N", .coding = Coding::Byte, .offset = 0},
            {.field = "_M", .coding = Coding::Byte, .offset = 1, .models = ModelMask({2, 5})},
        };
        const Layout l{.rows = {.count = 1}, .slotList = cells};
        Table out(1);
        out.set(1, u"_N", 1);
        out.set(1, u"_M", 2);
        Bytes block(2, 0xEE);
        encode(out, l, block, 0, model);
        QCOMPARE(hex(block), applied ? QByteArray("01 02") : QByteArray("01 EE"));

        Table in(1);
        in.set(1, u"_M", 50);
        decode(in, l, Bytes{8, 9}, 0, model);
        QCOMPARE(in.at(1, u"_N").asInteger(), 8);
        QCOMPARE(in.at(1, u"_M").asInteger(), applied ? 9 : 50);
    }

    // A write-only slot is never read, a read-only one never written.
    void directions()
    {
        static constexpr Slot cells[] = {
            {.field = "_N", .coding = Coding::Byte, .offset = 0, .dir = Dir::Write},
            {.field = "_M", .coding = Coding::Byte, .offset = 1, .dir = Dir::Read},
        };
        const Layout l{.rows = {.count = 1}, .slotList = cells};
        Table tab(1);
        tab.set(1, u"_N", 3);
        tab.set(1, u"_M", 4);
        Bytes block(2, 0xEE);
        encode(tab, l, block);
        QCOMPARE(hex(block), QByteArray("03 EE"));
        decode(tab, l, Bytes{7, 8});
        QCOMPARE(tab.at(1, u"_N").asInteger(), 3);
        QCOMPARE(tab.at(1, u"_M").asInteger(), 8);
    }

    // Eight rows per byte, least significant bit first; by record number or by _ID.
    void bitsSpreadOverRows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("block");
        // Rows 1, 3 and 10 set; with _IDs 2, 4, 6, .. by _ID they land on bits 1, 5 and 19.
        QTest::newRow("by record number") << int(RowKey::RecNo) << QByteArray::fromHex("00 05 02 00");
        QTest::newRow("by _ID") << int(RowKey::Id) << QByteArray::fromHex("00 22 00 08");
    }
    void bitsSpreadOverRows()
    {
        QFETCH(int, key);
        QFETCH(QByteArray, block);
        static constexpr Slot cells[] = {{.field = "_B", .coding = Coding::RowBit, .offset = 1}};
        const Layout l{.rows = {.key = RowKey(key), .count = 24}, .slotList = cells};
        Table out(12);
        // From the last row down, so that the sort on _ID keeps each row in place.
        for (int r = 12; r >= 1; --r)
            out.set(r, u"_ID", 2 * r);
        for (int r : {1, 3, 10})
            out.set(r, u"_B", true);
        Bytes b(4, 0);
        encode(out, l, b);
        QCOMPARE(hex(b), hex(bytesOf(block)));

        Table in(12);
        for (int r = 12; r >= 1; --r)
            in.set(r, u"_ID", 2 * r);
        in.set(2, u"_B", true); // a clear bit clears the flag
        decode(in, l, b);
        QList<int> on;
        for (int r = 1; r <= 12; ++r)
            if (in.at(r, u"_B").asBoolean())
                on << r;
        QCOMPARE(on, (QList<int>{1, 3, 10}));
    }

    // Two rows per byte, the first in the high nibble; a slot's bits within each nibble.
    void nibblesPerRow()
    {
        static constexpr Slot cells[] = {
            {.field = "_B", .coding = Coding::Bits, .offset = 12, .size = 1, .bit = 0},
            {.field = "_C", .coding = Coding::Bits, .offset = 12, .size = 1, .bit = 3},
        };
        const Layout l{.rows = {.count = 8, .nibbles = true}, .slotList = cells};
        Table out(3);
        out.set(1, u"_B", true);
        out.set(2, u"_C", true);
        out.set(3, u"_C", true);
        Bytes b(16, 0);
        encode(out, l, b);
        QCOMPARE(b[12], std::uint8_t(0x18));
        QCOMPARE(b[13], std::uint8_t(0x80));

        Table in(3);
        decode(in, l, b);
        QCOMPARE(in.at(1, u"_B").asBoolean(), true);
        QCOMPARE(in.at(1, u"_C").asBoolean(), false);
        QCOMPARE(in.at(2, u"_C").asBoolean(), true);
        QCOMPARE(in.at(3, u"_C").asBoolean(), true);
        QCOMPARE(in.at(3, u"_B").asBoolean(), false);
    }

    // Rows per part: part p holds its own rows from the block's start; a layout
    // for later parts counts them from its first part.
    void rowsPerPart_data()
    {
        QTest::addColumn<int>("firstPart");
        QTest::addColumn<int>("part");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("part 0") << 0 << 0 << QByteArray::fromHex("01 02 03 04");
        QTest::newRow("part 2") << 0 << 2 << QByteArray::fromHex("09 0A EE EE");
        QTest::newRow("part beyond the rows") << 0 << 3 << QByteArray::fromHex("EE EE EE EE");
        QTest::newRow("layout from part 4, part 5") << 4 << 5 << QByteArray::fromHex("05 06 07 08");
        QTest::newRow("layout from part 4, part 3") << 4 << 3 << QByteArray::fromHex("EE EE EE EE");
    }
    void rowsPerPart()
    {
        QFETCH(int, firstPart);
        QFETCH(int, part);
        QFETCH(QByteArray, block);
        static constexpr Slot cells[] = {{.field = "_N", .coding = Coding::Byte, .offset = 0}};
        const Layout l{.rows = {.perPart = 4}, .slotList = cells, .firstPart = firstPart};
        Table out(10);
        numberRows(out, 0);
        Bytes b(4, 0xEE);
        encode(out, l, b, part);
        QCOMPARE(hex(b), hex(bytesOf(block)));

        Table in(10);
        decode(in, l, bytesOf(block), part);
        QList<int> expected(10, 0);
        const int w = part - firstPart;
        for (int j = 0; j < 4 && w >= 0; ++j)
            if (w * 4 + j < 10)
                expected[w * 4 + j] = w * 4 + j + 1;
        QCOMPARE(column(in, u"_N"), expected);
    }

    // An image of parts back to back: each row is edited and posted once even
    // where its slots lie in several parts.
    void imageRowsPostOnce()
    {
        static constexpr Slot first[] = {{.field = "_N", .coding = Coding::Byte, .offset = 0}};
        static constexpr Slot second[] = {{.field = "_M", .coding = Coding::Byte, .offset = 0}};
        const Layout part0{.rows = {.count = 4}, .slotList = first, .firstPart = 0, .lastPart = 0};
        const Layout part1{.rows = {.count = 4}, .slotList = second, .firstPart = 1, .lastPart = 1};
        static constexpr Slot both[] = {
            {.field = "_N", .coding = Coding::Byte, .offset = 0, .dir = Dir::Read},
        };
        const Layout spread{.rows = {.perPart = 2}, .slotList = both};
        const Bytes image = {1, 2, 3, 4, 5, 6, 7, 8};

        Table in(4);
        in.posts.assign(5, 0);
        TableRows rows(*in.t);
        DecodeLayoutImage(part0, rows, 1, image, 4);
        DecodeLayoutImage(part1, rows, 1, image, 4);
        QCOMPARE(column(in, u"_N"), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(column(in, u"_M"), (QList<int>{5, 6, 7, 8}));

        // Rows in two parts of 2: rows 1, 2 in part 0 and 3, 4 in part 1.
        Table spreadIn(4);
        spreadIn.posts.assign(5, 0);
        TableRows spreadRows(*spreadIn.t);
        const LayoutOutcome o = DecodeLayoutImage(spread, spreadRows, 1, image, 4);
        QCOMPARE(column(spreadIn, u"_N"), (QList<int>{1, 2, 5, 6}));
        QCOMPARE(spreadIn.posts, (std::vector<int>{0, 1, 1, 1, 1}));
        QCOMPARE(o.rows, 4);
    }

    // A row whose read fails is cancelled whole: nothing of it is posted; the
    // rows before it stay posted.
    void failedRowIsCancelled()
    {
        static constexpr Slot cells[] = {
            {.field = "_N", .coding = Coding::Byte, .offset = 0},
            {.field = "_L", .coding = Coding::Item, .offset = 1, .names = itemList},
        };
        const Layout l{.rows = {.count = 3, .stride = 2}, .slotList = cells};
        Table in(3);
        in.posts.assign(4, 0);
        const Bytes reply = {7, 0, 8, 9, 10, 1};
        QVERIFY_THROWS_EXCEPTION(CodecError, decode(in, l, reply));
        QCOMPARE(in.t->state(), ds::State::Browse);
        QCOMPARE(in.posts, (std::vector<int>{0, 1, 0, 0}));
        QCOMPARE(column(in, u"_N"), (QList<int>{7, 0, 0}));
        QCOMPARE(in.at(1, u"_L").asString(), QStringLiteral("Uno"));
    }

    // The current row alone: a one-row table or the installation record.
    void currentRow()
    {
        static constexpr Slot cells[] = {
            {.field = "_N", .coding = Coding::Byte, .offset = 2},
            {.field = "_T", .coding = Coding::TextZ, .offset = 3, .size = 4},
        };
        const Layout l{.rows = {.key = RowKey::Current}, .slotList = cells};
        Table tab(3);
        tab.set(2, u"_N", 42);
        tab.set(2, u"_T", QStringLiteral("AB"));
        tab.t->setRecNo(2);
        Bytes b(8, 0xEE);
        encode(tab, l, b);
        QCOMPARE(hex(b), QByteArray("EE EE 2A 41 42 00 EE EE"));
        tab.t->setRecNo(3);
        decode(tab, l, b);
        QCOMPARE(tab.at(3, u"_N").asInteger(), 42);
        QCOMPARE(tab.at(3, u"_T").asString(), QStringLiteral("AB"));
        QCOMPARE(tab.at(1, u"_N").asInteger(), 0);

        Table empty(0);
        QVERIFY_THROWS_EXCEPTION(CodecError, encode(empty, l, b));
    }

    // A slot naming a field the table lacks is a fault of the layout: it fails loudly.
    void unknownFieldFails()
    {
        static constexpr Slot cells[] = {{.field = "_Nope", .coding = Coding::Byte, .offset = 0}};
        const Layout l{.rows = {.count = 1}, .slotList = cells};
        Table tab(1);
        Bytes b(2, 0);
        QVERIFY_THROWS_EXCEPTION(CodecError, encode(tab, l, b));
    }
};

TREMAVO_TEST(TstLayoutRows)
#include "tst_layoutrows.moc"
