// The level bar: the plain bar's geometry, the styled branch, the two caption orders.
#include "windows/support/CellPictures.h"
#include "support/TestRegistry.h"

#include "codec/LiveStatus.h"
#include "windows/editor/LevelBar.h"
#include "windows/editor/TPannello115.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QTest>

namespace {

// Magenta marks the pixels the bar did not touch, so the tests can tell outside from track and
// fill.
const QColor Background(255, 0, 255);

// The bar alone over the worked example's rectangle (0, 0, 100, 20).
QImage bar(float progress, bool styled = false)
{
    QImage img(100, 20, QImage::Format_RGB32);
    img.fill(Background);
    QPainter p(&img);
    // The rectangle less one pixel on each side covers x 1 to 98 and y 1 to 18, which is 98 by 18
    // pixels. The tests' column numbers follow from this.
    levelbar::PaintBar(p, QRect(0, 0, 100, 20).adjusted(1, 1, -1, -1), progress, styled);
    return img;
}

// Counts exact matches only, so blended pixels at rounded corners or in text do not count. Without
// a rectangle the entire image is searched. QRect's right and bottom are the last pixels inside,
// hence the <= in the loops.
int count(const QImage &img, const QColor &c, QRect in = {})
{
    if (in.isNull())
        in = img.rect();
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            n += img.pixel(x, y) == c.rgb();
    return n;
}

// The last column of row y with the fill colour, -1 when none.
int fillEnd(const QImage &img, int y)
{
    // Stays -1 when the row has no fill, which the level table uses as its expected value for an
    // empty bar.
    int last = -1;
    for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == levelbar::FillColor.rgb())
            last = x;
    return last;
}

// Changes the global styled setting for one scope. The member is initialised before the
// constructor's body runs, so it holds the old setting, and the destructor puts that back even
// when a failed check leaves the test early.
struct StyledBars {
    bool was = LevelBarStyled();
    explicit StyledBars(bool on) { SetLevelBarStyled(on); }
    ~StyledBars() { SetLevelBarStyled(was); }
};

} // namespace

// Each test draws into a small image and reads pixels back. The plain bar is checked against fixed
// columns, while captions and the styled branch are checked by comparing two drawings, because
// their exact pixels depend on the font and the style.
class TstLevelBar : public QObject {
    Q_OBJECT
private slots:
    void workedExample()
    {
        const QImage img = bar(75);
        // Track over the rectangle less one pixel, fill up to x 75 (exclusive).
        QCOMPARE(rgb(img.pixel(0, 10)), rgb(Background));
        QCOMPARE(rgb(img.pixel(1, 10)), rgb(levelbar::FillColor));
        QCOMPARE(rgb(img.pixel(74, 10)), rgb(levelbar::FillColor));
        QCOMPARE(rgb(img.pixel(75, 10)), rgb(levelbar::TrackColor));
        QCOMPARE(rgb(img.pixel(98, 10)), rgb(levelbar::TrackColor));
        QCOMPARE(rgb(img.pixel(99, 10)), rgb(Background));
        QCOMPARE(rgb(img.pixel(50, 0)), rgb(Background));
        QCOMPARE(rgb(img.pixel(50, 1)), rgb(levelbar::FillColor));
        QCOMPARE(rgb(img.pixel(50, 18)), rgb(levelbar::FillColor));
        QCOMPARE(rgb(img.pixel(50, 19)), rgb(Background));
        // A square right end: its corners are filled, the left end's are rounded off.
        for (int y : {1, 18}) {
            QCOMPARE(rgb(img.pixel(74, y)), rgb(levelbar::FillColor));
            QCOMPARE(rgb(img.pixel(75, y)), rgb(levelbar::TrackColor));
            // Only "not the fill colour" is asked for, since a rounded corner may be blended.
            QVERIFY(img.pixel(1, y) != levelbar::FillColor.rgb());
        }
        // The fill ends at the same column on all 18 rows, which a rounded right end would not do.
        for (int y = 1; y <= 18; ++y)
            QCOMPARE(fillEnd(img, y), 74);
    }

