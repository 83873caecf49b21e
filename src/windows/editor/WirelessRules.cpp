/*
 * Answers what the wireless grids ask about a device row: which inputs a type has, which cells are
 * crossed, and which caption or name to show. The 433 MHz and 868 MHz families number their types
 * separately, so a type must go to the functions of its own family. Type 0 stands for no device in
 * both. Three functions write to a dataset: one applies a chosen type, one renames the zone list,
 * one stores a zone link. The others compute from their arguments alone.
 */
#include "windows/editor/WirelessRules.h"

#include "model/ControlNames.h"
#include "model/Lang.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"

#include <span>

namespace wireless {

// Each filter joins two blocks of _ID that lie 64 apart, such as 1 to 20 and 65 to 84. Together
// the five filters cover 1 to 128 without overlap, so a device row shows on exactly one sub-page.
const std::array<ZirelSubPage, 5> ZirelSubPages{{
    {ctl::RemotesSheet, ctl::RemotesGrid, ctl::RemoteKindEditor, u"_ID >= 1 and _ID <= 20  or _ID >= 65 and _ID <= 84"},
    {ctl::SirensSheet, ctl::SirensGrid, ctl::SirenKindEditor, u"_ID >= 21 and _ID <= 24 or _ID >= 85 and _ID <= 88"},
    {ctl::RadioDevicesSheet, ctl::RadioDevicesGrid, ctl::RadioDeviceKindEditor,
     u"_ID >= 25 and _ID <= 56 or _ID >= 89 and _ID <= 120"},
    {ctl::RadioKeypadsSheet, ctl::RadioKeypadsGrid, ctl::RadioKeypadKindEditor,
     u"_ID >= 57 and _ID <= 60 or _ID >= 121 and _ID <= 124"},
    {ctl::RepeatersSheet, ctl::RepeatersGrid, ctl::RepeaterKindEditor,
     u"_ID >= 61 and _ID <= 64 or _ID >= 125 and _ID <= 128"},
}};

namespace {

// Inputs offered per type, 433 MHz (types 0..8) and 868 MHz (types 0..11).
constexpr std::array<int, 9> Inputs433{0, 3, 2, 1, 5, 1, 2, 5, 1};
// Types 4, 8, 10 and 11 exist but offer no input. The twelve entries must stay in step with the
// limit of 12 in InvalidZirelType and the last panel number, 11, in OptionPanelOf.
constexpr std::array<int, 12> InputsZirel{0, 3, 2, 1, 0, 2, 1, 2, 0, 1, 0, 0};

QString entry(std::span<const QStringView> names, int input)
{
    // Inputs count from 1 and the names from 0, so input 3 reads names[2]. The range is tested
    // before the cast, which keeps 0 and negative inputs out of the index.
    return input >= 1 && input <= int(names.size()) ? names[size_t(input - 1)].toString() : QString();
}

} // namespace

int GetIdxDevZirel(QStringView name)
{
    for (int i = 0; i < int(RadioDeviceTypeNamesZirel.size()); ++i)
        if (RadioDeviceTypeNamesZirel[size_t(i)] == name)
            return i;
    return 0;
}

int MultiSelectWirelessZirel(ds::DataSet &t, const std::function<void()> &applyDefaults)
{
    // A row already being edited or inserted keeps its state and its pending values.
    if (t.state() == ds::State::Browse)
        t.edit();
    const int type = GetIdxDevZirel(t.field(u"_NomeDevice").asString());
    t.field(u"_Tipo").setAsInteger(type);
    // An unknown name also arrives here as 0, so its text is cleared from _NomeDevice along with
    // the rest.
    if (type == 0) {
        for (const char *f : {"_NomeDevice", "_Input1", "_Input2", "_Input3", "_Input4", "_Input5", "_Nome"})
            t.field(f).setAsString(QString());
        t.field(u"_ID_Radio").setAsString(QString(10, QLatin1Char('0')));
        t.field(u"_Batt").setAsInteger(14);
        t.field(u"_Segnale").setAsInteger(14);
        for (const char *f : {"_In1", "_In2", "_In3", "_In4"})
            t.field(f).setAsInteger(0);
        t.field(u"_In5").setAsInteger(1);
        t.field(u"_RemCrt_Led").setAsBoolean(true);
        t.field(u"_RemCrt_Switch").setAsInteger(5);
        t.field(u"_RemCrt_Sensibility").setAsInteger(0);
        t.field(u"_RemCrt_Buzzer").setAsBoolean(false);
        t.field(u"_RemCrt_DoubleImp").setAsBoolean(false);
    } else {
        // The defaults run after _Tipo is set and before the code and name are written, so these
        // two win over whatever the defaults put there.
        if (applyDefaults)
            applyDefaults();
        // The type becomes one hexadecimal digit after nine zeros: type 11 gives 000000000B. A
        // type above 15 would make the code longer than ten characters.
        t.field(u"_ID_Radio").setAsString(QString(9, QLatin1Char('0')) + QString::number(type, 16).toUpper());
        t.field(u"_Nome").setAsString(t.field(u"_NomeDevice").asString() + QLatin1Char('-')
                                      + QString::number(t.field(u"_ID").asInteger()));
    }
    t.post();
    return type;
}

bool InputOffered433(int type, int input)
{
    return type >= 0 && type < int(Inputs433.size()) && input >= 1 && input <= Inputs433[size_t(type)];
}

bool InputOfferedZirel(int type, int input)
{
    return type >= 0 && type < int(InputsZirel.size()) && input >= 1 && input <= InputsZirel[size_t(type)];
}

bool CrossedZirel(int type, int input)
{
    // Without a usable type even input 0, the radio code, is crossed. With type 2, which has two
    // inputs, inputs 0 to 2 stay plain and 3 is crossed.
    if (type == 0 || InvalidZirelType(type))
        return true;
    return input >= 1 && !InputOfferedZirel(type, input);
}

QString OptionPanelOf(int type)
{
    return type >= 1 && type <= 11 ? QStringLiteral("Panel_DevType%1").arg(type) : ctl::NoDeviceOptionsPanel.toString();
}

QString InputName433(int type, int input)
{
    switch (type) {
    case 1: return entry(DeviceInputNames1, input);
    case 2: return entry(DeviceInputNames2, input);
    case 3: return entry(DeviceInputNames3, input);
    case 4: return entry(DeviceInputNames4, input);
    case 5: return entry(DeviceInputNames5, input);
    case 6: return entry(DeviceInputNames6, input);
    case 7: return entry(DeviceInputNames7, input);
    case 8: return entry(DeviceInputNames8, input);
    default: return {};
    }
}

QString InputNameZirel(int type, int input)
{
    switch (type) {
    case 1: return entry(DeviceInputNames1, input);
    case 2: return entry(DeviceInputNames2, input);
    case 3:
    case 6: return entry(DeviceInputNames3, input);
    case 5: return entry(DeviceInputNamesZirel5, input);
    case 7: return entry(DeviceInputNamesZirel7, input);
    case 9: return entry(DeviceInputNames5, input);
    default: return {};
    }
}

LevelCell BatteryCell(int type, int value)
{
    if (type == 0)
        return {false, QStringLiteral(" INDISPONIBL"), 0};
    // Steps 0 to 8 become 10 to 90 percent, so 4 gives 50. The 14 written by a row reset falls
    // through to the empty bar.
    if (value >= 0 && value <= 8)
        return {true, QStringLiteral(" %"), float(10 * (value + 1))};
    if (value == 9 || value == 10)
        return {true, QStringLiteral(" %"), 100};
    return {true, QStringLiteral("INDISPONIBL %"), 0};
}

LevelCell SignalCell(int type, int value)
{
    if (type == 0)
        return {false, QStringLiteral(" INDISPONIBL"), 0};
    switch (value) {
    case 0: return {true, QStringLiteral("baja %"), 25};
    case 1: return {true, QStringLiteral("Suficiente %"), 50};
    case 2: return {true, QStringLiteral("Buena %"), 75};
    case 3: return {true, QStringLiteral("Excelente %"), 100};
    default: return {true, QStringLiteral("INDISPONIBL %"), 0};
    }
}

QString SupervisionText(int value)
{
    // 0, 254 and 255 are markers and not durations; a value of 30 gives " 30  Min.".
    if (value == 0 || value == 255)
        return QStringLiteral(" No calculado");
    if (value == 254)
        return QStringLiteral(" INDISPONIBL");
    return QLatin1Char(' ') + QString::number(value) + QLatin1String("  Min.");
}

void RebuildZoneLinkNames(ds::DataSet &zones, ds::DataSet &list, QStringView inputName)
{
    const std::unique_ptr<ds::DataSet> z = zones.clone();
    const int zoneRows = z->recordCount();
    const QString suffix = QLatin1String(" (") + inputName.toString() + QLatin1Char(')');
    list.checkBrowseMode();
    for (int pos = 2; pos <= list.recordCount(); ++pos) {
        list.setRecNo(pos);
        const int id = list.field(u"_ID").asInteger();
        // _ID serves as the record number in the zones, so a row whose _ID has no such record
        // keeps its old name.
        if (id < 1 || id > zoneRows)
            continue;
        z->setRecNo(id);
        list.edit();
        list.field(u"_Nome").setAsString(z->field(u"_Nome").asString() + suffix);
        list.post();
    }
}

bool ZoneLinkChosen(ds::DataSet &devices, int input, int zoneId)
{
    // The state is tested before anything is written, so a refused choice leaves the row untouched
    // and unposted.
    if (devices.state() != ds::State::Edit && devices.state() != ds::State::Insert)
        return false;
    devices.field(QStringLiteral("_In%1").arg(input)).setAsInteger(zoneId);
    devices.post();
    return true;
}

} // namespace wireless
