#include "codec/SectionsEventLog.h"

#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/Lang.h"
#include "model/TDM.h"

#include <QDateTime>

#include <algorithm>
#include <memory>
#include <vector>

namespace codec {

namespace {

using model::TableId;

// 143 pages of 7 records make 1001, so 1001 * 9 = 143 * 63 = 9009 bytes; the static_assert keeps
// the record count and LastPage in step.
constexpr int Records = 1001;
constexpr int RecordBytes = 9;
constexpr int PageRecords = 7;
constexpr int PageBytes = PageRecords * RecordBytes;
constexpr int LastPage = 142;
constexpr int BufferBytes = Records * RecordBytes;
static_assert(BufferBytes == (LastPage + 1) * PageBytes);
constexpr int LastEventCode = 129;
constexpr int HighestNumberArg = 16;

// Offsets within a record, in the order the bytes arrive: the seconds come after the year, not
// after the minutes. A name inserted here shifts the ones that follow.
enum RecordByte { Code, Arg, Hour, Minute, Day, Month, Year, Second, Category };

const QString &endMemory()
{
    static const QString t = QStringLiteral("----------- END MEMORY -----------");
    return t;
}

enum class ArgKind {
    None,
    Partition,
    Zone,
    Output,
    User,
    Number,
    ZoneExpansion,
    OutputExpansion,
    RadioExpansion,
    Wireless,
    Phone,
    IpReceiver,
};

// Chooses the table or format argText uses for the argument byte. A code without a case here
// becomes None, and its argument shows as "---".
ArgKind argKindOf(int code)
{
    switch (code) {
    case 1: case 2: case 36: case 81: case 91:
        return ArgKind::Partition;
    case 3: case 10: case 14: case 17: case 18: case 20: case 24: case 35: case 62: case 74: case 77: case 90:
    case 92: case 119:
        return ArgKind::Zone;
    case 53: case 54: case 55: case 107: case 108: case 109:
        return ArgKind::Output;
    case 9: case 12: case 21: case 22: case 28: case 29: case 30: case 38: case 56: case 57: case 110: case 120:
    case 121: case 122:
        return ArgKind::User;
    case 15: case 25: case 75: case 79: case 95: // keypads
    case 19: case 26: case 80: case 124: case 125: // RFID readers
        return ArgKind::Number;
    case 16: case 27: case 105: case 106:
        return ArgKind::ZoneExpansion;
    case 31: case 33: case 103: case 104:
        return ArgKind::OutputExpansion;
    case 32: case 34: case 46: case 47: case 76: case 96:
        return ArgKind::RadioExpansion;
    case 48: case 49: case 50: case 51: case 116: case 117: case 118: case 128: case 129:
        return ArgKind::Wireless;
    case 59: case 60:
        return ArgKind::Phone;
    case 113:
        return ArgKind::IpReceiver;
    default:
        return ArgKind::None;
    }
}

QString categoryText(int category)
{
    switch (category) {
    case 0: return endMemory();
    case 1: return QStringLiteral("ARMDO / DESARMADO");
    case 2: return QStringLiteral("ALARMAS");
    case 3: return QStringLiteral("FALLAS");
    case 4: return QStringLiteral("IDENTIFICACION");
    default: return QStringLiteral("CATEGORIA NO CONOCIDA");
    }
}

// Row n (from 1) of a table in its current order, on a second cursor so the
// table itself stays where the user left it.
class Lookup {
public:
    explicit Lookup(ds::DataSet &t, bool unfiltered = false)
        : c_(t.clone())
    {
        if (unfiltered)
            c_->setFiltered(false);
    }
    // Moves the clone to row n and tells whether that row exists. Read text only after a true
    // result: a failed call leaves the clone on the row of an earlier lookup.
    bool at(int n)
    {
        if (n < 1 || n > c_->recordCount())
            return false;
        c_->setRecNo(n);
        return true;
    }
    QString text(const char16_t *field) const { return c_->field(field).asString(); }
    // "_Nome (_Msg1 _Msg2 _Msg3 _Msg4)"
    QString nameWithWords() const
    {
        return text(u"_Nome") + QStringLiteral(" (") + text(u"_Msg1") + u' ' + text(u"_Msg2") + u' ' +
               text(u"_Msg3") + u' ' + text(u"_Msg4") + u')';
    }

private:
    std::unique_ptr<ds::DataSet> c_;
};

struct Lookups {
    Lookup partitions, zones, outputs, users, zoneExpansions, outputExpansions, radioExpansions, devices, zirel,
        phones;
    ds::DataSet &root;
    bool zirelLooked = false;

