// The general parameters and, on a write, the panel's clock (29).
#include "codec/SectionsParameters.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/SystemLimits.h"

namespace codec {

namespace {

using model::TableId;

// A static inside a function is built on first use, so SetPanelClock does not depend on the
// start-up order of other globals. The source stays empty until one is set, which PanelClockTime
// checks.
PanelClockSource &clockSource()
{
    static PanelClockSource source;
    return source;
}

constexpr Slot flag(const char *field, int offset)
{
    return {.field = field, .coding = Coding::Bool, .offset = offset};
}
// Names no coding, so these parameters follow the default of Slot, and a change of that default
// would reach them.
constexpr Slot number(const char *field, int offset)
{
    return {.field = field, .offset = offset};
}
// Fields packed into one byte share the offset and differ in the bit: _Sqk_Local_Pz1 and
// _Sqk_Local_Pz3 alone give 1 + 4 = 5 in byte 42.
constexpr Slot bitOf(const char *field, int offset, int bit)
{
    return {.field = field, .coding = Coding::Bits, .offset = offset, .bit = bit};
}

// Bytes 6 and 41 are positions in the editor's lists; a text that is none of
// them goes as 255, which reads back as an empty text.
constexpr Slot kParameters[] = {
    number("_PausaSirena", 1),
    number("_TempoSirena", 2),
    number("_CicliSirena", 3),
    flag("_TampeCentrale", 4),
    flag("_TamperLinea", 5),
    {.field = "_TipoTamperLinea", .coding = Coding::Item, .offset = 6, .names = EditorList<ctl::LineTamperTypeBox>},
    number("_TestInVita", 7),
    number("_TimeNo220", 8),
    number("_SquilliRisposta", 9),
    number("_DelayEventi", 10),
    flag("_AccettaChiamate", 11),
    flag("_SquilloPassante", 12),
    number("_CicliAutoesc", 13),
    flag("_VivaVoce", 14),
    flag("_InserimentoRapido", 15),
    flag("_TamperPeriferiche", 16),
    flag("_EN50131", 17),
    flag("_SaturazioneRadio", 18),
    number("_TipoApprendimento", 19),
    flag("_VisualizzaStatoImp", 20),
    flag("_BLKNO220", 21),
    flag("_BLKbatteria", 22),
    flag("_BLKTamper", 23),
    flag("_BLKTamperLinea", 24),
    flag("_BLKTamperPeriferica", 25),
    flag("_BLKGSM", 26),
    flag("_Manutenzione", 27),
    flag("_DisturboRadio", 28),
    flag("_BLKPSTN", 36),
    flag("_VisualizzaZone", 37),
    flag("_BLKGuastoInterconnessione", 38),
    flag("_SirenaInTastiera", 39),
    number("_RicaricaBatteria", 40),
    {.field = "_Sqk_Time", .coding = Coding::Item, .offset = 41, .names = EditorList<ctl::SquawkTimeBox>},
    bitOf("_Sqk_Local_Pz1", 42, 0),
    bitOf("_Sqk_Local_Pz2", 42, 1),
    bitOf("_Sqk_Local_Pz3", 42, 2),
    bitOf("_Sqk_Local_Pz4", 42, 3),
    bitOf("_Sqk_Local_Pz5", 42, 4),
    bitOf("_Sqk_Local_Pz6", 42, 5),
    bitOf("_Sqk_Local_Pz7", 42, 6),
    bitOf("_Sqk_Local_Pz8", 42, 7),
    bitOf("_Sqk_Remote_Pz1", 43, 0),
    bitOf("_Sqk_Remote_Pz2", 43, 1),
    bitOf("_Sqk_Remote_Pz3", 43, 2),
    bitOf("_Sqk_Remote_Pz4", 43, 3),
    bitOf("_Sqk_Remote_Pz5", 43, 4),
    bitOf("_Sqk_Remote_Pz6", 43, 5),
    bitOf("_Sqk_Remote_Pz7", 43, 6),
    bitOf("_Sqk_Remote_Pz8", 43, 7),
    number("_LifeTestHourStart", 44),
    number("_LifeTestMinStart", 45),
    number("_LifeTestDay", 46),
    number("_LifeTestHour", 47),
    number("_LifeTesMin", 48),
    flag("_Ora_legale", 49),
    flag("_BLKNORadioActiv", 50),
    flag("_InsVisivo", 51),
    flag("_InsSonoro", 52),
    flag("_MemVisiva", 53),
    flag("_MemSonora", 54),
};

// The clock takes bytes 29 to 35, the gap kParameters leaves between _DisturboRadio at 28 and
// _BLKPSTN at 36. No slot covers them, so a read stores nothing from there, and a new slot must
// stay out of them.
constexpr int ClockAt = 29;
constexpr int ClockBytes = 7;
constexpr int FirstYear = 2000; // the panel keeps the year as one byte above it

// The panel knows nothing of a model-less installation: neither direction exchanges.
void requireModel(SectionCall &c)
{
    if (!model::IsPanelModel(c.model))
        throw CodecError(QStringLiteral("general parameters need a panel model"));
}

void writeClock(SectionCall &c)
{
    requireModel(c);
    // Asked once, so that date and time belong to the same moment; two calls around midnight could
    // pair the old day with the new hour.
    const QDateTime now = PanelClockTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Years 2000 to 2255 fit the byte. Without the check 2256 would wrap to 0 and stand for 2000.
    // An invalid date or time from the source is refused as well.
    if (!d.isValid() || !t.isValid() || d.year() < FirstYear || d.year() > FirstYear + 255)
        throw CodecError(QStringLiteral("the clock's year %1 does not fit the panel").arg(d.year()));
    // The slice must have all seven bytes, since the loop below writes them without checking
    // again.
    const auto clock = BlockSlice(c.block, ClockAt, ClockBytes);
    if (clock.size() != std::size_t(ClockBytes))
        throw CodecError(QStringLiteral("no room for the clock"));
    // Qt counts Monday 1 .. Sunday 7; the panel Sunday 0 .. Saturday 6.
    const int values[ClockBytes] = {d.dayOfWeek() % 7, d.day(), d.month(), d.year() - FirstYear,
                                    t.hour(), t.minute(), t.second()};
    // After the year check each value fits a byte. For a Sunday in 2031 the first byte is 7 % 7 =
    // 0 and the year byte 31.
    for (int i = 0; i < ClockBytes; ++i)
        clock[std::size_t(i)] = std::uint8_t(values[i]);
}

} // namespace

// Replaces the source for later writes; an empty one brings back the system's local time.
void SetPanelClock(PanelClockSource source)
{
    clockSource() = std::move(source);
}

QDateTime PanelClockTime()
{
    return clockSource() ? clockSource()() : QDateTime::currentDateTime();
}

// Both directions have to pass requireModel: a read through prepareRead, a write inside
// writeClock. Another beforeWrite hook would have to make that call itself.
void InstallParameterSections(SectionBodySet &into)
{
    SectionHooks hooks;
    hooks.beforeWrite = writeClock;
    hooks.prepareRead = requireModel;
    into.Add(LayoutSectionBody(29, {Layout{TableId::ParVari, Rows{.key = RowKey::Current}, kParameters}},
                               std::move(hooks)));
}

} // namespace codec
