// The weekly time programs: timer times (42), the partitions (43), users (44)
// and outputs (45) each timer switches per day, the exclusion periods (46) and
// the periods each timer is suspended on (47). The scheduler tables nest a day's
// timers under the day and a timer's copies under the timer, so the bodies walk
// the parent rows and lay the child table out at each parent's place.
#include "codec/SectionsTimePrograms.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutCodec.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "codec/TableRows.h"
#include "model/Lang.h"
#include "model/TDM.h"

#include <array>
#include <cstring>
#include <functional>

namespace codec {

namespace {

using model::TableId;

// ---------------------------------------------------------------------------
// Texts of two two-digit numbers ("07:30", "05/12"), carried as two bytes.

enum class Halves : std::uint8_t {
    Time, // hours and minutes; a text of another length is sent as 0, 0; a read out of range keeps the text
    Date, // day and month; a read above two digits is clamped to them
};

struct HalvesField {
    const char *text;  // the text field
    const char *first; // the names a layout's slots give the two numbers
    const char *second;
};

// A row target that shows each text field as its two numbers and puts the
// text together again when the row is posted.
class HalvesRows : public RowTarget {
public:
    HalvesRows(RowTarget &inner, std::span<const HalvesField> fields, Halves kind)
        : m_inner(inner)
        , m_fields(fields)
        , m_kind(kind)
        , m_pending(fields.size())
    {
    }

    void ForEachRow(RowKey key, const std::function<void(int)> &visit) override { m_inner.ForEachRow(key, visit); }
    void BeginEdit() override
    {
        clearPending();
        m_inner.BeginEdit();
    }
    void Post() override
    {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const Pending &p = m_pending[i];
            if (p.first < 0 || p.second < 0)
                continue;
            const QString t = join(p.first, p.second);
            if (!t.isNull())
                m_inner.SetText(m_fields[i].text, t);
        }
        clearPending();
        m_inner.Post();
    }
    void Cancel() override
    {
        clearPending();
        m_inner.Cancel();
    }
    qint64 Number(const char *field) override
    {
        for (const HalvesField &f : m_fields) {
            if (same(field, f.first) || same(field, f.second))
                return split(m_inner.Text(f.text))[same(field, f.first) ? 0 : 1];
        }
        return m_inner.Number(field);
    }
    QString Text(const char *field) override { return m_inner.Text(field); }
    void SetNumber(const char *field, qint64 value) override
    {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (same(field, m_fields[i].first)) {
                m_pending[i].first = int(value);
                return;
            }
            if (same(field, m_fields[i].second)) {
                m_pending[i].second = int(value);
                return;
            }
        }
        m_inner.SetNumber(field, value);
    }
    void SetText(const char *field, const QString &value) override { m_inner.SetText(field, value); }
    int TextSize(const char *field) override { return m_inner.TextSize(field); }

private:
    struct Pending {
        int first = -1;
        int second = -1;
    };

