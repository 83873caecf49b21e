/*
 * Answers questions about zones and message words from a panel type, a zone number and the dataset
 * tables, keeping no state of its own. The common idea is a block of n zones, 4 on small boards
 * and 8 on large ones: a two-zone wiring on zone z also takes z + n, and a three-zone one z + 2n
 * as well. SelectList, TwinColour and WiringLabelsFor each apply that spacing, so a change to it
 * has to reach all three. Table reads go through clones, which leaves the caller's current record
 * where it was.
 */
#include "windows/editor/ZoneRules.h"

#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"

namespace zonerules {

namespace {

// Positions in InputTypeList, so that list's order matters: from 16 on a wiring takes two zones,
// and at 22 it takes three.
constexpr int FirstTwoZoneType = 16;
constexpr int ThreeZoneType = 22;

bool smallBoard(int panelType) { return panelType == 1 || panelType == 4; }
bool largeBoard(int panelType) { return panelType == 2 || panelType == 5; }

// Gives -1 when the table has no record `rec`; otherwise the record's wiring text is looked up in
// InputTypeList.
int wiringIndexOf(ds::DataSet &data, int rec)
{
    // A clone, so the zone grid does not move while we look.
    std::unique_ptr<ds::DataSet> look = data.clone();
    if (rec < 1 || rec > look->recordCount())
        return -1;
    look->setRecNo(rec);
    return model::Vocabulary::Get().InputTypeList.IndexOf(look->fieldByName(u"_TipoIngresso").asString());
}

} // namespace

std::optional<QStringList> SelectList(ds::DataSet &data, int fieldnum, int panelType, bool expansionOn)
{
    const model::Vocabulary &words = model::Vocabulary::Get();
    const QStringList single = words.InputTypeList16.Items();
    const QStringList wireless = words.InputTypeWirelessList.Items();
    if (panelType == 3 || panelType == 6 || panelType == 7)
        return single;
    if (!smallBoard(panelType) && !largeBoard(panelType))
        return std::nullopt;
    const int n = smallBoard(panelType) ? 4 : 8;
    const int z = fieldnum;
    if (z < 1 || z > 64)
        return std::nullopt;
    // With the expansion on no twins are considered: on type 1 zones 1 to 16 get the single list
    // and 17 to 64 the wireless one.
    if (expansionOn)
        return z <= 4 * n ? single : wireless;
    if (z <= n)
        return words.InputTypeList.Items();
    if (z <= 2 * n) {
        // The second block depends on the zone n places back: on type 1, zone 6 is free only while
        // zone 2 holds a wiring below 16.
        if (wiringIndexOf(data, z - n) < FirstTwoZoneType)
            return single;
        return std::nullopt;
    }
    // The third block is reached only by a three-zone wiring: on type 1, zone 10 looks back at
    // zone 2, and index 16 there leaves it free while 22 takes it.
    if (z <= 3 * n) {
        const int i = wiringIndexOf(data, z - 2 * n);
        if (i >= 0 && i < ThreeZoneType)
            return single;
        return std::nullopt;
    }
    if (z <= 4 * n)
        return single;
    return wireless;
}

QStringList WiringItems(ds::DataSet &data, int fieldnum, int panelType, bool expansionOn)
{
    if (std::optional<QStringList> list = SelectList(data, fieldnum, panelType, expansionOn))
        return *list;
    // No free choice, so the one item offered is the wiring text already stored, or nothing when
    // the record does not exist.
    std::unique_ptr<ds::DataSet> look = data.clone();
    if (fieldnum < 1 || fieldnum > look->recordCount())
        return {};
    look->setRecNo(fieldnum);
    return {look->fieldByName(u"_TipoIngresso").asString()};
}

const PickList *ZoneEditorList(QStringView field)
{
    const model::Vocabulary &words = model::Vocabulary::Get();
    const std::pair<const char16_t *, const PickList *> lists[] = {
        {u"_FuncIngresso", &words.InputFunctionList},     {u"_AttSirIngresso", &words.SirenModeList},
        {u"_ImpulsiIngresso", &words.Numbers1To100List}, {u"_TimeInIngresso", &words.Numbers0To240List},
        {u"_TipoNc", &words.ContactTypeList},            {u"_CicliEsclusione", &words.Numbers0To10List},
    };
    // Column names match without regard to case. The pointer returned refers to a list inside the
    // Vocabulary, so the caller must not delete it.
    for (const auto &[name, list] : lists)
        if (field.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return list;
    return nullptr;
}

int LinkedUserNumber(ds::DataSet &users, int chosen, QStringView name)
{
    if (!users.isActive())
        return 0;
    std::unique_ptr<ds::DataSet> look = users.clone();
    // `chosen` counts from 0 and records from 1. The name is compared too, so a stale position
    // falls through to the search by name.
    if (chosen >= 0 && chosen < look->recordCount()) {
        look->setRecNo(chosen + 1);
        if (look->fieldByName(u"_Nome").asString() == name)
            return look->fieldByName(u"_ID").asInteger();
    }
    for (look->first(); !look->eof(); look->next())
        if (look->fieldByName(u"_Nome").asString() == name)
            return look->fieldByName(u"_ID").asInteger();
    return 0;
}

QString RecordWords(ds::DataSet &table, int rec)
{
    if (!table.isActive())
        return {};
    std::unique_ptr<ds::DataSet> look = table.clone();
    if (rec < 1 || rec > look->recordCount())
        return {};
    look->setRecNo(rec);
    QStringList words;
    for (const char16_t *m : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
        words << look->fieldByName(m).asString();
    return words.join(QLatin1Char(' '));
}

QString AdaptationName(QStringView name, ds::DataSet &zones, int rec)
{
    return name.toString() + QLatin1Char(' ') + RecordWords(zones, rec);
}

// The result is the keypad's position in table order, counted from 1, not a stored number.
int GetM1M2Key(ds::DataSet &keypads, QStringView name)
{
    if (!keypads.isActive())
        return 0;
    std::unique_ptr<ds::DataSet> look = keypads.clone();
    int n = 0;
    for (look->first(); !look->eof(); look->next()) {
        ++n;
        if (look->fieldByName(u"_M1").asString() == name || look->fieldByName(u"_M2").asString() == name)
            return n;
    }
    return 0;
}

// The order of the tests is the priority: a wireless wiring wins over a keypad key, and both win
// over the zone's number.
int ZoneIcon(QStringView wiring, int keypadKey, int zone, ds::DataSet *expansions, const TSystemLimits &limits)
{
    if (wiring == model::Vocabulary::Get().InputTypeWirelessList.Item(1))
        return IconWireless;
    if (keypadKey != 0)
        return IconKeypadKey;
    const int limit = limits.ZonesPerPartition;
    if (zone <= limit)
        return IconBoard;
    if (zone - limit > 8 * limits.InputExpansions || !expansions || !expansions->isActive())
        return IconExpansionOff;
    // Each expansion carries 8 zones after the board's own: with a limit of 8, zone 16 gives (16 -
    // 8 - 1) / 8 + 1 = 1 and zone 17 gives 2.
    const int k = (zone - limit - 1) / 8 + 1;
    std::unique_ptr<ds::DataSet> look = expansions->clone();
    if (k > look->recordCount())
        return IconExpansionOff;
    look->setRecNo(k);
    return look->fieldByName(u"_Enable").asBoolean() ? IconExpansionOn : IconExpansionOff;
}

bool TwinsShown(int panelType, ds::DataSet *expansions, const TSystemLimits &limits)
{
    if (!(smallBoard(panelType) || largeBoard(panelType)) || !expansions || !expansions->isActive())
        return false;
    std::unique_ptr<ds::DataSet> look = expansions->clone();
    if (look->recordCount() != limits.InputExpansions)
        return false;
    // Twins fill 2n zones, 8 on a small board and 16 on a large one, which at 8 zones per
    // expansion makes the first one or two expansions.
    const int board = smallBoard(panelType) ? 1 : 2;
    int k = 0;
    for (look->first(); !look->eof() && k < board; look->next(), ++k)
        if (look->fieldByName(u"_Enable").asBoolean())
            return false;
    return true;
}

std::optional<std::uint32_t> TwinColour(int panelType, int zone, int wiringIndex)
{
    static constexpr std::uint32_t colours[] = {0xFFFFCE, 0xC4FFC4, 0x80FFFF, 0xFFB7FF,
                                                0x9D9DFF, 0x8484FF, 0x8989C5, 0x00DDDD};
    if (!(smallBoard(panelType) || largeBoard(panelType)) || wiringIndex < FirstTwoZoneType)
        return std::nullopt;
    const int n = smallBoard(panelType) ? 4 : 8;
    if (zone < 1 || zone > 3 * n)
        return std::nullopt;
    // Twins are n apart, so the remainder gives them one colour: on type 1 zones 2, 6 and 10 all
    // use entry 1. Small boards use only the first four entries.
    return colours[(zone - 1) % n];
}

// Without the expansion the zone is first folded back to its board zone, so twins show the same
// labels: zone 10 with 8 board zones gives k = 2, and wiring 22 then reads Z2, Z2, Z10, Z18. With
// it on, every label shown carries the zone's own number. The fallback of 1 for `l` avoids a
// division by zero.
WiringLabels WiringLabelsFor(int wiringIndex, int zone, bool expansionOn, int boardZones)
{
    const int l = boardZones > 0 ? boardZones : 1;
    const int k = expansionOn ? zone : (zone - 1) % l + 1;
    const auto z = [&](int n) { return QStringLiteral("Z") + QString::number(expansionOn ? zone : n); };
    WiringLabels out;
    const int i = wiringIndex;
    if (i < 1 || i == 2 || i == 3 || i > ThreeZoneType)
        return out;
    out[0] = z(k);
    if (i >= 4 && i <= 10)
        out[3] = out[0];
    else if (i >= 11 && i <= 15)
        out[2] = out[0];
    else if (i >= FirstTwoZoneType) {
        out[1] = out[0];
        out[2] = z(k + l);
        if (i == ThreeZoneType)
            out[3] = z(k + 2 * l);
    }
    return out;
}

bool WordEditable(int panelType, int id, bool current)
{
    if (id == 0)
        return false;
    if (panelType >= 1 && panelType <= 3)
        return id >= 1;
    if (panelType >= 4 && panelType <= 7)
        return id >= 1 && id <= 30;
    return current;
}

// The limit of 30 is the same as in WordEditable and has to change with it, or a word's shade and
// its editability would disagree.
WordShade WordShadeOf(int panelType, int id)
{
    if (panelType < 4 || panelType > 7)
        return WordShade::Normal;
    if (id == 0)
        return WordShade::Reserved;
    return id > 30 ? WordShade::Locked : WordShade::Normal;
}

} // namespace zonerules
