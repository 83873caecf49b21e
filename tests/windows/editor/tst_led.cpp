// The LED control: its pictures and their recolouring, the value and blink states.
#include "windows/support/CellPictures.h"
#include "support/TestRegistry.h"

#include "windows/editor/ThhALed.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace ledpicture;

// Lets the enum travel through QVariant, which is how the QTest data tables store a TLEDStyle
// column and how QFETCH reads it back.
Q_DECLARE_METATYPE(TLEDStyle)

namespace {

// Fires the blink timer once, as its period running out would.
void tick(ThhALed &led)
{
    // QVERIFY returns from this helper only, so the calling test goes on after a failure here. The
    // check still keeps a null timer out of the call below.
    QVERIFY(led.LedTimer());
    // A direct call runs the slots connected to the signal before it returns, so the picture can
    // be checked on the next line without waiting for the interval.
    QVERIFY(QMetaObject::invokeMethod(led.LedTimer(), "timeout", Qt::DirectConnection));
}

// Integer halves of the size: (8, 8) in a 16 by 16 picture, (11, 8) in the horizontal one of 22 by
// 16. The body of every style has to cover this point, since the tests read the LED's colour from
// it.
QRgb centre(const QImage &img)
{
    return img.pixel(img.width() / 2, img.height() / 2);
}

// One row of expectations. The size is written out here in pixels, so it checks both the picture
// and the size the control takes on.
struct Style {
    TLEDStyle style;
    const char *name;
    QSize size;
};

const Style Styles[] = {{LEDSmall, "small", {16, 16}},          {LEDLarge, "large", {22, 22}},
                        {LEDSqSmall, "square small", {16, 16}}, {LEDSqLarge, "square large", {22, 22}},
                        {LEDVertical, "vertical", {16, 22}},    {LEDHorizontal, "horizontal", {22, 16}}};

// Crosses the six styles with both border states, which makes 12 rows such as "small bordered".
// The values must be streamed in the order of the columns, and the column names must match those
// in QFETCH.
void addStyles()
{
    QTest::addColumn<TLEDStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bordered");
    for (const auto &s : Styles)
        for (bool b : {true, false})
            QTest::addRow("%s %s", s.name, b ? "bordered" : "plain") << s.style << s.size << b;
}

} // namespace

