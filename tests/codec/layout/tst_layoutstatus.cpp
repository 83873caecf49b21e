// The status image through the layout engine: its texts in Windows-1252 with
// zero bytes skipped, and a target that only takes values refuses to give any.
#include "LayoutFixture.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"
#include "codec/LiveStatus.h"
#include "codec/LiveStatusRows.h"
#include "codec/LoginStatus.h"
#include "link/SystemType.h"

using namespace codec;
using namespace layouttest;

class TstLayoutStatus : public QObject {
    Q_OBJECT

private slots:
    void textsAreWindows1252()
    {
        std::array<std::uint8_t, StatusImageSize> img{};
        const QByteArray op("VOD\0\x80" "FON", 8);
        std::copy(op.begin(), op.end(), img.begin() + 11);
        const QByteArray credit("1\xE9", 2);
        std::copy(credit.begin(), credit.end(), img.begin() + 44);
        LiveStatus live;
        SystemType sys;
        DecodeStatusImage(img, live, sys);
        QCOMPARE(live.NomeOperatore, QStringLiteral(u"VOD\u20ACFON"));
        QCOMPARE(live.Credito, QStringLiteral(u"1\u00E9 \u20AC"));
    }

    // Nothing encodes the live status: a layout that tries fails instead of
    // sending made-up bytes.
    void liveStatusIsOnlyRead()
    {
        LiveStatus live;
        SystemType sys;
        LiveStatusRows rows(live, sys);
        static constexpr Slot cells[] = {{.field = "System", .coding = Coding::Byte, .offset = 0}};
        const Layout l{.rows = {.key = RowKey::Current}, .slotList = cells};
        Bytes block(1, 0);
        QVERIFY_THROWS_EXCEPTION(CodecError, EncodeLayout(l, rows, 1, 0, block));
        static constexpr Slot unknown[] = {{.field = "Nothing", .coding = Coding::Byte, .offset = 0}};
        const Layout u{.rows = {.key = RowKey::Current}, .slotList = unknown};
        QVERIFY_THROWS_EXCEPTION(CodecError, DecodeLayout(u, rows, 1, 0, block));
    }
};

TREMAVO_TEST(TstLayoutStatus)
#include "tst_layoutstatus.moc"
