// Section 0 (login) on both links and section 1 (identity and live status).
#include "codec/ComSetRig.h"
#include "support/TestRegistry.h"

#include "codec/LoginStatus.h"
#include "link/PanelFrame.h"
#include "link/RelayTransport.h"

#include <QSignalSpy>
#include <QTest>

using namespace rig;
using sim::SimFault;
using sim::SimFaultPlan;

// Calls LogIn with sections 0 and 1 against a simulated panel, then compares the returned TError
// with the globals PanelConnected, PanelImage and PanelSystem, the recorded window updates and the
// requests the panel received. Section 1 is read as seven parts of 64 bytes: parts 0 to 5 are only
// stored, and part 6 starts the decoding that updates the live status and marks the panel
// connected. The later tests skip the link and give a hand-built image to
// codec::DecodeStatusImage, or ask ZirelDeviceSlot for a device's place in the tables. The link
// tests count on a new rig starting with the globals cleared.
Q_DECLARE_METATYPE(TError)

namespace {

using Image = std::array<std::uint8_t, codec::StatusImageSize>;

// Turns a record into text, first cell leftmost, so a failed comparison shows the whole record at
// once. Any value other than ledOn becomes 0.
QString cells(const TLedRecord &r)
{
    QString s;
    for (TLeds c : r)
        s += c == ledOn ? u'1' : u'0';
    return s;
}

} // namespace