// The tests go from the bare pictures to the control. Flood fill and the drawn pictures come
// first, then ThhALed recolours them, and the rest follow its state: a timer exists only while the
// LED is both on and set to blink, and ColorTemp is true while the false colour is due. Colours
// are read from a rendering of the widget, and blink steps are fired by hand with tick().
class TstLed : public QObject {
    Q_OBJECT
private slots:
    void floodRegionIsFourConnected()
    {
        // A diagonal gap does not join two regions of the same colour.
        QImage img(5, 5, QImage::Format_RGB32);
        img.fill(Qt::white);
        // The black diagonal from (0, 0) to (4, 4) leaves two white triangles of 4 + 3 + 2 + 1 =
        // 10 pixels each, touching only at corners.
        for (int i = 0; i < 5; ++i)
            img.setPixel(i, i, qRgb(0, 0, 0));
        const auto upper = FloodRegion(img, QPoint(4, 0));
        QCOMPARE(int(upper.size()), 10);
        for (const QPoint &p : upper)
            QVERIFY2(p.x() > p.y(), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // The black pixels are diagonal neighbours as well, so a fill started on one of them finds
        // that pixel alone.
        QCOMPARE(int(FloodRegion(img, QPoint(0, 0)).size()), 1);
        // x 5 is just outside an image 5 wide. Such a start gives an empty region, not an error.
        QVERIFY(FloodRegion(img, QPoint(5, 0)).empty());
        // The region is a list of points found earlier, so filling it recolours the upper triangle
        // and leaves the equally white lower one untouched.
        FillRegion(img, upper, Qt::red);
        QCOMPARE(rgb(img.pixel(4, 0)), rgb(Qt::red));
        QCOMPARE(rgb(img.pixel(0, 4)), rgb(Qt::white));
    }

    void picturesKeepBodyAndSurroundings_data() { addStyles(); }
    void picturesKeepBodyAndSurroundings()
    {
        QFETCH(TLEDStyle, style);
        QFETCH(QSize, size);
        QFETCH(bool, bordered);
        const QImage img = Picture(style, bordered);
        QCOMPARE(img.size(), size);
        // Lime and silver are the marker colours of the drawn pictures: lime for the body, silver
        // for what lies around it.
        QCOMPARE(rgb(centre(img)), rgb(Lime));
        QCOMPARE(rgb(img.pixel(0, 0)), rgb(Silver));
        // The surroundings go all the way round, so the corner's fill reaches every edge.
        const auto around = FloodRegion(img, QPoint(0, 0));
        // One fill from (0, 0) has to reach the three other corners too. A body touching an edge
        // all along would cut the surroundings in two, and part of them would keep the old colour.
        for (const QPoint corner : {QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                    QPoint(size.width() - 1, size.height() - 1)})
            QVERIFY(std::find(around.begin(), around.end(), corner) != around.end());
        // A real body, not a dot, and no lime outside it.
        const auto body = FloodRegion(img, QPoint(size.width() / 2, size.height() / 2));
        QVERIFY(body.size() >= 40);
        int lime = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                lime += img.pixel(x, y) == Lime.rgb();
        // The lime pixels of the entire picture are as many as those connected to the centre, so
        // no stray lime pixel exists that a fill from the centre would miss.
        QCOMPARE(lime, int(body.size()));
        QCOMPARE(PictureName(style, bordered).at(0), QLatin1Char(bordered ? 'B' : 'N'));
    }

    void ledPixelsPerStyleAndColour_data()
    {
        QTest::addColumn<TLEDStyle>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<QColor>("on");
        QTest::addColumn<QColor>("off");
        QTest::addColumn<QColor>("border");
        // The frame's colours: inputs and tampers, outputs, the 433 MHz devices.
        const struct {
            const char *name;
            QColor on, off, border;
        } colours[] = {{"red on navy", QColor(255, 0, 0), QColor(0, 0, 128), QColor(255, 255, 0)},
                       {"yellow on blue", QColor(255, 255, 0), QColor(48, 140, 198), QColor(240, 240, 240)},
                       {"amber on lime", QColor(253, 223, 15), QColor(0, 255, 0), QColor(0, 0, 0)}};
        // Three colour sets by six styles by two border states give 36 rows.
        for (const auto &c : colours)
            for (const auto &s : Styles)
                for (bool b : {true, false})
                    QTest::addRow("%s %s %s", s.name, b ? "bordered" : "plain", c.name)
                        << s.style << s.size << b << c.on << c.off << c.border;
    }
    void ledPixelsPerStyleAndColour()
    {
        QFETCH(TLEDStyle, style);
        QFETCH(QSize, size);
        QFETCH(bool, bordered);
        QFETCH(QColor, on);
        QFETCH(QColor, off);
        QFETCH(QColor, border);
        ThhALed led;
        led.ChangeStyle(style);
        led.ChangeBorder(bordered);
        // Blinking is on by default. It is turned off before the value is set, so that the LED
        // stays on its true colour and makes no timer.
        led.ChangeBlink(false);
        led.SetTrueColor(on);
        led.SetFalseColor(off);
        led.SetBordColor(border);
        QCOMPARE(led.size(), size);
        // The border colour takes the place of the surroundings only when the border is off. With
        // the border on, the corners stay silver whatever colour was set.
        const QColor corner = bordered ? Silver : border;

        QImage shown = rendered(led);
        QCOMPARE(rgb(centre(shown)), rgb(off));
        QCOMPARE(rgb(shown.pixel(0, 0)), rgb(corner));
        QCOMPARE(rgb(shown.pixel(size.width() - 1, size.height() - 1)), rgb(corner));

        // The same widget is drawn again after the change, which shows that the value alone swaps
        // the body's colour and leaves the corners as they were.
        led.ChangeValue(true);
        shown = rendered(led);
        QCOMPARE(rgb(centre(shown)), rgb(on));
        QCOMPARE(rgb(shown.pixel(0, 0)), rgb(corner));
        QCOMPARE(rgb(shown.pixel(size.width() - 1, 0)), rgb(corner));
        QVERIFY(!led.LedTimer());
    }

    void defaults()
    {
        ThhALed led;
        QCOMPARE(led.size(), QSize(16, 16));
        QCOMPARE(rgb(led.TrueColor()), rgb(Lime));
        QCOMPARE(rgb(led.FalseColor()), rgb(Silver));
        QVERIFY(led.Blink());
        QVERIFY(led.Bordered());
        QVERIFY(!led.Value());
        QCOMPARE(led.Interval(), 1000);
        QCOMPARE(led.LEDStyle(), LEDSmall);
        // ColorTemp is true for an LED that is off, in step with the false colour it shows.
        QVERIFY(led.ColorTemp());
        QVERIFY(!led.LedTimer());
        QCOMPARE(rgb(centre(rendered(led))), rgb(Silver));
    }

    void stretchedOverItsBounds()
    {
        // The frame lays LEDs over grid cells of other sizes.
        ThhALed led;
        led.ChangeBlink(false);
        led.SetTrueColor(Qt::red);
        led.ChangeValue(true);
        // Twice the default size of 16. Drawn unscaled, the picture would end at x 15 and neither
        // (16, 16) nor (31, 31) would carry its colours.
        led.resize(32, 32);
        const QImage img = rendered(led);
        QCOMPARE(rgb(img.pixel(16, 16)), rgb(Qt::red));
        QCOMPARE(rgb(img.pixel(31, 31)), rgb(Silver));
    }

    void switchingOnAgainKeepsItsTimer()
    {
        ThhALed led;
        led.ChangeValue(true);
        QTimer *timer = led.LedTimer();
        QVERIFY(timer);
        // One tick moves the LED into its false phase, so that a restart by the next call would
        // show up as ColorTemp going false.
        tick(led);
        QVERIFY(led.ColorTemp());
        // Setting a value the LED already has must change nothing: the timer object and the blink
        // phase both stay, so a caller may repeat the same state freely.
        led.ChangeValue(true);
        QCOMPARE(led.LedTimer(), timer);
        QVERIFY(led.ColorTemp()); // not put back to the true colour either
    }

    void steadyWhenNotBlinking()
    {
        ThhALed led;
        led.ChangeBlink(false);
        led.ChangeValue(true);
        QVERIFY(!led.LedTimer());
        // LedTimer() could be null while a timer still lived on as a child, so the children are
        // looked at too.
        QVERIFY(led.findChildren<QTimer *>().isEmpty());
        QCOMPARE(rgb(centre(rendered(led))), rgb(Lime));
        led.ChangeValue(false);
        QVERIFY(!led.LedTimer());
        QCOMPARE(rgb(centre(rendered(led))), rgb(Silver));
    }

    void blinkAlternatesOnEachTick()
    {
        ThhALed led;
        // Set before any timer exists. The value has to be remembered and given to the timer made
        // by ChangeValue(true).
        led.SetInterval(250);
        led.SetTrueColor(Qt::red);
        led.SetFalseColor(Qt::blue);
        QVERIFY(led.findChildren<QTimer *>().isEmpty());
        QSignalSpy ticks(&led, &ThhALed::OnTimer);
        led.ChangeValue(true);
        QVERIFY(led.LedTimer());
        QCOMPARE(led.LedTimer()->interval(), 250);
        QVERIFY(led.LedTimer()->isActive());
        // Blinking starts on the true colour, so the LED is seen to light at once and turns to the
        // false colour on the first tick.
        QCOMPARE(rgb(centre(rendered(led))), rgb(Qt::red));
        tick(led);
        QCOMPARE(rgb(centre(rendered(led))), rgb(Qt::blue));
        QCOMPARE(ticks.count(), 1);
        // The signal carries the sending LED, which lets one slot serve many of them.
        QCOMPARE(ticks.at(0).at(0).value<ThhALed *>(), &led);
        tick(led);
        QCOMPARE(rgb(centre(rendered(led))), rgb(Qt::red));
        QCOMPARE(ticks.count(), 2);

        // A new interval also reaches the timer that is already running.
        led.SetInterval(400);
        QCOMPARE(led.LedTimer()->interval(), 400);

        led.ChangeValue(false);
        QVERIFY(!led.LedTimer());
        // The timer must be gone as soon as ChangeValue returns. One deleted later from the event
        // loop would still be found among the children here.
        QVERIFY(led.findChildren<QTimer *>().isEmpty());
        QCOMPARE(rgb(centre(rendered(led))), rgb(Qt::blue));
    }

    void blinkSwitchedWhileOn()
    {
        ThhALed led;
        led.ChangeBlink(false);
        led.ChangeValue(true);
        QVERIFY(!led.LedTimer());
        // The value is already on, so switching blinking on has to make the timer itself; no
        // further ChangeValue call comes.
        led.ChangeBlink(true);
        QVERIFY(led.LedTimer());
        tick(led);
        QVERIFY(led.ColorTemp());
        // Blinking stops on the true colour.
        led.ChangeBlink(false);
        QVERIFY(!led.LedTimer());
        QVERIFY(!led.ColorTemp());
        QCOMPARE(rgb(centre(rendered(led))), rgb(Lime));
    }

    void blinkSwitchedWhileOffStartsNoTimer()
    {
        ThhALed led;
        led.ChangeBlink(false);
        // Blink alone is not enough for a timer: the value is still off, and ColorTemp stays on
        // the false side.
        led.ChangeBlink(true);
        QVERIFY(!led.LedTimer());
        QVERIFY(led.ColorTemp());
    }

    void newColourWhileBlinkingKeepsBlinking()
    {
        ThhALed led;
        led.ChangeValue(true);
        tick(led);
        // The LED is in its false phase at this point. A new true colour is shown at once, and the
        // next tick goes to the false colour, so the phase starts over from the true side.
        led.SetTrueColor(QColor(0, 0, 255));
        QVERIFY(led.Blink());
        QVERIFY(led.LedTimer());
        QCOMPARE(rgb(centre(rendered(led))), rgb(QColor(0, 0, 255)));
        tick(led);
        QCOMPARE(rgb(centre(rendered(led))), rgb(Silver));
        tick(led);
        QCOMPARE(rgb(centre(led.TruePicture())), rgb(QColor(0, 0, 255)));
        QCOMPARE(rgb(centre(rendered(led))), rgb(QColor(0, 0, 255)));
    }

    void bodyLikeTheSurroundingsStaysABody()
    {
        // Off in silver without a border: the border colour fills the surroundings only.
        ThhALed led;
        // Body and surroundings are both silver here. Replacing by colour would paint the body
        // too; filling by region keeps the two apart.
        led.SetBordColor(QColor(0, 0, 200));
        led.ChangeBorder(false);
        const QImage img = rendered(led);
        QCOMPARE(rgb(centre(img)), rgb(Silver));
        QCOMPARE(rgb(img.pixel(0, 0)), rgb(QColor(0, 0, 200)));
    }

    void mouseNotifications()
    {
        ThhALed led;
        QSignalSpy enter(&led, &ThhALed::OnMouseEnter);
        QSignalSpy leave(&led, &ThhALed::OnMouseLeave);
        QEnterEvent in(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        // sendEvent delivers the event before it returns, so the spy can be read straight away and
        // no real pointer has to move.
        QCoreApplication::sendEvent(&led, &in);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(enter.at(0).at(0).value<ThhALed *>(), &led);
        QEvent out(QEvent::Leave);
        QCoreApplication::sendEvent(&led, &out);
        QCOMPARE(leave.count(), 1);
    }
};

TREMAVO_TEST(TstLed)
#include "tst_led.moc"