    void levels_data()
    {
        QTest::addColumn<float>("progress");
        QTest::addColumn<int>("end");
        QTest::newRow("0: track only") << 0.0f << -1;
        QTest::newRow("1: less than a pixel") << 1.0f << -1;
        // In these rows the last filled column is the level less one, held to the track's columns
        // 1 to 98. 50 gives 49; 1 would give 0, which lies left of the track, so nothing is
        // filled; 100 and above stop at 98.
        QTest::newRow("50") << 50.0f << 49;
        QTest::newRow("100: whole inner width") << 100.0f << 98;
        QTest::newRow("125 clipped") << 125.0f << 98;
        QTest::newRow("175 clipped") << 175.0f << 98;
        QTest::newRow("-20 clipped") << -20.0f << -1;
    }
    void levels()
    {
        QFETCH(float, progress);
        QFETCH(int, end);
        const QImage img = bar(progress);
        QCOMPARE(fillEnd(img, 10), end);
        if (end < 0)
            QCOMPARE(count(img, levelbar::FillColor), 0);
        // Never past the track, whatever the level.
        QCOMPARE(count(img, levelbar::FillColor, QRect(99, 0, 1, 20)), 0);
        QCOMPARE(count(img, levelbar::FillColor, QRect(0, 19, 100, 1)), 0);
        // Track and fill together make up the inner 98 by 18 = 1764 pixels, less at most 8 for the
        // rounded corners: at least 1756.
        QVERIFY(count(img, levelbar::FillColor) + count(img, levelbar::TrackColor) >= 98 * 18 - 8);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("percent 75") << QStringLiteral("%") << 75.0 << QStringLiteral("% 75.0") << QStringLiteral("75.0 %");
        // The separating space stays even when the text is empty, before the number in one order
        // and after it in the other.
        QTest::newRow("empty text") << QString() << 60.0 << QStringLiteral(" 60.0") << QStringLiteral("60.0 ");
        // The caption shows the level as it came. Only the bar is clipped at 100.
        QTest::newRow("raw above 100") << QStringLiteral("%") << 175.0 << QStringLiteral("% 175.0")
                                       << QStringLiteral("175.0 %");
        QTest::newRow("one decimal down") << QStringLiteral("%") << 12.34 << QStringLiteral("% 12.3") << QStringLiteral("12.3 %");
        QTest::newRow("one decimal up") << QStringLiteral("%") << 12.36 << QStringLiteral("% 12.4") << QStringLiteral("12.4 %");
    }
    void captions()
    {
        QFETCH(QString, text);
        QFETCH(double, level);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // A comma locale does not change the decimal point.
        const QLocale old;
        // Spanish writes 75,0 where the caption must read 75.0, so a caption made with the default
        // locale would fail here.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QCOMPARE(LevelBarCaption(text, level), before);
        QCOMPARE(levelbar::CaptionAfter(text, level), after);
        QLocale::setDefault(old);
    }

