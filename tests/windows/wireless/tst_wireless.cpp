// The wireless pages: the 868 MHz sub-page filters, the type choice and what it does
// to the row, the option panels and their fields, the inputs each type offers and the
// cells crossed, the level captions, the zone-link lists and choices, and pictures of
// both pages.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "platform/widgets/DbRadioGroup.h"
#include "windows/editor/WirelessPage.h"
#include "windows/editor/WirelessRules.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Lists the _ID of the rows the data set shows at that moment. rowCount and valueAt must follow
// the filter for this to work: with the sirens filter on, the result is 21 to 24 and 85 to 88, in
// row order, and not all 128 devices.
QList<int> ids(ds::DataSet &t)
{
    QList<int> out;
    const int f = t.fieldIndex(u"_ID");
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, f).toInt();
    return out;
}

// Both ends are included, so span(21, 24) gives four numbers. A from greater than to gives an
// empty list.
QList<int> span(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// Plays the choice in the type drop-down: the name goes into _NomeDevice while the row is in edit
// state, then MultiSelectWirelessZirel does the rest. It does not post here; typeChoice checks
// that the row is back in Browse afterwards. device is the _ID and not a row number, so callers
// first open the sub-page whose filter lets that device through.
void chooseType(TForm6 &e, int device, const QString &name)
{
    ds::DataSet &t = *e.DataModule()->CDSet_DeviceRadioZirel;
    gotoDevice(t, device);
    t.edit();
    t.field(u"_NomeDevice").setAsString(name);
    e.Wireless()->MultiSelectWirelessZirel();
}

} // namespace

// Qt Test runs each slot as a test and feeds it the rows of the slot with the same name plus
// _data. Tests of the plain functions in the wireless namespace need no window. The others build
// their own EditorWindow from a model number, so what one test writes into the device tables does
// not reach the next.
class TstWireless : public QObject {
    Q_OBJECT
private slots:
    // The filter texts are compared character by character, so the two spaces before "or" in the
    // first row count. Each sub-page takes two ranges 64 apart, such as 21 to 24 and 85 to 88, and
    // the five sub-pages together cover 1 to 128 without overlap.
    void subPagesFilterTheirDevices_data()
    {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("devices");
        QTest::newRow("remote controls") << 0 << "_ID >= 1 and _ID <= 20  or _ID >= 65 and _ID <= 84"
                                         << span(1, 20) + span(65, 84);
        QTest::newRow("sirens") << 1 << "_ID >= 21 and _ID <= 24 or _ID >= 85 and _ID <= 88"
                                << span(21, 24) + span(85, 88);
        QTest::newRow("detectors and contacts") << 2 << "_ID >= 25 and _ID <= 56 or _ID >= 89 and _ID <= 120"
                                                << span(25, 56) + span(89, 120);
        QTest::newRow("keypads") << 3 << "_ID >= 57 and _ID <= 60 or _ID >= 121 and _ID <= 124"
                                 << span(57, 60) + span(121, 124);
        QTest::newRow("repeaters") << 4 << "_ID >= 61 and _ID <= 64 or _ID >= 125 and _ID <= 128"
                                   << span(61, 64) + span(125, 128);
    }
    // Checks the filter in three places: in the ZirelSubPages table, on the data set once the
    // sub-page is open, and in the rows that remain. A correct text that was set but not switched
    // on would fail at isFiltered.
    void subPagesFilterTheirDevices()
    {
        QFETCH(int, sub);
        QFETCH(QString, filter);
        QFETCH(QList<int>, devices);
        QCOMPARE(QString::fromUtf16(wireless::ZirelSubPages[size_t(sub)].filter), filter);
        EditorWindow p(4);
        TForm6 &e = p.editor();
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        // Counted before a sub-page is opened, so this is the whole table. After showZirel the
        // filter narrows it.
        QCOMPARE(t.recordCount(), 128);
        p.showZirel(sub);
        QCOMPARE(t.filter(), filter);
        QVERIFY(t.isFiltered());
        QCOMPARE(ids(t), devices);
        // To the 433 MHz page and back: the same rows.
        e.Control<QTabWidget>(ctl::WirelessPages)->setCurrentIndex(0);
        t.setFiltered(false); // as a transfer leaves it in between
        // Coming back to this tab has to switch the filter on again by itself. If it did not, ids
        // would return all 128 devices here.
        e.Control<QTabWidget>(ctl::WirelessPages)->setCurrentIndex(1);
        QCOMPARE(ids(t), devices);
        QCOMPARE(e.Wireless()->OptionPanelInFront(), ctl::NoDeviceOptionsPanel.toString());
    }