    explicit Lookups(TDM &dm)
        : partitions(*dm.CDSet_Parziali)
        , zones(*dm.CDSet_Ingressi)
        , outputs(*dm.CDSet_Uscite)
        , users(*dm.CDSet_Utenti)
        , zoneExpansions(*dm.CDSet_ExpIngressi)
        , outputExpansions(*dm.CDSet_ExpUscite)
        , radioExpansions(*dm.CDSet_ExpRadio)
        , devices(*dm.CDSet_DeviceRadio)
        , zirel(*dm.CDSet_DeviceRadioZirel, true)
        , phones(*dm.CDSet_Phone)
        , root(*dm.CDSet_Tremavo)
    {
    }

    // The object an event names; empty when its table lacks the row.
    QString argText(int code, int a)
    {
        // An empty result means that the row is missing or the number is above 16; "---" means
        // that the event names nothing, or an IP receiver other than 1 and 2.
        switch (argKindOf(code)) {
        case ArgKind::Partition: // counted from 0
            // Argument 0 is row 1 here; for the other tables the argument is the row number
            // itself.
            return partitions.at(a + 1) ? partitions.text(u"_Nome") + QStringLiteral(" (") + partitions.text(u"_Msg1") + u')'
                                        : QString();
        case ArgKind::Zone: return zones.at(a) ? zones.nameWithWords() : QString();
        case ArgKind::Output: return outputs.at(a) ? outputs.nameWithWords() : QString();
        case ArgKind::User: return users.at(a) ? users.text(u"_Nome") : QString();
        case ArgKind::Number: return a <= HighestNumberArg ? QString::number(a) : QString();
        case ArgKind::ZoneExpansion: return zoneExpansions.at(a) ? zoneExpansions.text(u"_Nome") : QString();
        case ArgKind::OutputExpansion: return outputExpansions.at(a) ? outputExpansions.text(u"_Nome") : QString();
        case ArgKind::RadioExpansion: return radioExpansions.at(a) ? radioExpansions.text(u"_Nome") : QString();
        case ArgKind::Wireless: {
            // The same number is tried in both device tables. Found in both, the text is the two
            // names with a blank between them; found only in the second, it starts with that
            // blank.
            QString t = devices.at(a) ? devices.text(u"_Nome") : QString();
            zirelLooked = true;
            if (zirel.at(a))
                t += u' ' + zirel.text(u"_Nome");
            return t;
        }
        case ArgKind::Phone: return phones.at(a) ? phones.text(u"_Nome") + u' ' + phones.text(u"_Tel") : QString();
        case ArgKind::IpReceiver:
            if (a == 1)
                return root.field(u"_Net_GPRS_RemoteAddress1").asString();
            if (a == 2)
                return root.field(u"_Net_GPRS_RemoteAddress2").asString();
            return QStringLiteral("---");
        case ArgKind::None: return QStringLiteral("---");
        }
        return {};
    }
};

// Ends the log's pending edit on every way out: a row cut short by an error
// keeps what was set.
struct PostPending {
    ds::DataSet &t;
    ~PostPending()
    {
        // An exception leaving a destructor would end the program, so a failing post is caught
        // here and the pending edit dropped instead.
        try {
            t.checkBrowseMode();
        } catch (const std::exception &) {
            t.cancel();
        }
    }
};

void convert(TDM &dm, std::vector<std::uint8_t> &buffer)
{
    ds::DataSet &log = *dm.CDSet_Log;
    log.checkBrowseMode();
    PostPending pending{log};
    // With a range or filter active, the loop below would see only the matching rows, and the
    // hidden ones would remain among the new rows.
    log.cancelRange();
    log.setFiltered(false);
    while (!log.isEmpty()) {
        log.first();
        log.remove();
    }

    Lookups look(dm);
    bool band = false;
    // No valid day is 0, so the first row always flips the band to true. Days 5, 5, 4 give true,
    // true, false.
    int previousDay = 0;
    for (int i = 0; i < Records; ++i) {
        std::uint8_t *r = buffer.data() + std::size_t(i) * RecordBytes;
        log.append();
        log.field(u"_ID").setAsInteger(i);
        log.field(u"_IDEvento").setAsInteger(r[Code]);
        log.field(u"_Arg").setAsInteger(r[Arg]);
        log.field(u"_Ora").setAsInteger(r[Hour]);
        log.field(u"_Min").setAsInteger(r[Minute]);
        log.field(u"_Giorno").setAsInteger(r[Day]);
        log.field(u"_Mese").setAsInteger(r[Month]);
        log.field(u"_Anno").setAsInteger(r[Year]);
        log.field(u"_Sec").setAsInteger(r[Second]);
        // The top bit marks a record as unread and the low seven hold the category: 0x83 stores
        // category 3 with _Reading true, shown as "NO LEIDO".
        log.field(u"_Categoria").setAsInteger(r[Category] & 0x7F);
        log.field(u"_Reading").setAsBoolean((r[Category] & 0x80) != 0);

        const int code = r[Code];
        // Only codes 1 to 129 may index EventLogTexts. For others the received category is
        // replaced by 0, so that _Categoria1 shows the end text too; whether the row stays depends
        // on its date below.
        if (code == 0 || code > LastEventCode) {
            log.field(u"_Arg1").setAsString(endMemory());
            log.field(u"_IDEvento1").setAsString(endMemory());
            log.field(u"_Categoria").setAsInteger(0);
        } else {
            log.field(u"_IDEvento1").setAsString(EventLogTexts[std::size_t(code)].toString());
            log.field(u"_Arg1").setAsString(look.argText(code, r[Arg]));
        }
        log.field(u"_Reading1")
            .setAsString(log.field(u"_Reading").asBoolean() ? QStringLiteral("NO LEIDO") : QStringLiteral("---"));
        log.field(u"_Categoria1").setAsString(categoryText(log.field(u"_Categoria").asInteger()));

        // Midnight shows as 00:00:01; _Sec keeps the 0 received.
        if (r[Hour] == 0 && r[Minute] == 0 && r[Second] == 0)
            r[Second] = 1;
        // The year byte counts from 2000, so 24 is 2024. A record of zeros has month 0 and day 0,
        // which QDate rejects, so the unfilled part of the buffer ends the loop.
        const QDate date(2000 + r[Year], r[Month], r[Day]);
        const QTime time(r[Hour], r[Minute], r[Second]);
        // The row is already appended and filled in by now, so it has to be cancelled; rows posted
        // before it stay, and later records are not looked at.
        if (!date.isValid() || !time.isValid()) {
            // The first record without a date ends the log.
            log.cancel();
            break;
        }
        log.field(u"_DataOra1").setAsDateTime(QDateTime(date, time, Qt::UTC));

        // Rows of one day share a band; it alternates from day to day.
        if (r[Day] != previousDay)
            band = !band;
        previousDay = r[Day];
        log.field(u"_Log_ColorRowDate").setAsBoolean(band);
        log.post();
    }
    if (look.zirelLooked)
        dm.CDSet_DeviceRadioZirel->setFiltered(true);
    log.first();
}

void readPage(SectionCall &c)
{
    std::vector<std::uint8_t> &buffer = c.link.EventLogBuffer();
    if (c.part == 0)
        buffer.assign(BufferBytes, 0);
    else if (buffer.size() != BufferBytes)
        buffer.resize(BufferBytes, 0);
    const std::span<const std::uint8_t> reply = ReceivedReply(c);
    const std::size_t at = std::size_t(c.part) * PageBytes;
    if (at < buffer.size())
        std::copy_n(reply.begin(), std::min({reply.size(), std::size_t(PageBytes), buffer.size() - at}),
                    buffer.begin() + std::ptrdiff_t(at));

    int empty = 0;
    for (int r = 0; r < PageRecords; ++r)
        if (c.reply[std::size_t(r * RecordBytes)] == 0)
            ++empty;
    // One empty record may sit among events; two mean the memory ends here.
    if (c.part >= LastPage || empty >= 2) {
        c.endsSection = true;
        convert(c.dm, buffer);
    }
}

} // namespace

void InstallEventLogSection(SectionBodySet &into)
{
    SectionBody b;
    b.code = 50;
    // Ended and frozen while the log is rebuilt; the named tables are looked up on
    // second cursors, so none moves.
    b.tables = {TableId::Parziali,    TableId::Utenti,    TableId::Ingressi, TableId::Uscite,
                TableId::Tastiere,    TableId::Prese,     TableId::DeviceRadio, TableId::ExpIngressi,
                TableId::ExpUscite,   TableId::ExpRadio,  TableId::Phone};
    b.lookups = {TableId::Log};
    // The page number travels in the data byte, the frame's part field stays 0.
    b.prepareRead = [](SectionCall &c) {
        c.request.assign(1, c.part);
        c.wirePart = 0;
    };
    b.read = readPage;
    into.Add(std::move(b));
}

} // namespace codec