    void paintersDrawTheirCaptionOverTheBar()
    {
        QFont font = QApplication::font();
        // Runs one drawing function on a fresh image with a pen, brush and font of its own, then
        // checks that the function left all three as they were.
        auto paint = [&](const std::function<void(QPainter &)> &f) {
            QImage img(100, 20, QImage::Format_RGB32);
            img.fill(Background);
            QPainter p(&img);
            const QPen pen(Qt::green);
            const QBrush brush(Qt::yellow);
            QFont own = font;
            // 7 pixels is a size set on the painter only. Text drawn in it, and not in the font
            // passed as an argument, would differ from nothing here, but a font left behind by the
            // function is noticed.
            own.setPixelSize(7);
            p.setPen(pen);
            p.setBrush(brush);
            p.setFont(own);
            f(p);
            // The painter is as it was.
            [&] {
                // QCOMPARE leaves with a plain return, which does not compile in a function
                // returning an image. The inner lambda returns nothing and so can hold the checks.
                QCOMPARE(p.pen(), pen);
                QCOMPARE(p.brush(), brush);
                QCOMPARE(p.font().pixelSize(), 7);
            }();
            return img;
        };
        const QRect r(0, 0, 100, 20);
        const QImage plain = paint([&](QPainter &p) { PaintLevelBar(p, r, font, QStringLiteral("%"), 75); });
        const QImage before =
            paint([&](QPainter &p) { levelbar::Paint(p, r, font, QStringLiteral("% 75.0"), 75); });
        const QImage after = paint([&](QPainter &p) { TPannello115::DrawStatus(p, r, font, QStringLiteral("%"), 75); });
        const QImage afterCaption =
            paint([&](QPainter &p) { levelbar::Paint(p, r, font, QStringLiteral("75.0 %"), 75); });
        // PaintLevelBar puts the text before the number and DrawStatus puts it after. Each has to
        // equal the shared Paint given the finished caption, so the order is their only
        // difference.
        QCOMPARE(plain, before);
        QCOMPARE(after, afterCaption);
        QVERIFY(plain != after);
        // The caption is drawn, in the dark shadow colour, inside the bar only.
        const QColor shadow = QApplication::palette().color(QPalette::Shadow);
        // Text edges are mostly blended, so only pixels of the pure shadow colour count, and a
        // little over ten are enough to show that a caption is there.
        QVERIFY(count(plain, shadow, QRect(1, 1, 98, 18)) > 10);
        QCOMPARE(count(plain, shadow, QRect(0, 19, 100, 1)), 0);
        QVERIFY(plain != bar(75));
        // Away from the centred caption the bar is as drawn alone.
        for (int x : {1, 2, 3, 96, 97, 98})
            QCOMPARE(rgb(plain.pixel(x, 10)), rgb(bar(75).pixel(x, 10)));
    }

    void styledBranchUsesTheStyle()
    {
        const QImage track = bar(0, true);
        QVERIFY(track != bar(0, false));
        QCOMPARE(count(track, Background, QRect(3, 3, 94, 14)), 0);
        // A level below zero draws the same as zero in the styled branch as well.
        QCOMPARE(bar(-5, true), track);
        // The chunk covers the rectangle less two more pixels, as far as the level goes.
        const QImage half = bar(50, true);
        // The chunk starts at 1 + 2 = 3 and is at most 100 - 6 = 94 wide. At 50 it ends before 3 +
        // 47 = 50.
        const int chunkEnd = 3 + int(94 * 0.5);
        bool leftDiffers = false;
        for (int y = 4; y < 16; ++y) {
            for (int x = 0; x < 100; ++x) {
                // From the chunk's end on, the bar must equal the empty track pixel by pixel. To
                // the left one differing pixel is enough, as the chunk's look is up to the style.
                if (x >= chunkEnd)
                    QCOMPARE(rgb(half.pixel(x, y)), rgb(track.pixel(x, y)));
                else if (x > 3 && half.pixel(x, y) != track.pixel(x, y))
                    leftDiffers = true;
            }
        }
        QVERIFY(leftDiffers);
        QCOMPARE(bar(175, true), bar(100, true));

        // PaintLevelBar takes no styled argument, so the global setting is switched on for the
        // rest of this test.
        StyledBars styled(true);
        QImage img(100, 20, QImage::Format_RGB32);
        img.fill(Background);
        {
            // The inner scope ends the painter before the image is read.
            QPainter p(&img);
            PaintLevelBar(p, QRect(0, 0, 100, 20), QApplication::font(), QString(), 50);
        }
        // No pixel in the plain bar's fill colour shows that the setting led to the styled branch.
        QCOMPARE(count(img, levelbar::FillColor), 0);
        QCOMPARE(rgb(img.pixel(98, 10)), rgb(track.pixel(98, 10)));
    }
};

TREMAVO_TEST(TstLevelBar)
#include "tst_levelbar.moc"
