// The live status frame: its make-up, fed by a real status read, the 868 MHz names,
// hover hints and its grids' cells.
#include "windows/support/CellPictures.h"
#include "codec/ComSetRig.h"
#include "support/TestRegistry.h"

#include "codec/LoginStatus.h"
#include "windows/editor/LevelBar.h"
#include "windows/editor/TPannello115.h"

#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using rig::Bytes;

namespace {

using Image = std::array<std::uint8_t, codec::StatusImageSize>;

// Close to white but not equal to it, so a cell that fails to fill its background differs from one
// painted white.
const QColor Paper(250, 250, 250);

// One cell of a grid as the grid paints it, on paper.
QImage cell(editor::DrawGrid *grid, int col, int row)
{
    // The cell is moved to the origin but keeps the size of its own column and row.
    const QRect r(QPoint(0, 0), QSize(grid->ColWidth(col), grid->RowHeight(row)));
    QImage img(r.size(), QImage::Format_RGB32);
    img.fill(Paper);
    QPainter p(&img);
    grid->DrawCell(p, col, row, r);
    return img;
}

// What a picture cell must show: the cell filled white, the picture at the offset.
QImage pictureCell(editor::DrawGrid *grid, int col, const QImage &picture, QPoint at)
{
    // Row 1 gives the height, as the picture cells compared here lie below the header.
    QImage img(grid->ColWidth(col), grid->RowHeight(1), QImage::Format_RGB32);
    img.fill(Paper);
    QPainter p(&img);
    p.fillRect(img.rect(), grid->palette().color(QPalette::Base));
    // The offset may be negative. The picture is then cut at the left and top edges of the cell.
    p.drawImage(at, picture);
    return img;
}

QImage barCell(editor::DrawGrid *grid, int col, float level)
{
    QImage img(grid->ColWidth(col), grid->RowHeight(1), QImage::Format_RGB32);
    img.fill(Paper);
    QPainter p(&img);
    // Grid bars have the caption order of DrawStatus, number first, unlike those made by
    // levelPicture().
    TPannello115::DrawStatus(p, img.rect(), grid->font(), QStringLiteral("%"), level);
    return img;
}

// The expected picture of the battery and signal panels: 128 by 19 pixels on white, with the text
// before the number.
QImage levelPicture(const QFont &font, const QString &text, float level)
{
    QImage img(128, 19, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintLevelBar(p, img.rect(), font, text, level);
    return img;
}

// Installation 1 with device rows of the given numbers named "DEV<n>".
void addDevices(TDM &dm, const QList<int> &numbers)
{
    // Works on the table's current record: append starts a new one, the fields are set on it, and
    // post stores it before the next number begins.
    ds::DataSet &t = *dm.CDSet_DeviceRadioZirel;
    for (int n : numbers) {
        t.append();
        t.field(u"_ID").setAsInteger(n);
        t.field(u"_Nome").setAsString(QStringLiteral("DEV%1").arg(n));
        t.post();
    }
}

void hover(ThhALed *led)
{
    // The LED answers to the enter event itself. The real cursor stays where it is, which matters
    // for the place of the hint.
    QEnterEvent in(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(led, &in);
}

// Record numbers start at 1, and word k goes into field _Msg(k + 1). The record has to be selected
// before edit(), since edit and post act on the current one.
void setWords(ds::DataSet &t, int record, const QStringList &words)
{
    t.setRecNo(record);
    t.edit();
    for (int k = 0; k < words.size(); ++k)
        t.field(QStringLiteral("_Msg%1").arg(k + 1)).setAsString(words[k]);
    t.post();
}

} // namespace

// A LiveStatusModel is filled either by a read through the rig or by decoding an image directly,
// and a frame attached to it shows the result in LEDs, labels and grid cells. The names come from
// the TDM tables by a separate path, started with SetUpDateFlag(true). Grid cells are checked by
// painting the expected cell next to the real one.
class TstStatusFrame : public QObject {
    Q_OBJECT
private slots:
    void madeUpAsTheFormSays()
    {
        // The frame gets a pointer to the model, so the model is declared first and destroyed
        // last.
        LiveStatusModel live;
        TPannello115 f(&live);
        const QColor highlight = f.palette().color(QPalette::Highlight);
        for (int i = 0; i < 64; ++i) {
            ThhALed *led = f.LEDInputs[std::size_t(i)];
            QVERIFY(!led->Value());
            QCOMPARE(led->Tag(), i);
            QVERIFY(!led->Blink());
            QCOMPARE(rgb(led->TrueColor()), rgb(QColor(255, 0, 0)));
            QCOMPARE(rgb(led->FalseColor()), rgb(highlight));
            QCOMPARE(led->parentWidget(), f.DrawGrid2->Host());
            // Inputs run down four blocks of 16 rows, each a text column and an LED column. Input
            // index 20 has its text in column 2 and its LED in column 3, both in row 4.
            QCOMPARE(led->geometry(), f.DrawGrid2->CellRect(i / 16 * 2 + 1, i % 16));
            QCOMPARE(f.TextInputs[std::size_t(i)]->text(), QStringLiteral("ZONA %1").arg(i + 1));
            QCOMPARE(f.TextInputs[std::size_t(i)]->geometry(), f.DrawGrid2->CellRect(i / 16 * 2, i % 16));
        }
        // Column 2 begins after the first text column of 66 and the first LED column of 17, at x
        // 83. Row 1 begins at y 16.
        QCOMPARE(f.DrawGrid2->CellRect(2, 1), QRect(66 + 17, 16, 68, 16));
        // There are 17 output LEDs, one more than the 16 a status image reports.
        for (int i = 0; i < 17; ++i) {
            ThhALed *led = f.LEDOutputs[std::size_t(i)];
            QCOMPARE(rgb(led->TrueColor()), rgb(QColor(255, 255, 0)));
            QCOMPARE(led->LEDStyle(), LEDHorizontal);
            QCOMPARE(led->geometry(), f.DrawGrid3->CellRect(1, i));
            QCOMPARE(f.TextOutputs[std::size_t(i)]->text(), QStringLiteral("SALIDA %1").arg(i + 1));
        }
        const std::array<QLabel *, 4> stateLabels{f.Label_TamperCentrale, f.Label_TamperLinea, f.Label_TamperPeriferica,
                                                  f.Label_Mancanza_AC};
        const char *const stateTexts[] = {"TAMPER SISTEMA", "TAMPER LINEA", "TAMPER PERIFERICO", "ALIMENTACIÓN VAC"};
        for (std::size_t k = 0; k < 4; ++k) {
            ThhALed *led = f.LEDStato[k];
            // The texts hold accented letters as UTF-8 bytes, so they are converted with fromUtf8.
            QCOMPARE(stateLabels[k]->text(), QString::fromUtf8(stateTexts[k]));
            // Each state LED starts where its label ends, so its place follows the label's width.
            QCOMPARE(led->pos(), QPoint(stateLabels[k]->x() + stateLabels[k]->width(), stateLabels[k]->y()));
            QCOMPARE(rgb(led->TrueColor()), rgb(QColor(255, 0, 0)));
            QCOMPARE(rgb(led->FalseColor()), rgb(QColor(0, 255, 0)));
            QCOMPARE(led->Tag(), int(k));
        }
        QCOMPARE(f.Label_NomeOperatore_Label->text(), QStringLiteral("PROVEDOR:"));
        QCOMPARE(f.Label_Credito_Label->text(), QStringLiteral("CREDITO:"));
        QCOMPARE(f.Label_gsm_signal->text(), QStringLiteral("SEÑAL GSM:"));
        QCOMPARE(f.GroupBox_Battery->title(), QStringLiteral("  BATERIA  "));

        // The 433 MHz page: made, highlighted, its tab hidden until a model needs it.
        QCOMPARE(f.PageControl1->tabText(0), QStringLiteral("433Mhz"));
        QCOMPARE(f.PageControl1->tabText(1), QStringLiteral("868Mhz"));
        QVERIFY(!f.PageControl1->isTabVisible(0));
        QVERIFY(f.PageControl1->isTabVisible(1));
        QVERIFY(f.PageHighlighted(0));
        QVERIFY(!f.DrawGrid1->isHidden());
        static const char *const legend[] = {" T", " S", "C1", "C2", "C3", "C4", "C5", "BAT", "SIG"};
        for (int k = 0; k < 9; ++k) {
            for (int b = 0; b < 4; ++b) {
                // The labels are stored by legend first and block second, while the grid is laid
                // out in blocks of ten columns. "BAT" (k 7) in the third block (b 2) is element 30
                // and stands in column 28.
                QLabel *l = f.TextRadioLeggend[std::size_t(k * 4 + b)];
                QVERIFY(l);
                QCOMPARE(l->text(), QLatin1String(legend[k]));
                QCOMPARE(l->geometry(), f.DrawGrid1->CellRect(k + 1 + 10 * b, 0));
            }
        }
        for (int i = 0; i < 64; ++i) {
            const auto at = std::size_t(i);
            // Row 0 holds the legends, so devices start at row 1. Index 20 gives row 5 and base
            // 10, with the tamper LED in column 11, the fifth input in 17 and the signal bar in
            // 19.
            const int row = i % 16 + 1;
            const int base = 10 * (i / 16);
            QCOMPARE(f.TextRadio[at]->text(), QStringLiteral("D.%1").arg(i + 1));
            QCOMPARE(f.LEDRadioTamper[at]->geometry(), f.DrawGrid1->CellRect(base + 1, row));
            QCOMPARE(f.LEDRadioIn5[at]->geometry(), f.DrawGrid1->CellRect(base + 7, row));
            QCOMPARE(rgb(f.LEDRadioIn1[at]->TrueColor()), rgb(QColor(253, 223, 15)));
            QCOMPARE(f.BARGRAFSIG[at]->geometry(), f.DrawGrid1->CellRect(base + 9, row));
            QCOMPARE(f.BARGRAFBAT[at]->maximum(), 100);
            // The placeholder is not the same for all devices: the battery labels have it in the
            // first block only, the signal labels in the first and the last.
            QCOMPARE(f.LABELBAT[at]->text(), i < 16 ? QStringLiteral("...") : QString());
            QCOMPARE(f.LABELSIG[at]->text(), i < 16 || i >= 48 ? QStringLiteral("...") : QString());
        }
        QCOMPARE(f.TEXT_TELEC[0], QStringLiteral("--1"));
        QCOMPARE(f.TEXT_TELEC[39], QStringLiteral("--40"));
        QCOMPARE(f.TEXT_DEVICE[63], QStringLiteral("--64"));
        QCOMPARE(f.TEXT_REPEATER[7], QStringLiteral("--8"));
        QCOMPARE(f.Timer2->interval(), 2000);
        QVERIFY(!f.Timer2->isActive());
        QVERIFY(f.LLabel->isHidden());
        QVERIFY(!f.UpDateFlag());
        // The remote controls have no "T" or "S" column.
        QCOMPARE(f.DrawGrid6->ColCount(), 3);
        // With no status read yet, a level cell shows an empty bar with a caption of zero.
        QCOMPARE(cell(f.DrawGrid6, 1, 1), barCell(f.DrawGrid6, 1, 0));
        QCOMPARE(f.DrawGrid4->ColCount(), 8);
        // One header row and 64 device rows.
        QCOMPARE(f.DrawGrid4->RowCount(), 65);
        QCOMPARE(f.DrawGrid4->ColWidth(6), 105);
    }

    void fedByTheStatusRead()
    {
        rig::Relay r;
        Image img{};
        img[0] = 0x81;  // inputs 1 and 8
        // Bits count from the lowest within each byte: byte 7, bit 6 is index 7 * 8 + 6 = 62, so
        // input 63.
        img[7] = 0x40;  // input 63
        img[8] = 0x01;  // output 1
        img[9] = 0x80;  // output 16
        std::copy_n("MOVISTAR", 8, img.begin() + 11);
        std::copy_n("5,20", 4, img.begin() + 44);
        img[58] = 0x35; // signal 125, mains fine, battery 60
        img[59] = 0x05; // system and peripheral tamper
        // The number added to 191, and to 319 below, is the device number used as _ID in the radio
        // table. 25 is the first device, 85 the fifth siren and 1 the first remote control, just
        // as the name checks at the end of this test have it.
        img[191 + 25] = 0x81;  // device entry 0: T and C1
        img[191 + 85] = 0x40;  // siren entry 4: S
        img[191 + 1] = 0xFF;   // a remote control's state byte means nothing
        img[319 + 1] = 0xA9;   // remote control 0: battery 100, signal 100
        img[319 + 25] = 0x34;  // device entry 0: battery 50, signal 30
        // The simulator must hold the image before the first part is asked for.
        r.sim().setStatusImage(img);

        TPannello115 f(&r.com.LiveStatus(), &r.dm);
        // Lit by hand before the read, so that the check further down can show the read does not
        // touch it.
        f.LEDOutputs[16]->ChangeValue(true);
        // The image comes in several parts, asked for in order from 0, and each request has to
        // succeed.
        for (int p = 0; p < codec::StatusParts; ++p)
            QCOMPARE(TErrorName(r.com.LogIn(1, std::uint8_t(p), false)), TErrorName(LOGINADMIN));
        // The parts lead to one update together, not one each, so the frame is not refreshed from
        // a half-filled image.
        QCOMPARE(r.com.LiveStatus().Updates, 1);

        for (int i = 0; i < 64; ++i)
            QCOMPARE(f.LEDInputs[std::size_t(i)]->Value(), i == 0 || i == 7 || i == 62);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(f.LEDOutputs[std::size_t(i)]->Value(), i == 0 || i == 15);
        QVERIFY(f.LEDOutputs[16]->Value()); // not part of the image
        QCOMPARE(f.LEDStato[0]->Value(), true);
        QCOMPARE(f.LEDStato[1]->Value(), false);
        QCOMPARE(f.LEDStato[2]->Value(), true);
        QCOMPARE(f.LEDStato[3]->Value(), false);
        QCOMPARE(f.Label_NomeOperatore->text(), QStringLiteral("MOVISTAR"));
        // The image holds only the amount; the space and the euro sign are added for display.
        QCOMPARE(f.Label_Credito->text(), QStringLiteral(u"5,20 \u20AC"));

        // The bars: clipped in the picture, raw in the caption.
        const QImage battery = f.Image_BATTERY->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(battery, levelPicture(f.Panel_Battery->font(), QString(), 60));
        const QImage signal = f.Image_GSM_SIGNAL->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(signal, levelPicture(f.Panel_GSM_SIGNAL->font(), QStringLiteral("%"), 125));
        // At 100 and at 125 the bar is filled alike, so this difference can only come from the
        // caption.
        QVERIFY(signal != levelPicture(f.Panel_GSM_SIGNAL->font(), QStringLiteral("%"), 100));
        // Column 125 of a picture 128 wide is near the right end of the track. It is filled at 125
        // but still track at 124 for the battery's 60.
        QCOMPARE(rgb(signal.pixel(125, 9)), rgb(levelbar::FillColor));
        QCOMPARE(rgb(battery.pixel(3, 9)), rgb(levelbar::FillColor));
        QCOMPARE(rgb(battery.pixel(124, 9)), rgb(levelbar::TrackColor));

        // The 868 MHz grids show the decoded cells and levels.
        const auto &pics = f.ImageList1;
        QCOMPARE(cell(f.DrawGrid4, 1, 1), pictureCell(f.DrawGrid4, 1, pics[3], {0, 0}));   // T on
        QCOMPARE(cell(f.DrawGrid4, 2, 1), pictureCell(f.DrawGrid4, 2, pics[2], {0, 0}));   // S off
        QCOMPARE(cell(f.DrawGrid4, 3, 1), pictureCell(f.DrawGrid4, 3, pics[1], {-2, -3})); // C1 on
        QCOMPARE(cell(f.DrawGrid4, 4, 1), pictureCell(f.DrawGrid4, 4, pics[0], {-2, -3})); // C2 off
        // The same column for a device that is on and one that is off. It would fail if the two
        // pictures looked alike and the comparisons above proved nothing.
        QVERIFY(cell(f.DrawGrid4, 3, 1) != cell(f.DrawGrid4, 3, 2));
        QCOMPARE(cell(f.DrawGrid4, 6, 1), barCell(f.DrawGrid4, 6, 50));
        QCOMPARE(cell(f.DrawGrid4, 7, 1), barCell(f.DrawGrid4, 7, 30));
        // Siren entry 4 stands in row 5, below the header. Row 4, checked next, is its neighbour
        // and must be off.
        QCOMPARE(cell(f.DrawGrid5, 2, 5), pictureCell(f.DrawGrid5, 2, pics[3], {0, 0}));
        QCOMPARE(cell(f.DrawGrid5, 2, 4), pictureCell(f.DrawGrid5, 2, pics[2], {0, 0}));
        QCOMPARE(cell(f.DrawGrid6, 1, 1), barCell(f.DrawGrid6, 1, 100));
        QCOMPARE(cell(f.DrawGrid6, 2, 1), barCell(f.DrawGrid6, 2, 100));
        // Header pictures of the level columns.
        QImage header(f.DrawGrid4->ColWidth(6), f.DrawGrid4->RowHeight(0), QImage::Format_RGB32);
        header.fill(Paper);
        {
            QPainter p(&header);
            // Header cells are filled with the button colour, not the white used for picture
            // cells.
            p.fillRect(header.rect(), f.DrawGrid4->palette().color(QPalette::Button));
            p.drawImage(QPoint(20, -7), f.ImageList2[0]);
        }
        QCOMPARE(cell(f.DrawGrid4, 6, 0), header);

        // Device names, after a reload from the 868 MHz table.
        addDevices(r.dm, {1, 25, 85, 128});
        f.SetUpDateFlag(true);
        QCOMPARE(f.TEXT_TELEC[0], QStringLiteral("DEV1"));
        QCOMPARE(f.TEXT_DEVICE[0], QStringLiteral("DEV25"));
        QCOMPARE(f.TEXT_SIRENA[4], QStringLiteral("DEV85"));
        QCOMPARE(f.TEXT_REPEATER[7], QStringLiteral("DEV128"));
        // Numbers without a row in the table keep their placeholder.
        QCOMPARE(f.TEXT_DEVICE[1], QStringLiteral("--2"));
    }

    void aFrameMadeAfterAReadShowsIt()
    {
        LiveStatusModel live;
        Image img{};
        // Byte 3, bit 0 is index 3 * 8 = 24, which is input 25.
        img[3] = 0x01; // input 25
        std::copy_n("VODA", 4, img.begin() + 11);
        SystemType sys;
        codec::DecodeStatusImage(img, live.Data, sys);
        // Published before the frame exists. The frame cannot have heard this update, so it has to
        // take over the model's present data when it is made.
        live.Publish();
        TPannello115 f(&live);
        QVERIFY(f.LEDInputs[24]->Value());
        QCOMPARE(f.Label_NomeOperatore->text(), QStringLiteral("VODA"));
    }

    void nameReload_data()
    {
        QTest::addColumn<QList<int>>("devices");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("telec");
        QTest::addColumn<QString>("siren4");
        QList<int> ten;
        QStringList tenNames;
        for (int n = 1; n <= 10; ++n) {
            ten << n;
            tenNames << QStringLiteral("DEV%1").arg(n);
        }
        // Expected names when no record belongs to a remote control: the placeholders from "--1"
        // to "--10".
        QStringList untouched;
        for (int n = 1; n <= 10; ++n)
            untouched << QStringLiteral("--%1").arg(n);
        QTest::newRow("ten records to remote controls 1..10") << ten << QString() << tenNames << QStringLiteral("--5");
        QTest::newRow("record 85 to the fifth siren") << QList<int>{85} << QString() << untouched << QStringLiteral("DEV85");
        // The wireless page keeps a filter on the table; every row is still read.
        QTest::newRow("page filter suspended")
            << (ten + QList<int>{85}) << QStringLiteral("_ID >= 21 and _ID <= 24") << tenNames << QStringLiteral("DEV85");
    }
    void nameReload()
    {
        QFETCH(QList<int>, devices);
        QFETCH(QString, filter);
        QFETCH(QStringList, telec);
        QFETCH(QString, siren4);
        TDM dm;
        rig::addInstallation(dm, 1, QStringLiteral("MODEL Doltam"), QString());
        addDevices(dm, devices);
        ds::DataSet &t = *dm.CDSet_DeviceRadioZirel;
        // Set before the frame is made, as if another page had left its filter on the shared
        // table.
        if (!filter.isEmpty()) {
            t.setFilter(filter);
            t.setFiltered(true);
        }
        LiveStatusModel live;
        TPannello115 f(&live, &dm);
        // False must not start a reload: the table already has names, yet the placeholders stay.
        f.SetUpDateFlag(false);
        QCOMPARE(f.TEXT_TELEC[0], QStringLiteral("--1"));
        f.SetUpDateFlag(true);
        // The flag is a request. It is back to false once the reload is done, so the same names
        // are not read again.
        QVERIFY(!f.UpDateFlag());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(f.TEXT_TELEC[std::size_t(i)], telec[i]);
        // The eleventh remote control has no record in any of the rows and shows that the reload
        // stops at the numbers it found.
        QCOMPARE(f.TEXT_TELEC[10], QStringLiteral("--11"));
        QCOMPARE(f.TEXT_SIRENA[4], siren4);
        QCOMPARE(f.TEXT_SIRENA[0], QStringLiteral("--1"));
        // The table's own filter is as it was.
        QCOMPARE(t.filter(), filter);
        QCOMPARE(t.isFiltered(), !filter.isEmpty());
    }

    void nameReloadWithTheTableClosed()
    {
        TDM dm;
        rig::addInstallation(dm, 1, QStringLiteral("MODEL Doltam"), QString());
        addDevices(dm, {1, 2});
        LiveStatusModel live;
        TPannello115 f(&live, &dm);
        // Closed after the frame was made. The request must still be used up and the placeholders
        // kept, without touching the closed table.
        dm.CDSet_DeviceRadioZirel->close();
        f.SetUpDateFlag(true);
        QVERIFY(!f.UpDateFlag());
        QCOMPARE(f.TEXT_TELEC[0], QStringLiteral("--1"));
        // And with no data source at all.
        TPannello115 alone(&live);
        alone.SetUpDateFlag(true);
        QCOMPARE(alone.TEXT_TELEC[1], QStringLiteral("--2"));
    }

    void hoverHints()
    {
        TDM dm;
        QVERIFY(dm.AddDataSet(1).ok());
        // An LED finds its text by its tag plus one, so record 5 belongs to LEDInputs[4].
        setWords(*dm.CDSet_Ingressi, 5, {QStringLiteral("PUERTA"), QStringLiteral("ENTRADA"),
                                         QStringLiteral("PRINCIPAL"), QStringLiteral("NORTE")});
        ds::DataSet &outputs = *dm.CDSet_Uscite;
        // Cuts the table to three records, taking the last one each time, so that the LED with tag
        // 5 further down has none.
        while (outputs.recordCount() > 3) {
            outputs.last();
            outputs.remove();
        }
        // The third word is empty but keeps its place in the joined text, which gives the two
        // spaces before "X" in the expected hint.
        setWords(outputs, 2, {QStringLiteral("SIRENA"), QStringLiteral("EXTERIOR"), QString(), QStringLiteral("X")});
        LiveStatusModel live;
        TPannello115 f(&live, &dm);
        f.resize(1000, 700);
        f.show();
        // isVisible() on the hint is true only when its parents are shown too, so the frame has to
        // be on screen before the first hover.
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        hover(f.LEDInputs[4]);
        QVERIFY(f.LLabel->isVisible());
        QCOMPARE(f.LLabel->text(), QStringLiteral("PUERTA ENTRADA PRINCIPAL NORTE"));
        QCOMPARE(f.TagLed, 4);
        QVERIFY(f.Timer2->isActive());
        // Fires the hide timer at once in place of the two second wait. The timeout has to hide
        // the hint and stop the timer.
        QVERIFY(QMetaObject::invokeMethod(f.Timer2, "timeout", Qt::DirectConnection));
        QVERIFY(!f.LLabel->isVisible());
        QVERIFY(!f.Timer2->isActive());

        // An output's hint is placed from the output grid.
        hover(f.LEDOutputs[1]);
        QVERIFY(f.LLabel->isVisible());
        QCOMPARE(f.LLabel->text(), QStringLiteral("SIRENA EXTERIOR  X"));
        QWidget *host = f.DrawGrid3->Host();
        // The hint lies 10 pixels right of and below the real cursor. The point is taken in the
        // output grid's coordinates and then mapped to the frame, as the label's position is
        // relative to the frame.
        QCOMPARE(f.LLabel->pos(), host->mapTo(&f, host->mapFromGlobal(QCursor::pos()) + QPoint(10, 10)));
        QVERIFY(f.DrawGrid3->Host()->mapTo(&f, QPoint(0, 0)) != f.DrawGrid2->Host()->mapTo(&f, QPoint(0, 0)));
        f.Timer2Timer();
        QVERIFY(!f.LLabel->isVisible());

        // No record for the LED: no hint.
        hover(f.LEDOutputs[5]);
        QVERIFY(!f.LLabel->isVisible());
        QVERIFY(!f.Timer2->isActive());
        // The tag is noted even when no record is found, so TagLed names the LED last hovered, not
        // the one last described.
        QCOMPARE(f.TagLed, 5);

        // Nothing while the table is closed.
        dm.CDSet_Ingressi->close();
        // This LED had a hint at the start of the test, so only the closed table can be what keeps
        // it away now.
        hover(f.LEDInputs[4]);
        QVERIFY(!f.LLabel->isVisible());
    }

    void pageChangeHighlightsTheActivePage()
    {
        LiveStatusModel live;
        TPannello115 f(&live);
        // The 433 MHz tab starts hidden and is shown first so that it can be selected. Showing it
        // does not change the current page, as the next line checks.
        f.PageControl1->setTabVisible(0, true);
        QCOMPARE(f.PageControl1->currentIndex(), 1);
        f.PageControl1->setCurrentIndex(0);
        QVERIFY(f.PageHighlighted(0));
        // Both pages are checked after each change: the old one must lose its highlight as the new
        // one gains it.
        QVERIFY(!f.PageHighlighted(1));
        f.PageControl1->setCurrentIndex(1);
        QVERIFY(!f.PageHighlighted(0));
        QVERIFY(f.PageHighlighted(1));
        // The highlight is also visible on the tab itself, as its text colour.
        QCOMPARE(f.PageControl1->tabBar()->tabTextColor(1), f.palette().color(QPalette::Highlight));
    }
};

TREMAVO_TEST(TstStatusFrame)
#include "tst_statusframe.moc"