    // The radio code is the type number as ten hexadecimal digits in capitals: type 4 gives
    // 0000000004 and type 11 gives 000000000B. The device name is the type name, a hyphen and the
    // _ID. A name that is not known gives type 0, a zero code and an empty device name.
    void typeChoice_data()
    {
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("Wibra-B on device 3") << 0 << 3 << "Wibra-B" << 4 << "0000000004" << "Wibra-B-3";
        // Under the remote controls filter, device 65 is row 21, right after 1 to 20. A name built
        // from the row position would read Wibra-B-21, so this row shows that the number comes
        // from _ID.
        QTest::newRow("device 65 keeps its number under the filter")
            << 0 << 65 << "Wibra-B" << 4 << "0000000004" << "Wibra-B-65";
        QTest::newRow("Dassock-B: hexadecimal B") << 4 << 62 << "Dassock-B" << 11 << "000000000B" << "Dassock-B-62";
        QTest::newRow("Vashti-B: A") << 3 << 121 << "Vashti-B" << 10 << "000000000A" << "Vashti-B-121";
        QTest::newRow("Marlo-B") << 2 << 25 << "Marlo-B" << 1 << "0000000001" << "Marlo-B-25";
        QTest::newRow("a name in another case is no type") << 0 << 4 << "wibra-b" << 0 << "0000000000" << "";
    }
    // Spoils the option fields of one device, makes the choice, then checks the row, the panel in
    // front and the group title together. Known and unknown names take the same path and differ
    // only in the expected values and in the tamper option.
    void typeChoice()
    {
        QFETCH(int, sub);
        QFETCH(int, device);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, radio);
        QFETCH(QString, deviceName);
        EditorWindow p(4);
        TForm6 &e = p.editor();
        p.showZirel(sub);
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        // Options that the defaults (or the reset) must overwrite.
        gotoDevice(t, device);
        // Taken under the filter, so it is the position within the sub-page. The choice writes and
        // posts the row, and the current record must still be the same one afterwards.
        const int position = t.recNo();
        t.edit();
        // Tamper off is what tells the two outcomes apart: a known type turns it on, while a reset
        // leaves it as set here. The switch value 9 and the input value 7 differ from the 5 and 0
        // expected in both cases.
        t.field(u"_RemCrt_Tamper").setAsBoolean(false);
        t.field(u"_RemCrt_Switch").setAsInteger(9);
        t.field(u"_In1").setAsInteger(7);
        t.field(u"_Input1").setAsString(QStringLiteral("ZONA 7 (Reed)"));
        t.post();
        chooseType(e, device, name);
        QCOMPARE(t.state(), ds::State::Browse);
        QCOMPARE(t.recNo(), position);
        QCOMPARE(t.field(u"_ID").asInteger(), device);
        QCOMPARE(t.field(u"_Tipo").asInteger(), type);
        QCOMPARE(t.field(u"_ID_Radio").asString(), radio);
        QCOMPARE(t.field(u"_Nome").asString(), deviceName);
        QCOMPARE(t.field(u"_RemCrt_Switch").asInteger(), 5);
        QCOMPARE(t.field(u"_In1").asInteger(), 0);
        QCOMPARE(e.Wireless()->OptionPanelInFront(), wireless::OptionPanelOf(type));
        // The window is not shown in this test, so isVisible would be false for every widget.
        // isVisibleTo asks whether the panel would appear if the option group did.
        QVERIFY(e.Control(wireless::OptionPanelOf(type))->isVisibleTo(e.Control(ctl::DeviceOptionsGroup)));
        // The option group names the device as the choice left it.
        QCOMPARE(e.Control<QGroupBox>(ctl::DeviceOptionsGroup)->title(),
                 deviceName + QStringLiteral("  ") + QString::number(device));
        if (type != 0) {
            QVERIFY(t.field(u"_RemCrt_Tamper").asBoolean()); // the device defaults
        } else {
            QVERIFY(!t.field(u"_RemCrt_Tamper").asBoolean()); // no defaults on a reset
        }
        // The zone text goes in both cases, together with _In1. Otherwise the row would name a
        // zone that its number no longer points to.
        QCOMPARE(t.field(u"_Input1").asString(), QString());
    }

    // A type is chosen first so that the row has a name, a type and a radio code to lose. More
    // fields are then set to values other than the expected ones, and the empty choice must bring
    // them all back.
    void emptyChoiceResetsTheRow()
    {
        EditorWindow p(4);
        TForm6 &e = p.editor();
        p.showZirel(0);
        chooseType(e, 3, QStringLiteral("Wibra-B"));
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        t.edit();
        for (const char *f : {"_Input2", "_Input5"})
            t.field(f).setAsString(QStringLiteral("x"));
        t.field(u"_Batt").setAsInteger(3);
        t.field(u"_Segnale").setAsInteger(2);
        t.field(u"_In5").setAsInteger(3);
        t.field(u"_RemCrt_Led").setAsBoolean(false);
        t.field(u"_RemCrt_Sensibility").setAsInteger(2);
        t.field(u"_RemCrt_Buzzer").setAsBoolean(true);
        t.field(u"_RemCrt_DoubleImp").setAsBoolean(true);
        t.post();
        chooseType(e, 3, QString());
        QCOMPARE(t.field(u"_Tipo").asInteger(), 0);
        for (const char *f : {"_NomeDevice", "_Input1", "_Input2", "_Input3", "_Input4", "_Input5", "_Nome"})
            QCOMPARE(t.field(f).asString(), QString());
        QCOMPARE(t.field(u"_ID_Radio").asString(), QStringLiteral("0000000000"));
        // Both levels go back to 14 and not to 0, because 0 is a real reading: levelCaptions
        // expects a 10 percent bar for battery 0 and "baja" for signal 0.
        QCOMPARE(t.field(u"_Batt").asInteger(), 14);
        QCOMPARE(t.field(u"_Segnale").asInteger(), 14);
        for (const char *f : {"_In1", "_In2", "_In3", "_In4"})
            QCOMPARE(t.field(f).asInteger(), 0);
        // _In5 is not cleared like the four before it. On this page it is the repeater path,
        // edited by a radio group with the items 1 to 4, so its start value is 1.
        QCOMPARE(t.field(u"_In5").asInteger(), 1);
        QVERIFY(t.field(u"_RemCrt_Led").asBoolean());
        QCOMPARE(t.field(u"_RemCrt_Switch").asInteger(), 5);
        QCOMPARE(t.field(u"_RemCrt_Sensibility").asInteger(), 0);
        QVERIFY(!t.field(u"_RemCrt_Buzzer").asBoolean());
        QVERIFY(!t.field(u"_RemCrt_DoubleImp").asBoolean());
        QCOMPARE(e.Wireless()->OptionPanelInFront(), ctl::NoDeviceOptionsPanel.toString());
    }

    // The whole name has to match, including case and length: capitals or one space at the end
    // already give 0. An unknown name and the empty name give the same 0, so a caller cannot tell
    // them apart by the result.
    void typeNamesAreExact()
    {
        QCOMPARE(wireless::GetIdxDevZirel(u""), 0);
        QCOMPARE(wireless::GetIdxDevZirel(u"Marlo-B"), 1);
        QCOMPARE(wireless::GetIdxDevZirel(u"Dassock-B"), 11);
        QCOMPARE(wireless::GetIdxDevZirel(u"MARLO-B"), 0);
        QCOMPARE(wireless::GetIdxDevZirel(u"Marlo-B "), 0);
    }

    // The drop-down items and the name lookup must agree, since the chosen text itself is looked
    // up. A box item spelled differently from the lookup would give type 0 and reset the row
    // instead of setting its type.
    void typeDropDownsOfferTheirKinds()
    {
        EditorWindow p(4);
        const QList<QStringList> items{{"", "Wibra-B"}, {"", "Qerrit-B"},
                                       {"", "Marlo-B", "Pesket-B", "Tundel-B", "Tundel-BX", "Grenlow-B", "Halvet-B", "Okrin-B"},
                                       {"", "Vashti-B"}, {"", "Dassock-B"}};
        for (int i = 0; i < 5; ++i) {
            auto *box = p.editor().Control<widgets::DbComboBox>(wireless::ZirelSubPages[size_t(i)].typeBox);
            QVERIFY(box);
            QStringList shown;
            for (int k = 0; k < box->count(); ++k)
                shown << box->itemText(k);
            QCOMPARE(shown, items[i]);
            // Only the empty first item may map to 0; every real name must have a type number.
            for (const QString &n : items[i])
                QCOMPARE(wireless::GetIdxDevZirel(n) == 0, n.isEmpty());
        }
    }

    // Each row lists all fields that the panel of one type edits. _In5, the repeater path, is
    // added through rep to each type except the last, Dassock-B.
    void optionPanelsEditTheirFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("fields");
        const QStringList rep{"_In5"};
        QTest::newRow("Marlo-B") << 1 << QStringList{"_RemCrt_Led", "_RemCrt_Supervision", "_RemCrt_Tamper", "_RemCrt_Switch"} + rep;
        QTest::newRow("Pesket-B") << 2 << QStringList{"_RemCrt_Supervision", "_RemCrt_Tamper"} + rep;
        QTest::newRow("Tundel-B") << 3 << QStringList{"_RemCrt_Led", "_RemCrt_TestMode", "_RemCrt_Supervision", "_RemCrt_Tamper", "_RemCrt_Sensibility", "_In4"} + rep;
        // Wibra-B has four keys with 15 fields each: four LED fields, the output and its mode,
        // eight partitions and the partition mode. With the three fields here and _In5 that makes
        // 64.
        QStringList wibra{"_RemCrt_User", "_RemCrt_PanicOn", "_RemCrt_PanicOff"};
        for (int k = 1; k <= 4; ++k) {
            for (int l = 1; l <= 4; ++l)
                wibra << QStringLiteral("_RemCrt_T%1_Led%2").arg(k).arg(l);
            wibra << QStringLiteral("_RemCrt_OutT%1").arg(k) << QStringLiteral("_RemCrt_ONOFF_OUT%1").arg(k);
            for (int q = 1; q <= 8; ++q)
                wibra << QStringLiteral("_RemCrt_T%1P%2").arg(k).arg(q);
            wibra << QStringLiteral("_RemCrt_ONOFF_PRG%1").arg(k);
        }
        QTest::newRow("Wibra-B") << 4 << wibra + rep;
        QTest::newRow("Tundel-BX") << 5 << QStringList{"_RemCrt_Led", "_RemCrt_TestMode", "_RemCrt_Supervision", "_RemCrt_Tamper", "_RemCrt_Sensibility", "_In4"} + rep;
        QTest::newRow("Grenlow-B") << 6 << QStringList{"_RemCrt_Led", "_RemCrt_TestMode", "_RemCrt_DoubleImp", "_RemCrt_Buzzer", "_RemCrt_Supervision", "_RemCrt_Tamper", "_RemCrt_Sensibility"} + rep;
        QTest::newRow("Halvet-B") << 7 << QStringList{"_RemCrt_Supervision", "_RemCrt_Tamper", "_RemCrt_Sensibility"} + rep;
        QTest::newRow("Qerrit-B") << 8 << QStringList{"_RemCrt_Supervision", "_RemCrt_Tamper"} + rep;
        QTest::newRow("Okrin-B") << 9 << QStringList{"_RemCrt_Supervision"} + rep;
        QTest::newRow("Vashti-B") << 10 << QStringList{"_RemCrt_Supervision", "_RemCrt_Tamper", "_RemCrt_Sound_Exit", "_RemCrt_Sound_Input", "_RemCrt_Sound_Key", "_RemCrt_Sound_Rfid"} + rep;
        QTest::newRow("Dassock-B has no repeater path") << 11 << QStringList{"_RemCrt_Supervision", "_RemCrt_Tamper"};
    }
    // Gathers the data fields from the controls inside the panel and compares them as a full list.
    // A missing field, an extra one or one bound twice makes the test fail, so a new control in a
    // panel also needs an entry in the data above.
    void optionPanelsEditTheirFields()
    {
        QFETCH(int, type);
        QFETCH(QStringList, fields);
        EditorWindow p(4);
        QWidget *panel = p.editor().Control(wireless::OptionPanelOf(type));
        QVERIFY(panel);
        QStringList bound;
        for (auto *c : panel->findChildren<widgets::DbCheckBox *>())
            bound << c->dataField();
        // Lookup boxes have to be found by this search as well as plain ones: _RemCrt_OutT3, for
        // one, is edited through a DbLookupComboBox and is expected in the Wibra-B list.
        for (auto *c : panel->findChildren<widgets::BoundComboBox *>())
            bound << c->dataField();
        for (auto *r : panel->findChildren<widgets::DbRadioGroup *>()) {
            bound << r->dataField();
            // The repeater path has its own check because its items and the start of its object
            // name must be the same on each panel that has it.
            if (r->dataField() == QLatin1String("_In5")) {
                QCOMPARE(r->items(), (QStringList{"1", "2", "3", "4"}));
                QCOMPARE(r->objectName().left(12), QStringLiteral("DBRadioGroup"));
            }
        }
        // findChildren returns the controls in the order of the widget tree and one class after
        // another, so both lists are sorted before they are compared.
        std::sort(bound.begin(), bound.end());
        std::sort(fields.begin(), fields.end());
        QCOMPARE(bound, fields);
    }

    // Unlike the tests that ask only isVisibleTo, this one shows the window, because the check box
    // must be really visible and enabled to take a mouse click.
    void optionPanelInFrontTakesClicks()
    {
        EditorWindow p(4);
        TForm6 &e = p.editor();
        e.resize(1200, 700);
        e.show();
        e.EnableWindow(); // as the registry leaves it once closed
        p.showZirel(2);
        chooseType(e, 25, QStringLiteral("Marlo-B"));
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        gotoDevice(t, 25);
        auto *led = e.Control<widgets::DbCheckBox>(ctl::DeviceType1LedCheck);
        QVERIFY(led);
        QVERIFY(led->isVisible());
        // In Qt a widget counts as disabled when one of its parents is. This check therefore also
        // covers the panel and the pages around it, and it fails with a clear text before the
        // click would silently do nothing.
        QVERIFY2(led->isEnabled(), "the option panel in front is disabled");
        const bool before = t.field(u"_RemCrt_Led").asBoolean();
        // The click lands near the left edge at half height, where the box itself is drawn. The
        // field is read right after it without a post, so the check box has to write its value at
        // once.
        QTest::mouseClick(led, Qt::LeftButton, {}, QPoint(8, led->height() / 2));
        QCOMPARE(t.field(u"_RemCrt_Led").asBoolean(), !before);
    }

    void keyPartitionsFiveToEightFollowTheModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("eight");
        QTest::newRow("model 6 has eight partitions") << 6 << true;
        QTest::newRow("model 5 has four") << 5 << false;
    }
    // Four keys with eight partitions make 32 check boxes. Model 6 shows them all; model 5 shows
    // partitions 1 to 4 of each key, which is 16, and hides the other 16.
    void keyPartitionsFiveToEightFollowTheModel()
    {
        QFETCH(int, model);
        QFETCH(bool, eight);
        EditorWindow p(model);
        TForm6 &e = p.editor();
        p.showZirel(0);
        chooseType(e, 1, QStringLiteral("Wibra-B"));
        QWidget *panel = e.Control(ctl::RemoteOptionsPanel);
        int shown = 0, hidden = 0;
        for (auto *c : panel->findChildren<widgets::DbCheckBox *>()) {
            const QString f = c->dataField();
            // The pattern is anchored at both ends so that only the partition fields are counted.
            // _RemCrt_T1P5 passes, while _RemCrt_T1_Led1 and _RemCrt_Led are skipped.
            if (!f.contains(QRegularExpression(QStringLiteral("^_RemCrt_T[1-4]P[1-8]$"))))
                continue;
            (c->isVisibleTo(panel) ? shown : hidden) += 1;
            // The last character is the partition number. The totals alone would not notice if the
            // wrong half were hidden, so partitions 1 to 4 are checked one by one.
            if (f.back().digitValue() <= 4)
                QVERIFY(c->isVisibleTo(panel));
        }
        QCOMPARE(shown, eight ? 32 : 16);
        QCOMPARE(hidden, eight ? 0 : 16);
    }

    void optionListsHoldTheirChoices()
    {
        EditorWindow p(4);
        // A box that is not found gives an empty list, so the comparison fails instead of the test
        // crashing on a null pointer.
        auto items = [&p](QStringView name) {
            auto *c = p.editor().Control<widgets::DbComboBox>(name);
            QStringList l;
            for (int i = 0; c && i < c->count(); ++i)
                l << c->itemText(i);
            return l;
        };
        // 33 entries ending in 32 fit a list that starts at 0.
        QCOMPARE(items(ctl::DeviceType1SwitchBox).size(), 33);
        QCOMPARE(items(ctl::DeviceType1SwitchBox).last(), QStringLiteral("32"));
        QCOMPARE(items(ctl::DeviceType3PulsesBox), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(items(ctl::DeviceType6SensitivityBox).size(), 8);
        QCOMPARE(items(ctl::DeviceType7SensitivityBox).size(), 16);
        auto *sens = p.editor().Control<widgets::DbRadioGroup>(ctl::DeviceType3SensitivityRadio);
        QCOMPARE(sens->items(), (QStringList{"ALTA", "MEDIA", "BAJA"}));
        auto *out = p.editor().Control<widgets::DbRadioGroup>(ctl::RemoteKey1OutputModeRadio);
        QCOMPARE(out->items(), (QStringList{"OFF", "ON", "ON/OFF", "--"}));
        auto *user = p.editor().Control<widgets::DbLookupComboBox>(ctl::RemoteUserBox);
        // The lookup goes by _ID, and the data sets are compared as pointers: the lists must use
        // the shell's own user and output tables, so that a name changed there shows up here.
        QCOMPARE(user->keyField(), QStringLiteral("_ID"));
        QCOMPARE(user->listSource()->dataSet(), p.shell->DM()->CDSet_Utenti);
        auto *output = p.editor().Control<widgets::DbLookupComboBox>(ctl::RemoteKey3OutputBox);
        QCOMPARE(output->dataField(), QStringLiteral("_RemCrt_OutT3"));
        QCOMPARE(output->listSource()->dataSet(), p.shell->DM()->CDSet_Uscite);
    }

    // Type numbers beyond the known ones, here 9 and 200, must give no inputs at all instead of
    // reading past a table.
    void inputsOfferedAndCrossed433_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("type 1: inputs 4 and 5 crossed") << 1 << QList<int>{1, 2, 3};
        QTest::newRow("type 2") << 2 << QList<int>{1, 2};
        QTest::newRow("type 3") << 3 << QList<int>{1};
        QTest::newRow("type 4 offers all") << 4 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("type 5") << 5 << QList<int>{1};
        QTest::newRow("type 6") << 6 << QList<int>{1, 2};
        QTest::newRow("type 7 offers all") << 7 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("type 8") << 8 << QList<int>{1};
        QTest::newRow("type 9 and above: none") << 9 << QList<int>{};
        QTest::newRow("type 200") << 200 << QList<int>{};
    }
    void inputsOfferedAndCrossed433()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, offered);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(wireless::InputOffered433(type, k), offered.contains(k));
        // Every offered input has a name for the zone list.
        for (int k : offered)
            QVERIFY(!wireless::InputName433(type, k).isEmpty());
        // The offered inputs run from 1 without gaps, so size plus one is the first that is not
        // offered: 4 for type 1, and 6 for type 4, which is past the last input. Such an input
        // must have no name.
        QVERIFY(wireless::InputName433(type, offered.size() + 1).isEmpty());
    }

    // The radio code is crossed only for types 0 and 13 here. Both cross all four cells, but only
    // 13 is an invalid type and turns blue; 0 just means that no type has been chosen.
    void crossedCellsZirel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("crossed"); // 0: the radio code, 1..3: inputs
        QTest::addColumn<bool>("blue");
        QTest::newRow("no type: all four") << 0 << QList<int>{0, 1, 2, 3} << false;
        QTest::newRow("Marlo-B: none") << 1 << QList<int>{} << false;
        QTest::newRow("Pesket-B: input 3") << 2 << QList<int>{3} << false;
        QTest::newRow("Tundel-BX: input 3") << 5 << QList<int>{3} << false;
        QTest::newRow("Halvet-B: input 3") << 7 << QList<int>{3} << false;
        QTest::newRow("Tundel-B: inputs 2, 3") << 3 << QList<int>{2, 3} << false;
        QTest::newRow("Grenlow-B: inputs 2, 3") << 6 << QList<int>{2, 3} << false;
        QTest::newRow("Okrin-B: inputs 2, 3") << 9 << QList<int>{2, 3} << false;
        QTest::newRow("Wibra-B: inputs") << 4 << QList<int>{1, 2, 3} << false;
        QTest::newRow("Qerrit-B: inputs") << 8 << QList<int>{1, 2, 3} << false;
        QTest::newRow("Vashti-B: inputs") << 10 << QList<int>{1, 2, 3} << false;
        QTest::newRow("Dassock-B: inputs") << 11 << QList<int>{1, 2, 3} << false;
        QTest::newRow("type 13: all four, blue") << 13 << QList<int>{0, 1, 2, 3} << true;
    }
    void crossedCellsZirel()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, crossed);
        QFETCH(bool, blue);
        for (int k = 0; k <= 3; ++k)
            QCOMPARE(wireless::CrossedZirel(type, k), crossed.contains(k));
        for (int k = 1; k <= 3; ++k) {
            // For inputs 1 to 3, offered is the exact opposite of crossed, so a cell is never both
            // crossed out and open for a zone choice.
            QCOMPARE(wireless::InputOfferedZirel(type, k), !crossed.contains(k));
            if (!crossed.contains(k))
                QVERIFY(!wireless::InputNameZirel(type, k).isEmpty());
        }
        QCOMPARE(wireless::InvalidZirelType(type), blue);
        // Types 1 to 11 have a panel with their number in its name. Any other type tested here, 0
        // or 13, falls back to the panel for no device.
        QCOMPARE(wireless::OptionPanelOf(type), type >= 1 && type <= 11 ? QStringLiteral("Panel_DevType%1").arg(type)
                                                                         : ctl::NoDeviceOptionsPanel.toString());
    }

    // The texts are compared exactly, so the leading and double spaces are part of the expected
    // result.
    void levelCaptions_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("level");
        // The battery level is the value plus one, times ten: 0 gives 10 and 8 gives 90. It stops
        // at 100 for 9 and 10, and from there 11 counts as unavailable with an empty bar. Without
        // a type there is no bar at all.
        QTest::newRow("battery 0") << "battery" << 1 << 0 << true << " %" << 10.0;
        QTest::newRow("battery 8") << "battery" << 1 << 8 << true << " %" << 90.0;
        QTest::newRow("battery 9 is full") << "battery" << 1 << 9 << true << " %" << 100.0;
        QTest::newRow("battery 10 is full") << "battery" << 4 << 10 << true << " %" << 100.0;
        QTest::newRow("battery 11") << "battery" << 4 << 11 << true << "INDISPONIBL %" << 0.0;
        QTest::newRow("battery without a type") << "battery" << 0 << 5 << false << " INDISPONIBL" << 0.0;
        // The signal rises in steps of 25: 0 gives 25 and 3 gives 100. 4 is unavailable and has an
        // empty bar.
        QTest::newRow("signal 0") << "signal" << 2 << 0 << true << "baja %" << 25.0;
        QTest::newRow("signal 1") << "signal" << 2 << 1 << true << "Suficiente %" << 50.0;
        QTest::newRow("signal 2") << "signal" << 2 << 2 << true << "Buena %" << 75.0;
        QTest::newRow("signal 3") << "signal" << 2 << 3 << true << "Excelente %" << 100.0;
        QTest::newRow("signal 4") << "signal" << 2 << 4 << true << "INDISPONIBL %" << 0.0;
        QTest::newRow("signal without a type") << "signal" << 0 << 2 << false << " INDISPONIBL" << 0.0;
        // Supervision depends on the value alone. 0 and 255 both mean not calculated and 254 means
        // unavailable; 7 and 30 are shown as minutes.
        QTest::newRow("supervision 0") << "supervision" << 1 << 0 << false << " No calculado" << 0.0;
        QTest::newRow("supervision 255") << "supervision" << 0 << 255 << false << " No calculado" << 0.0;
        QTest::newRow("supervision 254") << "supervision" << 1 << 254 << false << " INDISPONIBL" << 0.0;
        QTest::newRow("supervision 7") << "supervision" << 1 << 7 << false << " 7  Min." << 0.0;
        QTest::newRow("supervision 30") << "supervision" << 1 << 30 << false << " 30  Min." << 0.0;
    }
    void levelCaptions()
    {
        QFETCH(QString, what);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(bool, bar);
        QFETCH(QString, text);
        QFETCH(double, level);
        // Supervision has only a text, with no bar or level, so these rows end here and their bar
        // and level columns are not used.
        if (what == QLatin1String("supervision")) {
            QCOMPARE(wireless::SupervisionText(value), text);
            return;
        }
        const wireless::LevelCell c = what == QLatin1String("battery") ? wireless::BatteryCell(type, value)
                                                                       : wireless::SignalCell(type, value);
        QCOMPARE(c.bar, bar);
        QCOMPARE(c.text, text);
        QCOMPARE(double(c.level), level);
    }

    // The row number counts from 1 and the middle row still belongs to the first half: 32 of 64 is
    // in the first expansion, 33 is not.
    void expansionColourChangesAtHalfTheTable()
    {
        QVERIFY(wireless::FirstExpansion(32, 64));
        QVERIFY(!wireless::FirstExpansion(33, 64));
        QVERIFY(wireless::FirstExpansion(64, 128));
        QVERIFY(!wireless::FirstExpansion(65, 128));
    }

    void zoneLinkListNamesTheInput()
    {
        EditorWindow p(4);
        ds::DataSet &zones = *p.shell->DM()->CDSet_Ingressi;
        ds::DataSet &list = *p.shell->DM()->CDSet_ZoneRadio;
        for (int z : {5, 6}) {
            zones.setRecNo(z);
            zones.edit();
            zones.field(u"_Nome").setAsString(z == 5 ? QStringLiteral("ZONA 5") : QStringLiteral("PUERTA"));
            zones.post();
            list.append();
            list.field(u"_ID").setAsInteger(z);
            list.post();
        }
        // The list gets a row whose number is one past the last zone. The rebuild must skip it and
        // keep its old text instead of using the name of another zone.
        list.append();
        list.field(u"_ID").setAsInteger(zones.recordCount() + 1); // no such zone
        list.field(u"_Nome").setAsString(QStringLiteral("old"));
        list.post();
        // The rebuild has to read zones 5 and 6. Parking the zone table on record 2 first shows
        // whether it returns to where it was.
        zones.setRecNo(2);
        wireless::RebuildZoneLinkNames(zones, list, wireless::InputName433(1, 1));
        QCOMPARE(zones.recNo(), 2);
        QCOMPARE(list.textAt(0, list.fieldIndex(u"_Nome")), QString()); // the placeholder
        // The name is the zone's name followed by the input's name in brackets. Row 0 of the list
        // was there before, so the rows appended above start at 1.
        QCOMPARE(list.textAt(1, list.fieldIndex(u"_Nome")), QStringLiteral("ZONA 5 (Reed)"));
        QCOMPARE(list.textAt(2, list.fieldIndex(u"_Nome")), QStringLiteral("PUERTA (Reed)"));
        QCOMPARE(list.textAt(3, list.fieldIndex(u"_Nome")), QStringLiteral("old"));
        // A type without input names.
        wireless::RebuildZoneLinkNames(zones, list, wireless::InputName433(0, 1));
        // The text is built again from the zone's name and not from the earlier list text, so
        // "(Reed)" does not stay or pile up. The brackets remain even when the input has no name.
        QCOMPARE(list.textAt(1, list.fieldIndex(u"_Nome")), QStringLiteral("ZONA 5 ()"));
    }

    // Two zones share one name, so their list entries look the same. Only the chosen row can tell
    // which zone is meant, and the test picks the second.
    void zoneLinkChoiceTakesTheChosenRowsZone()
    {
        EditorWindow p(4);
        TForm6 &e = p.editor();
        ds::DataSet &zones = *p.shell->DM()->CDSet_Ingressi;
        ds::DataSet &list = *p.shell->DM()->CDSet_ZoneRadio;
        for (int z : {5, 6}) {
            zones.setRecNo(z);
            zones.edit();
            zones.field(u"_Nome").setAsString(QStringLiteral("PUERTA")); // names repeat
            zones.post();
            list.append();
            list.field(u"_ID").setAsInteger(z);
            list.post();
        }
        ds::DataSet &dev = *p.shell->DM()->CDSet_DeviceRadio;
        dev.setRecNo(2);
        dev.edit();
        dev.field(u"_Tipo").setAsInteger(1);
        dev.post();
        auto *box = e.Control<widgets::DbLookupComboBox>(ctl::Radio433Input1Editor);
        QVERIFY(box);
        // Opening the list also fills it: three entries are the empty one and the two zones
        // appended above. The names carry "Reed" because device 2 was given type 1 before.
        e.Wireless()->ZoneLinkDropDown(box, false, 1);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(1), QStringLiteral("PUERTA (Reed)"));
        QCOMPARE(box->itemText(2), QStringLiteral("PUERTA (Reed)"));
        // Escape: no choice, nothing changes.
        QVERIFY(!wireless::ZoneLinkChosen(dev, 1, 6));
        QCOMPARE(dev.field(u"_In1").asInteger(), 0);
        // The second of the two.
        box->setCurrentIndex(2);
        // In Qt, setCurrentIndex called from code does not emit activated; only a user's choice
        // does. The signal is sent by hand, and events are then processed so that queued work is
        // done before the checks.
        emit box->activated(2);
        QCoreApplication::processEvents();
        QCOMPARE(dev.state(), ds::State::Browse);
        QCOMPARE(dev.field(u"_Input1").asString(), QStringLiteral("PUERTA (Reed)"));
        // A search by text would stop at the first PUERTA and give 5. The choice must also post
        // the row and hide the box.
        QCOMPARE(dev.field(u"_In1").asInteger(), 6);
        QVERIFY(box->isHidden());
    }

    void clicksShowTheZoneBoxesOfferedOnly()
    {
        EditorWindow p(4);
        TForm6 &e = p.editor();
        e.resize(1200, 700);
        e.show();
        // isVisible is true only if all parents are visible too, so the wireless page has to be in
        // front before the boxes are checked.
        e.PageControl->setCurrentIndex(8);
        ds::DataSet &dev = *p.shell->DM()->CDSet_DeviceRadio;
        auto *grid = e.Control<widgets::DataGrid>(ctl::Radio433Grid);
        dev.setRecNo(1);
        dev.edit();
        // Type 2 offers inputs 1 and 2 but not 3, so the two clicks below cover one cell of each
        // kind.
        dev.field(u"_Tipo").setAsInteger(2);
        dev.post();
        QWidget *box2 = e.Control(ctl::Radio433Input2Editor);
        QWidget *box3 = e.Control(ctl::Radio433Input3Editor);
        e.Wireless()->DBGridWirelessCellClick(grid->columnOfField(u"_Input2"), 0);
        QVERIFY(box2->isVisible());
        // The box is a child of the grid's viewport, so its position is in the same coordinates as
        // the cells it covers.
        QCOMPARE(box2->parentWidget(), grid->viewport());
        // A click on an input that is not offered must do two things: open no box of its own and
        // close the one left open by the click before.
        e.Wireless()->DBGridWirelessCellClick(grid->columnOfField(u"_Input3"), 0);
        QVERIFY(!box2->isVisible());
        QVERIFY(!box3->isVisible());
        // 868 MHz: type drop-down on the type column, zone box only where offered.
        p.showZirel(2);
        // Pesket-B has only input 3 crossed, so columns 2 and 3 again give one offered and one
        // refused cell.
        chooseType(e, 25, QStringLiteral("Pesket-B"));
        auto *g48 = e.Control<widgets::DataGrid>(ctl::RadioDevicesGrid);
        e.Wireless()->DBGridWirelessZirelCellClick(g48, g48->columnOfField(u"_NomeDevice"));
        QVERIFY(e.Control(ctl::RadioDeviceKindEditor)->isVisible());
        e.Wireless()->DBGridWirelessZirelCellClick(g48, g48->columnOfField(u"_Input2"));
        QVERIFY(!e.Control(ctl::RadioDeviceKindEditor)->isVisible());
        QVERIFY(e.Control(ctl::RadioDeviceInput2Editor)->isVisible());
        e.Wireless()->DBGridWirelessZirelCellClick(g48, g48->columnOfField(u"_Input3"));
        QVERIFY(!e.Control(ctl::RadioDeviceInput3Editor)->isVisible());
        QVERIFY(!e.Control(ctl::RadioDeviceInput2Editor)->isVisible());
    }

    // Typing in the grid depends on both the column and the row: the name can be edited on a
    // device with a type, but not on one without, and the first column not at all. The grid has to
    // switch Editing again on each change of column.
    void typingFollowsTheTypeWithoutRenumbering()
    {
        EditorWindow p(4);
        TForm6 &e = p.editor();
        p.showZirel(0);
        auto *g9 = e.Control<widgets::DataGrid>(ctl::RemotesGrid);
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        chooseType(e, 65, QStringLiteral("Wibra-B"));
        gotoDevice(t, 65);
        QCOMPARE(t.recNo(), 21);
        g9->setSelectedColumn(g9->columnOfField(u"_Nome"));
        QVERIFY(g9->testOption(widgets::DataGrid::Editing));
        QCOMPARE(e.Control<QGroupBox>(ctl::DeviceOptionsGroup)->title(), QStringLiteral("Wibra-B-65  65"));
        g9->setSelectedColumn(0);
        QVERIFY(!g9->testOption(widgets::DataGrid::Editing));
        gotoDevice(t, 66);
        g9->setSelectedColumn(g9->columnOfField(u"_Nome"));
        QVERIFY(!g9->testOption(widgets::DataGrid::Editing)); // no type
        QCOMPARE(e.Wireless()->OptionPanelInFront(), ctl::NoDeviceOptionsPanel.toString());
        // Painting writes nothing: the rows keep their numbers.
        e.resize(1200, 700);
        screensnap::snap(e, QStringLiteral("wireless-868-remotes"));
        // The filter leaves 1 to 20 and then 65 to 84. Row index 19 must hold 20, and index 20
        // must hold 20 + 45, which is 65.
        for (int r = 0; r < t.rowCount(); ++r)
            QCOMPARE(t.valueAt(r, t.fieldIndex(u"_ID")).toInt(), r < 20 ? r + 1 : r + 45);
    }

    // Fills the tables so that the pictures show many kinds of cell at once, then checks by pixel
    // colour the two things a picture alone would not prove: the change of expansion colour and
    // the blue fill of an invalid type.
    void picturesOfBothPages()
    {
        EditorWindow p(4);
        TForm6 &e = p.editor();
        ds::DataSet &dev = *p.shell->DM()->CDSet_DeviceRadio;
        const int types[] = {1, 2, 3, 4, 0, 7, 8, 9};
        for (int i = 0; i < 8; ++i) {
            dev.setRecNo(i + 1);
            dev.edit();
            dev.field(u"_Tipo").setAsInteger(types[i]);
            dev.field(u"_NomeDevice").setAsString(RadioDeviceTypeNames[size_t(std::min(types[i], 9))].toString());
            dev.field(u"_Nome").setAsString(types[i] ? QStringLiteral("SENSOR %1").arg(i + 1) : QString());
            // The values spread over the captions: battery 3 to 10, signal 0 to 4 and then again
            // from 0, supervision 0 and 254 for the two special texts and 20 to 70 minutes after
            // that.
            dev.field(u"_Batt").setAsInteger(i + 3);
            dev.field(u"_Segnale").setAsInteger(i % 5);
            dev.field(u"_Supervisione").setAsInteger(i == 0 ? 0 : i == 1 ? 254 : 10 * i);
            dev.post();
        }
        e.resize(1200, 700);
        e.EnableWindow(); // the pictures as a user sees the open installation
        dev.setRecNo(1);
        e.PageControl->setCurrentIndex(8);
        e.Control<QTabWidget>(ctl::WirelessPages)->setCurrentIndex(0);
        screensnap::snap(e, QStringLiteral("wireless-433"));
        // The expansion colours: row 32 the first, row 33 the second.
        auto *grid = e.Control<widgets::DataGrid>(ctl::Radio433Grid);
        grid->scrollTo(grid->model()->index(33, 1));
        QCoreApplication::processEvents();
        const QImage g = grid->grab().toImage();
        // cellRect takes the column first and counts rows from 0, so 31 and 32 are rows 32 and 33
        // of the table. Both lie past the eight rows filled above, and scrolling to index 33
        // brings them into view before the grab.
        const QRect r32 = grid->cellRect(1, 31), r33 = grid->cellRect(1, 32);
        QVERIFY(g.pixelColor(r32.right() - 3, r32.bottom() - 2) != g.pixelColor(r33.right() - 3, r33.bottom() - 2));
        p.showZirel(2);
        chooseType(e, 25, QStringLiteral("Marlo-B"));
        chooseType(e, 26, QStringLiteral("Pesket-B"));
        chooseType(e, 27, QStringLiteral("Okrin-B"));
        ds::DataSet &z = *p.shell->DM()->CDSet_DeviceRadioZirel;
        gotoDevice(z, 28);
        z.edit();
        // Written straight into the field, because no type name stands for 13 and chooseType could
        // only reset the row.
        z.field(u"_Tipo").setAsInteger(13);
        z.post();
        gotoDevice(z, 25);
        e.Control<widgets::DataGrid>(ctl::RadioDevicesGrid)->setSelectedColumn(2);
        QCOMPARE(e.Wireless()->OptionPanelInFront(), ctl::DeviceType1Panel.toString());
        screensnap::snap(e, QStringLiteral("wireless-868-devices"));
        gotoDevice(z, 28);
        e.Control<widgets::DataGrid>(ctl::RadioDevicesGrid)->setSelectedColumn(3);
        QCOMPARE(e.Wireless()->OptionPanelInFront(), ctl::NoDeviceOptionsPanel.toString());
        // Type 13: its zone and code cells filled blue.
        const QImage g48 = e.Control<widgets::DataGrid>(ctl::RadioDevicesGrid)->grab().toImage();
        auto *grid48 = e.Control<widgets::DataGrid>(ctl::RadioDevicesGrid);
        // The sub-page starts at device 25, so device 28 is at row index 3. The sample is taken a
        // few pixels inside the cell to stay clear of the grid line.
        const QRect code = grid48->cellRect(grid48->columnOfField(u"_ID_Radio"), 3);
        QCOMPARE(g48.pixelColor(code.left() + 3, code.top() + 3), QColor(0, 0, 255));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included at the end, after
// the class is defined.
TREMAVO_TEST(TstWireless)
#include "tst_wireless.moc"
