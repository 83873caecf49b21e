// The live status frame on its own, fed with a sample status read and the device
// names and message words of a new installation, to see it at work.
// "--radio433" shows the 433 MHz page; "--screenshot FILE" saves a picture of
// the screen once the window is up and quits.
#include "codec/LiveStatus.h"
#include "codec/LoginStatus.h"
#include "link/SystemType.h"
#include "model/TDM.h"
#include "support/DemoScreenshot.h"
#include "windows/editor/TPannello115.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTabWidget>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

std::array<std::uint8_t, codec::StatusImageSize> sampleImage()
{
    std::array<std::uint8_t, codec::StatusImageSize> img{};
    img[0] = 0x05; // inputs 1 and 3
    img[1] = 0x80; // input 16
    img[4] = 0x11; // inputs 33 and 37
    img[8] = 0x03; // outputs 1 and 2
    img[9] = 0x40; // output 15
    std::memcpy(img.data() + 11, "MOVISTAR", 8);
    std::memcpy(img.data() + 44, "012.50", 6);
    std::memcpy(img.data() + 50, "1.07", 4);
    std::memcpy(img.data() + 54, "H2.1", 4);
    img[58] = 0x43; // signal 75, battery 80
    img[59] = 0x02; // line tamper
    img[60] = 0x17;
    for (int n = 1; n <= 128; ++n) {
        img[std::size_t(191 + n)] = std::uint8_t(n % 5 == 0 ? 0x81 : (n % 7 == 0 ? 0x43 : 0x00));
        img[std::size_t(319 + n)] = std::uint8_t(((n % 11) << 4) | (n % 10));
    }
    return img;
}

void nameDevices(TDM &dm)
{
    ds::DataSet &t = *dm.CDSet_DeviceRadioZirel;
    for (t.first(); !t.eof(); t.next()) {
        const int n = t.field(u"_ID").asInteger();
        t.edit();
        t.field(u"_Nome").setAsString(QStringLiteral("DISP%1").arg(n));
        t.post();
    }
    ds::DataSet &z = *dm.CDSet_Ingressi;
    for (z.first(); !z.eof(); z.next()) {
        z.edit();
        z.field(u"_Msg1").setAsString(QStringLiteral("PUERTA"));
        z.field(u"_Msg2").setAsString(QStringLiteral("ENTRADA"));
        z.post();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    const QCommandLineOption shot = testsupport::ScreenshotOption();
    QCommandLineOption radio433(QStringLiteral("radio433"), QStringLiteral("Show the 433 MHz page too."));
    args.addOption(shot);
    args.addOption(radio433);
    args.process(app);

    TDM dm;
    if (const TDMResult r = dm.AddDataSet(7); !r) {
        std::fprintf(stderr, "status-demo: %s\n", qPrintable(r.message()));
        return 1;
    }
    nameDevices(dm);

    LiveStatusModel live;
    SystemType system;
    codec::DecodeStatusImage(sampleImage(), live.Data, system);
    live.Publish();

    TPannello115 frame(&live, &dm);
    frame.setWindowTitle(QStringLiteral("status-demo — ") + codec::VersionStatusText(system));
    frame.SetUpDateFlag(true);
    if (args.isSet(radio433)) {
        frame.PageControl1->setTabVisible(0, true);
        frame.PageControl1->setCurrentIndex(0);
    }
    frame.resize(1000, 720);
    frame.show();

    if (args.isSet(shot))
        testsupport::SaveScreenshotAndQuit(frame, args.value(shot));
    return app.exec();
}