class TstStatus : public QObject {
    Q_OBJECT
private slots:
    void loginTable_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<TError>("serial");
        QTest::addColumn<TError>("relay");
        // On the serial line the exchange reads the one-byte reply as a status first.
        QTest::newRow("0 accepted") << 0 << LOGINADMIN << LOGINADMIN;
        QTest::newRow("1 user rights") << 1 << DATACORRUPT << LOGINUSER;
        QTest::newRow("128 refused") << 128 << DATACORRUPT << LOGOUT;
        QTest::newRow("129 keypad user") << 129 << USER_KEYBOARD << USER_KEYBOARD;
        QTest::newRow("130 not enabled") << 130 << TELENABLE << TELENABLE;
        QTest::newRow("131 invalid") << 131 << DATACORRUPT << INVALID_PACKET;
        QTest::newRow("5 other") << 5 << DATACORRUPT << LOGOUT;
    }
    void loginTable()
    {
        QFETCH(int, reply);
        QFETCH(TError, serial);
        QFETCH(TError, relay);
        auto check = [&](auto &r, TError expected) -> void {
            r.sim().setLoginStatus(std::uint8_t(reply));
            r.session().PanelConnected = reply != 0; // so a change shows
            QCOMPARE(TErrorName(r.com.LogIn(0, 0, false)), TErrorName(expected));
            const bool accepted = expected == LOGINADMIN || expected == LOGINUSER;
            if (accepted) {
                QVERIFY(r.session().PanelConnected);
                QCOMPARE(r.windows.status.value(0), QStringLiteral("CONECTADO"));
                QCOMPARE(r.windows.enabled.value(QStringLiteral("Action7"), true), false);
                QCOMPARE(r.windows.enabled.value(QStringLiteral("Action19"), true), false);
                QCOMPARE(r.windows.enabled.value(QStringLiteral("Action13"), true), false);
                QCOMPARE(r.windows.toolBarRepaints, 1);
                const bool admin = expected == LOGINADMIN;
                QCOMPARE(r.windows.enabled.contains(QStringLiteral("Action5")), admin);
                QCOMPARE(r.windows.enabled.contains(QStringLiteral("Action6")), admin);
                QCOMPARE(r.windows.enabled.value(QStringLiteral("Action5")), admin);
                QCOMPARE(r.windows.windowRepaints, 0);
            }
        };
        {
            Serial r;
            QVERIFY(r.ready());
            check(r, serial);
            if (serial == DATACORRUPT || serial == TELENABLE) {
                // Passed through from the exchange: nothing else changes.
                QVERIFY(r.windows.log.isEmpty());
                QVERIFY(r.session().PanelConnected);
            }
            if (serial == USER_KEYBOARD) {
                QVERIFY(!r.session().PanelConnected);
                QCOMPARE(r.windows.status.value(0), QStringLiteral("DESCONECTADO"));
            }
            QVERIFY(r.panel.waitIdle(2000));
            const auto req = r.sim().requests();
            QCOMPARE(req.size(), std::size_t(1));
            QCOMPARE(show(req[0].frame), show(BuildPanelFrame(Bytes{'1', '2', '3', '4', '5', '6'}, 0, 0, false)));
        }
        {
            Relay r;
            check(r, relay);
            if (relay != LOGINADMIN && relay != LOGINUSER) {
                // Every reply byte but 0 and 1 is a refusal here.
                QVERIFY(!r.session().PanelConnected);
                QCOMPARE(r.windows.status.value(0), QStringLiteral("DESCONECTADO"));
                for (const char *a : {"Action1", "Action7", "Action19", "Action13"})
                    QCOMPARE(r.windows.enabled.value(QLatin1String(a)), true);
                QVERIFY(!r.windows.enabled.contains(QStringLiteral("Action5")));
                QCOMPARE(r.windows.windowRepaints, 1);
                QCOMPARE(r.windows.toolBarRepaints, 1);
            }
        }
    }

    void loginRequestCarriesTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("six characters") << QStringLiteral("987654") << QByteArray("987654");
        // Shorter codes are filled up to six bytes with zeros. The explicit length is needed
        // because QByteArray would otherwise stop at the first zero and hold only four bytes.
        QTest::newRow("four characters") << QStringLiteral("1234") << QByteArray("1234\0\0", 6);
        QTest::newRow("none") << QString() << QByteArray(6, '\0');
    }
    void loginRequestCarriesTheCode()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, bytes);
        Relay r;
        // The code is changed between edit and post, and the record must be posted before LogIn is
        // called.
        r.dm.CDSet_Tremavo->edit();
        r.dm.CDSet_Tremavo_PswTeleGestione->setAsString(code);
        r.dm.CDSet_Tremavo->post();
        QCOMPARE(TErrorName(r.com.LogIn(0, 0, false)), TErrorName(LOGINADMIN));
        const auto req = r.sim().requests();
        QCOMPARE(req.size(), std::size_t(1));
        QCOMPARE(show(req[0].data), show(Bytes(bytes.begin(), bytes.end())));
    }

    // A section 0 call with the write flag returns LOGINADMIN although no request reaches the
    // panel, so that result alone is no proof of a login.
    void loginWriteDoesNothing()
    {
        Relay r;
        QCOMPARE(TErrorName(r.com.LogIn(0, 0, true)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().requestCount(), 0);
        QVERIFY(r.windows.log.isEmpty());
    }

    void loginExchangeFailures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<TError>("result");
        QTest::newRow("silence") << int(SimFault::Silence) << 0 << REPLY;
        QTest::newRow("status 83") << int(SimFault::StatusReply) << 0x83 << DATACORRUPT;
        QTest::newRow("status 01") << int(SimFault::StatusReply) << 0x01 << DATACORRUPT;
        QTest::newRow("status 82") << int(SimFault::StatusReply) << 0x82 << TELENABLE;
    }
    void loginExchangeFailures()
    {
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(TError, result);
        Serial r;
        QVERIFY(r.ready());
        r.sim().injectFault(SimFaultPlan{SimFault(fault), std::uint8_t(status)});
        QCOMPARE(TErrorName(r.com.LogIn(0, 0, false)), TErrorName(result));
        QVERIFY(r.windows.log.isEmpty());
        QVERIFY(!r.session().PanelConnected);
    }

    void loginReplyWithoutDataAcceptsNothing()
    {
        // A well-formed reply to the login that carries no data byte.
        struct EmptyReply : IRelayTransport {
            int SendCmd(std::span<const std::uint8_t>, bool) override { return 1; }
            int ReceiveData(std::span<std::uint8_t> data, int) override
            {
                const Bytes frame = BuildPanelFrame({}, 0, 0, false);
                std::copy(frame.begin(), frame.end(), data.begin());
                return int(frame.size());
            }
        };
        Relay r;
        r.com.SetCloudSocket(std::make_unique<EmptyReply>());
        r.session().ReplyData.fill(0); // a leftover 0 would read as an acceptance
        r.session().PanelConnected = true;
        QCOMPARE(TErrorName(r.com.LogIn(0, 0, false)), TErrorName(LOGOUT));
        QVERIFY(!r.session().PanelConnected);
        QCOMPARE(r.windows.status.value(0), QStringLiteral("DESCONECTADO"));
    }

    // For section 0 a link that is down gives LOGTIMEOUT; the same state gives LOGOUT for section
    // 1, as statusWithoutALink checks.
    void loginWithoutALinkTimesOut()
    {
        Relay r;
        r.link->connected = false;
        QCOMPARE(TErrorName(r.com.LogIn(0, 0, false)), TErrorName(LOGTIMEOUT));
    }

    void statusReadDecodesAtTheLastPart_data()
    {
        QTest::addColumn<bool>("rw");
        QTest::newRow("read") << false;
        QTest::newRow("write reads the same") << true;
    }
    void statusReadDecodesAtTheLastPart()
    {
        QFETCH(bool, rw);
        Serial r;
        QVERIFY(r.ready());
        QSignalSpy changed(&r.com.LiveStatus(), &LiveStatusModel::Changed);
        for (int p = 0; p < 6; ++p)
            QCOMPARE(TErrorName(r.com.LogIn(1, std::uint8_t(p), rw)), TErrorName(LOGINADMIN));
        // Six parts stored, nothing shown yet.
        const Bytes image = r.sim().statusImage();
        QCOMPARE(show(std::span(r.session().PanelImage).first(6 * 64)), show(std::span(image).first(6 * 64)));
        QCOMPARE(changed.count(), 0);
        QVERIFY(r.windows.log.isEmpty());
        QVERIFY(r.session().PanelSystem.SystemSWver.isEmpty());
        QVERIFY(!r.session().PanelConnected);

        QCOMPARE(TErrorName(r.com.LogIn(1, 6, rw)), TErrorName(LOGINADMIN));
        QCOMPARE(changed.count(), 1);
        QVERIFY(r.session().PanelConnected);
        QCOMPARE(r.windows.status.value(0), QStringLiteral("CONECTADO"));
        QCOMPARE(r.windows.status.value(2), QStringLiteral("Ver. FW: 1.07 HW: H2.1"));
        QCOMPARE(r.windows.enabled.value(QStringLiteral("Action7"), true), false);
        QCOMPARE(r.session().PanelSystem.SystemSWver, QStringLiteral("1.07"));
        QCOMPARE(r.session().PanelSystem.SystemHWver, QStringLiteral("H2.1"));
        QCOMPARE(r.session().PanelSystem.System, 1);
        const LiveStatus &live = r.com.LiveStatus().Data;
        QCOMPARE(live.NomeOperatore, QStringLiteral("SIMTEL"));
        QCOMPARE(live.Credito, QStringLiteral(u"012.50 \u20AC"));
        QVERIFY(r.panel.waitIdle(2000));
        const auto req = r.sim().requests();
        QCOMPARE(req.size(), std::size_t(7));
        for (int p = 0; p < 7; ++p) {
            QCOMPARE(req[std::size_t(p)].part, p);
            QVERIFY(!req[std::size_t(p)].write);
            QCOMPARE(show(req[std::size_t(p)].data), QByteArray("00"));
        }
    }

    void statusPartThreeOfSevenOnlyStores()
    {
        Relay r;
        Image image{};
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = std::uint8_t(i * 3);
        r.sim().setStatusImage(image);
        r.session().PanelSystem.SystemSWver = QStringLiteral("old");
        QCOMPARE(TErrorName(r.com.LogIn(1, 3, false)), TErrorName(LOGINADMIN));
        QCOMPARE(show(std::span(r.session().PanelImage).subspan(192, 64)), show(std::span(image).subspan(192, 64)));
        QCOMPARE(show(std::span(r.session().PanelImage).first(192)), show(Bytes(192, 0)));
        QCOMPARE(r.session().PanelSystem.SystemSWver, QStringLiteral("old"));
        QCOMPARE(r.com.LiveStatus().Updates, 0);
        QVERIFY(r.windows.log.isEmpty());
    }

    void statusExchangeFailures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<TError>("result");
        const int S = int(SimFault::StatusReply);
        QTest::newRow("silence") << int(SimFault::Silence) << 0 << REPLY;
        QTest::newRow("keypad user") << S << 0x81 << USER_KEYBOARD;
        QTest::newRow("not enabled") << S << 0x82 << TELENABLE;
        QTest::newRow("refused") << S << 0x01 << DATACORRUPT;
        QTest::newRow("bad status") << S << 0x83 << DATACORRUPT;
    }
    void statusExchangeFailures()
    {
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(TError, result);
        Serial r;
        QVERIFY(r.ready());
        for (int p = 0; p < 6; ++p)
            QCOMPARE(TErrorName(r.com.LogIn(1, std::uint8_t(p), false)), TErrorName(LOGINADMIN));
        r.sim().injectFault(SimFaultPlan{SimFault(fault), std::uint8_t(status)});
        QCOMPARE(TErrorName(r.com.LogIn(1, 6, false)), TErrorName(result));
        QCOMPARE(r.com.LiveStatus().Updates, 0);
        QVERIFY(r.session().PanelSystem.SystemSWver.isEmpty());
        QVERIFY(r.windows.log.isEmpty());
    }

    void statusWithoutALink()
    {
        Relay r;
        r.link->connected = false;
        QCOMPARE(TErrorName(r.com.LogIn(1, 0, false)), TErrorName(LOGOUT));
    }

    // Byte 58 packs three values. Bits 0 to 2 are the GSM level in steps of 25, bit 3 is the mains
    // failure and bits 4 to 6 are the battery in steps of 20. For 0x35 that is 5 * 25 = 125, no
    // failure and 3 * 20 = 60. Results above 100 are kept, as 0xF7 shows with 175 and 140.
    void gsmMainsAndBattery_data()
    {
        QTest::addColumn<int>("b58");
        QTest::addColumn<int>("gsm");
        QTest::addColumn<QString>("gsmCaption");
        QTest::addColumn<bool>("mains");
        QTest::addColumn<int>("battery");
        QTest::addColumn<QString>("batteryCaption");
        QTest::newRow("0x35") << 0x35 << 125 << QStringLiteral("% 125.0") << false << 60 << QStringLiteral(" 60.0");
        QTest::newRow("0x08 mains failure") << 0x08 << 0 << QStringLiteral("% 0.0") << true << 0 << QStringLiteral(" 0.0");
        QTest::newRow("0xF7 bit 7 unused") << 0xF7 << 175 << QStringLiteral("% 175.0") << false << 140
                                         << QStringLiteral(" 140.0");
        QTest::newRow("0x53") << 0x53 << 75 << QStringLiteral("% 75.0") << false << 100 << QStringLiteral(" 100.0");
    }
    void gsmMainsAndBattery()
    {
        QFETCH(int, b58);
        QFETCH(int, gsm);
        QFETCH(QString, gsmCaption);
        QFETCH(bool, mains);
        QFETCH(int, battery);
        QFETCH(QString, batteryCaption);
        Image img{};
        img[58] = std::uint8_t(b58);
        LiveStatus live;
        SystemType sys;
        codec::DecodeStatusImage(img, live, sys);
        QCOMPARE(live.GsmSignalLevel, gsm);
        QCOMPARE(live.GsmSignalCaption, gsmCaption);
        QCOMPARE(live.LEDStato[3], mains);
        QCOMPARE(live.BatteryLevel, battery);
        QCOMPARE(live.BatteryCaption, batteryCaption);
    }

    // Fills the identity fields and flag bytes at their offsets in one image, so a field read from
    // a neighbour's bytes shows up. Flag bits count from the lowest: 0x81 in byte 0 sets entries 0
    // and 7, and 0x80 in byte 9 sets output entry 15.
    void identityTampersInputsAndOutputs()
    {
        Image img{};
        img[0] = 0x81;        // inputs 1 and 8
        img[7] = 0x80;        // input 64
        img[8] = 0x02;        // output 2
        img[9] = 0x80;        // output 16
        img[59] = 0x05;       // system and peripheral tamper
        // The low hex digit becomes System, 3, and the high one SystemMod, 1.
        img[60] = 0x13;
        const char op[] = "MOVISTAR";
        std::copy_n(op, 8, img.begin() + 11);
        // The operator text runs from byte 11 to byte 43. The zeros between its eighth character
        // and this one are dropped, so the X follows directly in the result.
        img[43] = 'X';        // the operator's last character
        std::copy_n("5,20", 4, img.begin() + 44);
        std::copy_n("2.1a", 4, img.begin() + 50);
        // The explicit count copies past the embedded zero. The decoder skips that zero rather
        // than ending the text there, which gives BC1.
        std::copy_n("B\0C1", 4, img.begin() + 54);
        LiveStatus live;
        live.LEDOutputs[16] = true;
        SystemType sys;
        // Set beforehand because the image carries no value for it: decoding must leave it as it
        // was.
        sys.SystemConfirm = true;
        codec::DecodeStatusImage(img, live, sys);
        QCOMPARE(sys.System, 3);
        QCOMPARE(int(sys.SystemMod), 1);
        QVERIFY(sys.SystemConfirm);
        QCOMPARE(sys.SystemSWver, QStringLiteral("2.1a"));
        QCOMPARE(sys.SystemHWver, QStringLiteral("BC1"));
        QCOMPARE(codec::VersionStatusText(sys), QStringLiteral("Ver. FW: 2.1a HW: BC1"));
        QCOMPARE(live.NomeOperatore, QStringLiteral("MOVISTARX"));
        QCOMPARE(live.Credito, QStringLiteral(u"5,20 \u20AC"));
        for (int i = 0; i < 64; ++i)
            QCOMPARE(live.LEDInputs[std::size_t(i)], i == 0 || i == 7 || i == 63);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(live.LEDOutputs[std::size_t(i)], i == 1 || i == 15);
        QVERIFY(live.LEDOutputs[16]); // never written by a read
        QCOMPARE(live.LEDStato[0], true);
        QCOMPARE(live.LEDStato[1], false);
        QCOMPARE(live.LEDStato[2], true);
        QCOMPARE(live.LEDStato[3], false);
    }

    // Devices are numbered in two banks of 64, each with 20 Telec, 4 Sirena, 32 Device, 4 Keyboard
    // and 4 Repeater places. Entries in the second bank continue those of the first: device 100 is
    // place 36 of its bank, the twelfth Device there, so its entry is 32 + 11 = 43. The rows sit
    // mostly on the edges of each range.
    void deviceSlots_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("entry");
        auto row = [](int n, ZirelClass c, int e) {
            QTest::addRow("device %d", n) << n << int(c) << e;
        };
        row(1, ZirelClass::Telec, 0);
        row(20, ZirelClass::Telec, 19);
        row(21, ZirelClass::Sirena, 0);
        row(24, ZirelClass::Sirena, 3);
        row(25, ZirelClass::Device, 0);
        row(56, ZirelClass::Device, 31);
        row(57, ZirelClass::Keyboard, 0);
        row(60, ZirelClass::Keyboard, 3);
        row(61, ZirelClass::Repeater, 0);
        row(64, ZirelClass::Repeater, 3);
        row(65, ZirelClass::Telec, 20);
        row(84, ZirelClass::Telec, 39);
        row(85, ZirelClass::Sirena, 4);
        row(89, ZirelClass::Device, 32);
        row(120, ZirelClass::Device, 63);
        row(121, ZirelClass::Keyboard, 4);
        row(125, ZirelClass::Repeater, 4);
        row(128, ZirelClass::Repeater, 7);
    }
    void deviceSlots()
    {
        QFETCH(int, device);
        QFETCH(int, cls);
        QFETCH(int, entry);
        const ZirelSlot s = ZirelDeviceSlot(device);
        QCOMPARE(int(s.cls), cls);
        QCOMPARE(s.entry, entry);
    }

    // Bits 7 and 6 drive cells 0 and 1, bits 0 to 2 drive cells 2 to 4, and bits 3 and 4 drive
    // cells 5 and 6. In 0xFE only bit 0 is clear among these, so only cell 2 goes off. 0xFF is a
    // special case that turns all seven off instead of on.
    void deviceStateBytes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("cells");
        // Cells 7 and 8 keep what they had (on here).
        QTest::newRow("0x80: only T") << 0x80 << QStringLiteral("100000011");
        QTest::newRow("0x40: only S") << 0x40 << QStringLiteral("010000011");
        QTest::newRow("0x07: C1 C2 C3") << 0x07 << QStringLiteral("001110011");
        QTest::newRow("0x18: the two hidden cells") << 0x18 << QStringLiteral("000001111");
        QTest::newRow("0x20: unused bit") << 0x20 << QStringLiteral("000000011");
        QTest::newRow("0xFF: all off") << 0xFF << QStringLiteral("000000011");
        QTest::newRow("0xFE") << 0xFE << QStringLiteral("110111111");
    }
    void deviceStateBytes()
    {
        QFETCH(int, state);
        QFETCH(QString, cells);
        Image img{};
        // Device 30 (device entry 5), siren 86 (entry 5), keypad 58 (1), repeater 127 (6).
        for (int n : {30, 86, 58, 127})
            img[std::size_t(191 + n)] = std::uint8_t(state);
        LiveStatus live;
        TLedRecord allOn;
        // Starting from all on shows both effects: the decoder must clear cells 0 to 6 where their
        // bits are clear, and must not touch the last two.
        allOn.fill(ledOn);
        live.DEVICE.leds[5] = allOn;
        live.SIRENA.leds[5] = allOn;
        live.KEYBOARD.leds[1] = allOn;
        live.REPEATER.leds[6] = allOn;
        SystemType sys;
        codec::DecodeStatusImage(img, live, sys);
        // The global qualifier is needed because QFETCH declares a local string named cells, which
        // hides the function.
        QCOMPARE(::cells(live.DEVICE.leds[5]), cells);
        QCOMPARE(::cells(live.SIRENA.leds[5]), cells);
        QCOMPARE(::cells(live.KEYBOARD.leds[1]), cells);
        QCOMPARE(::cells(live.REPEATER.leds[6]), cells);
        QCOMPARE(::cells(live.DEVICE.leds[4]), QStringLiteral("000000000"));
    }

    void remoteControlStatesChangeNothing()
    {
        Image img{};
        // These bytes belong to devices 1 to 20, and those from 256 to 275 to devices 65 to 84,
        // which are the Telec places of both banks. In the other classes 0x80 would light cell 0;
        // here no record may change.
        for (int b = 192; b <= 211; ++b)
            img[std::size_t(b)] = 0x80;
        for (int b = 256; b <= 275; ++b)
            img[std::size_t(b)] = 0x80;
        LiveStatus live;
        SystemType sys;
        codec::DecodeStatusImage(img, live, sys);
        for (const auto &r : live.TELEC.leds)
            QCOMPARE(::cells(r), QStringLiteral("111111111").replace(u'1', u'0'));
        for (const auto &r : live.DEVICE.leds)
            QCOMPARE(::cells(r), QStringLiteral("000000000"));
        for (const auto &r : live.SIRENA.leds)
            QCOMPARE(::cells(r), QStringLiteral("000000000"));
    }

    // The low hex digit is the battery, (digit + 1) * 10 up to 9, with 0xA also giving 100. The
    // high digit is the signal, digit * 10 up to 0xA. The digits tried above 0xA give 0. So 0x91
    // reads as battery 20 and signal 90, and a zero byte still reads as battery 10.
    void levelBytes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("battery");
        QTest::addColumn<int>("signal");
        QTest::newRow("0x00") << 0x00 << 10 << 0;
        QTest::newRow("0xA9") << 0xA9 << 100 << 100;
        QTest::newRow("0xBF") << 0xBF << 0 << 0;
        QTest::newRow("0x91") << 0x91 << 20 << 90;
        QTest::newRow("0x1A") << 0x1A << 100 << 10;
        QTest::newRow("0x5B") << 0x5B << 0 << 50;
    }
    void levelBytes()
    {
        QFETCH(int, level);
        QFETCH(int, battery);
        QFETCH(int, signal);
        Image img{};
        // Remote control 70 (entry 25), siren 22 (1), device 100 (43), keypad 122 (5), repeater 62 (1).
        for (int n : {70, 22, 100, 122, 62})
            img[std::size_t(319 + n)] = std::uint8_t(level);
        LiveStatus live;
        SystemType sys;
        codec::DecodeStatusImage(img, live, sys);
        QCOMPARE(live.TELEC.battery[25], battery);
        QCOMPARE(live.TELEC.signal[25], signal);
        QCOMPARE(live.SIRENA.battery[1], battery);
        QCOMPARE(live.SIRENA.signal[1], signal);
        QCOMPARE(live.DEVICE.battery[43], battery);
        QCOMPARE(live.DEVICE.signal[43], signal);
        QCOMPARE(live.KEYBOARD.battery[5], battery);
        QCOMPARE(live.KEYBOARD.signal[5], signal);
        QCOMPARE(live.REPEATER.battery[1], battery);
        QCOMPARE(live.REPEATER.signal[1], signal);
        // Every other device read a level byte of 0.
        QCOMPARE(live.DEVICE.battery[0], 10);
        QCOMPARE(live.DEVICE.signal[0], 0);
    }
};

// The class is declared in a source file, so the moc output included after this line is needed for
// its Q_OBJECT code to be built.
TREMAVO_TEST(TstStatus)
#include "tst_status.moc"