    static bool same(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
    void clearPending() { std::fill(m_pending.begin(), m_pending.end(), Pending{}); }

    static int twoDigits(const QString &text, int at)
    {
        const char16_t a = text.at(at).unicode();
        const char16_t b = text.at(at + 1).unicode();
        if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
            throw CodecError(QStringLiteral("\"%1\" is not two numbers of two digits").arg(text));
        return (a - u'0') * 10 + (b - u'0');
    }

    std::array<int, 2> split(const QString &text) const
    {
        if (text.size() < 5) {
            if (m_kind == Halves::Time)
                return {0, 0};
            throw CodecError(QStringLiteral("\"%1\" is not a day and a month").arg(text));
        }
        if (m_kind == Halves::Time && text.size() != 5)
            return {0, 0};
        return {twoDigits(text, 0), twoDigits(text, 3)};
    }

    // The text of two received numbers; a null text keeps the field as it is.
    QString join(int a, int b) const
    {
        const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
        if (m_kind == Halves::Time) {
            if (a >= 24 || b >= 60)
                return QString();
            return two(a) + GetTimeSeparator() + two(b);
        }
        // Three digits would overflow the five characters of the field.
        return two(std::min(a, 99)) + GetDateSeparator() + two(std::min(b, 99));
    }

    RowTarget &m_inner;
    std::span<const HalvesField> m_fields;
    Halves m_kind;
    std::vector<Pending> m_pending;
};

// ---------------------------------------------------------------------------
// Walking the scheduler tree.

// Calls fn once per row of the table, positioned on it.
void forEachRecord(ds::DataSet &t, const std::function<void(int recNo)> &fn)
{
    for (int r = 1; r <= t.recordCount(); ++r) {
        t.setRecNo(r);
        fn(r);
    }
}

// The block from `offset` on (empty when the offset is past its end).
template <class Byte>
std::span<Byte> from(std::span<Byte> b, int offset)
{
    return offset >= 0 && std::size_t(offset) <= b.size() ? b.subspan(std::size_t(offset)) : std::span<Byte>();
}

// One layout over the child rows of the parent's current row, at `offset`.
void encodeAt(const Layout &l, RowTarget &rows, SectionCall &c, int offset)
{
    EncodeLayout(l, rows, c.model, c.part, from(std::span<std::uint8_t>(c.block), offset));
}

void decodeAt(const Layout &l, RowTarget &rows, SectionCall &c, int offset)
{
    DecodeLayout(l, rows, c.model, c.part, from(ReceivedReply(c), offset));
}

void encodeAt(const Layout &l, SectionCall &c, int offset)
{
    TableRows rows(*c.dm.table(l.table));
    encodeAt(l, rows, c, offset);
}

void decodeAt(const Layout &l, SectionCall &c, int offset)
{
    TableRows rows(*c.dm.table(l.table));
    decodeAt(l, rows, c, offset);
}

// A section body that positions the parent rows itself and lays out the
// child table at the offset it gives for each.
using PlaceFn = std::function<void(SectionCall &, const std::function<void(int offset)> &)>;

SectionBody placedBody(int code, std::vector<TableId> tables, Layout layout, PlaceFn place)
{
    SectionBody body;
    body.code = code;
    body.tables = std::move(tables);
    body.read = [layout, place](SectionCall &c) { place(c, [&](int offset) { decodeAt(layout, c, offset); }); };
    body.write = [layout, place](SectionCall &c) { place(c, [&](int offset) { encodeAt(layout, c, offset); }); };
    return body;
}

// ---------------------------------------------------------------------------
// Section 42: four timers per part, 14 bytes each; day d's hour and minute at
// 2 (d - 1) within the timer's bytes.

constexpr HalvesField kOra[] = {{"_Ora", "hour", "minute"}};

constexpr std::uint8_t kEightTimers = ModelMask({3, 6, 7});
constexpr std::uint8_t kFourTimers = ModelMask({1, 2, 4, 5});

constexpr Slot kTimeSlotsEight[] = {
    {.field = "hour", .offset = 0, .models = kEightTimers},
    {.field = "minute", .offset = 1, .models = kEightTimers},
};
constexpr Slot kTimeSlotsFour[] = {
    {.field = "hour", .offset = 0, .models = kFourTimers},
    {.field = "minute", .offset = 1, .models = kFourTimers},
};

// Timers 4p + 1 .. 4p + 4 on part p where a day has eight; timers 1..4 on part 0 alone where it has four.
const Layout kTimesEight = {.table = TableId::Time_Timers, .rows = {.stride = 14, .perPart = 4},
                            .slotList = kTimeSlotsEight, .firstPart = 0, .lastPart = 1};
const Layout kTimesFour = {.table = TableId::Time_Timers, .rows = {.stride = 14, .perPart = 4},
                           .slotList = kTimeSlotsFour, .firstPart = 0, .lastPart = 0};

void timerTimes(SectionCall &c, bool write)
{
    TableRows timers(*c.dm.CDSet_Time_Timers);
    HalvesRows rows(timers, kOra, Halves::Time);
    forEachRecord(*c.dm.CDSet_Time_Day, [&](int day) {
        for (const Layout *l : {&kTimesEight, &kTimesFour}) {
            if (write)
                encodeAt(*l, rows, c, 2 * (day - 1));
            else
                decodeAt(*l, rows, c, 2 * (day - 1));
        }
    });
}

// ---------------------------------------------------------------------------
// Sections 43..45: the three-state switch of each copy row: "0", "1", "-".

constexpr QStringView kSwitchCodes = u"01-";

template <const QStringView &Combo>
constexpr Slot SwitchSlot()
{
    return {.field = "_OnOff", .coding = Coding::Code, .names = EditorList<Combo>, .codeChars = kSwitchCodes,
            .unknown = Unknown::Last, .absent = '-'};
}

constexpr Slot kPartitionSwitch[] = {SwitchSlot<ctl::TimerPartitionActionEditor>()};
constexpr Slot kUserSwitch[] = {SwitchSlot<ctl::TimerUserActionEditor>()};
constexpr Slot kOutputSwitch[] = {SwitchSlot<ctl::TimerOutputActionEditor>()};

// Section 43: part p is day p + 1; timer t's partitions from byte 8 (t - 1).
const Layout kPartitions = {.table = TableId::Time_Parziali, .rows = {.count = 8}, .slotList = kPartitionSwitch};

void partitionsPlace(SectionCall &c, const std::function<void(int)> &at)
{
    ds::DataSet &days = *c.dm.CDSet_Time_Day;
    if (c.part + 1 > days.recordCount())
        return;
    days.setRecNo(c.part + 1);
    forEachRecord(*c.dm.CDSet_Time_Timers, [&](int t) {
        if (t <= 8)
            at(8 * (t - 1));
    });
}

// Sections 44 and 45: part p is day p div 8 + 1, timer p mod 8 + 1; timers 5..8 are never exchanged.
const Layout kUsers = {.table = TableId::Time_Utenti, .slotList = kUserSwitch};
// The output's key chooses its byte.
const Layout kOutputs = {.table = TableId::Time_Uscite, .rows = {.key = RowKey::Id}, .slotList = kOutputSwitch};

void timerOfPartPlace(SectionCall &c, const std::function<void(int)> &at)
{
    const int day = c.part / 8 + 1;
    const int timer = c.part % 8 + 1;
    if (timer > 4 || day > c.dm.CDSet_Time_Day->recordCount())
        return;
    c.dm.CDSet_Time_Day->setRecNo(day);
    if (timer > c.dm.CDSet_Time_Timers->recordCount())
        return;
    c.dm.CDSet_Time_Timers->setRecNo(timer);
    at(0);
}

// ---------------------------------------------------------------------------
// Section 46: four bytes per period, the warning time at byte 32.

constexpr HalvesField kPeriodDates[] = {{"_Data1", "day1", "month1"}, {"_Data2", "day2", "month2"}};
constexpr Slot kPeriodSlots[] = {
    {.field = "day1", .offset = 0},
    {.field = "month1", .offset = 1},
    {.field = "day2", .offset = 2},
    {.field = "month2", .offset = 3},
};
const Layout kPeriods = {.table = TableId::Time_Esclusione_Data, .rows = {.count = 8, .stride = 4},
                         .slotList = kPeriodSlots};
constexpr Slot kWarningSlots[] = {{.field = "_Timer_TempoPreavviso", .offset = 32}};
const Layout kWarning = {.table = TableId::Tremavo, .rows = {.key = RowKey::Current}, .slotList = kWarningSlots};

void periods(SectionCall &c, bool write)
{
    TableRows table(*c.dm.CDSet_Time_Esclusione_Data);
    HalvesRows rows(table, kPeriodDates, Halves::Date);
    if (write) {
        EncodeLayout(kPeriods, rows, c.model, c.part, c.block);
        EncodeLayout(kWarning, c.dm, c.model, c.part, c.block);
    } else {
        DecodeLayout(kPeriods, rows, c.model, c.part, ReceivedReply(c));
        DecodeLayout(kWarning, c.dm, c.model, c.part, ReceivedReply(c));
    }
}

// ---------------------------------------------------------------------------
// Section 47: byte 7 (t - 1) + (d - 1) holds timer t's eight exclusion flags on day d.

constexpr Slot kExclusionSlots[] = {
    {.field = "_DataEscusione1", .coding = Coding::Bits, .bit = 0},
    {.field = "_DataEscusione2", .coding = Coding::Bits, .bit = 1},
    {.field = "_DataEscusione3", .coding = Coding::Bits, .bit = 2},
    {.field = "_DataEscusione4", .coding = Coding::Bits, .bit = 3},
    {.field = "_DataEscusione5", .coding = Coding::Bits, .bit = 4},
    {.field = "_DataEscusione6", .coding = Coding::Bits, .bit = 5},
    {.field = "_DataEscusione7", .coding = Coding::Bits, .bit = 6},
    {.field = "_DataEscusione8", .coding = Coding::Bits, .bit = 7},
};
const Layout kExclusions = {.table = TableId::Time_Timers, .rows = {.stride = 7}, .slotList = kExclusionSlots};

void everyDayPlace(SectionCall &c, const std::function<void(int)> &at)
{
    forEachRecord(*c.dm.CDSet_Time_Day, [&](int day) { at(day - 1); });
}

SectionBody bothWays(int code, std::vector<TableId> tables, void (*fn)(SectionCall &, bool))
{
    SectionBody body;
    body.code = code;
    body.tables = std::move(tables);
    body.read = [fn](SectionCall &c) { fn(c, false); };
    body.write = [fn](SectionCall &c) { fn(c, true); };
    return body;
}

} // namespace

void InstallTimeProgramSections(SectionBodySet &into)
{
    const TableId day = TableId::Time_Day;
    const TableId timers = TableId::Time_Timers;
    into.Add(bothWays(42, {day, timers}, timerTimes));
    into.Add(placedBody(43, {day, timers, TableId::Time_Parziali}, kPartitions, partitionsPlace));
    into.Add(placedBody(44, {day, timers, TableId::Time_Utenti}, kUsers, timerOfPartPlace));
    into.Add(placedBody(45, {day, timers, TableId::Time_Uscite}, kOutputs, timerOfPartPlace));
    into.Add(bothWays(46, {TableId::Time_Esclusione_Data, TableId::Tremavo}, periods));
    into.Add(placedBody(47, {day, timers}, kExclusions, everyDayPlace));
}

} // namespace codec
