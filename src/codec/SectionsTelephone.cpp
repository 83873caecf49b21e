// Telephone and alarm-receiver programming: the phone book (30), call options
// (31), system-event calls (32), receiver numbers (33), account codes and
// Contact ID options (34), Contact ID event codes (35) and the receivers each
// event is reported to (36).
#include "codec/SectionsTelephone.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"

namespace codec {

namespace {

using model::TableId;

constexpr int NumberBytes = 16;
constexpr int PrefixPart = 2;
constexpr int PrefixBytes = 4; // the line prefix, then three GSM prefix digits
constexpr int GsmDigits = 3;
constexpr int ImagePartBytes = 64;

// Sections 30 and 33: four numbers per part in parts 0 and 1; part 2 holds
// every row's prefixes.
constexpr Slot kNumber[] = {{.field = "_Tel", .coding = Coding::Phone, .size = NumberBytes}};
constexpr Slot kLinePrefix[] = {{.field = "_PrefixPSTN", .coding = Coding::Text, .size = 1}};

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// A GSM prefix goes as three bytes, digits kept and anything else (or nothing)
// as a blank; an empty prefix leaves them 0.
void writeGsmPrefixes(SectionCall &c, ds::DataSet &t)
{
    if (c.part != PrefixPart)
        return;
    ds::Field &gsm = t.fieldByName(u"_PrefixGSM");
    for (t.first(); !t.eof(); t.next()) {
        const auto bytes = BlockSlice(c.block, PrefixBytes * (t.recNo() - 1) + 1, GsmDigits);
        const QString prefix = gsm.asString();
        if (prefix.isEmpty())
            continue;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const qsizetype k = qsizetype(i);
            bytes[i] = k < prefix.size() && isDigit(prefix[k]) ? std::uint8_t(prefix[k].unicode()) : std::uint8_t(' ');
        }
    }
}

void readGsmPrefixes(SectionCall &c, ds::DataSet &t)
{
    ds::Field &gsm = t.fieldByName(u"_PrefixGSM");
    const auto prefixes = ReplySlice(c.image, ImagePartBytes * PrefixPart, ImagePartBytes);
    for (t.first(); !t.eof(); t.next()) {
        const auto bytes = ReplySlice(prefixes, PrefixBytes * (t.recNo() - 1) + 1, GsmDigits);
        if (bytes.size() != std::size_t(GsmDigits))
            break;
        QString digits;
        for (std::uint8_t b : bytes)
            if (b >= '0' && b <= '9')
                digits += QChar(char16_t(b));
        t.edit();
        gsm.setAsString(digits);
        t.post();
    }
}

SectionBody numbersSection(int code, TableId table)
{
    SectionHooks hooks;
    hooks.afterWrite = [table](SectionCall &c) { writeGsmPrefixes(c, *c.dm.table(table)); };
    hooks.afterRead = [table](SectionCall &c) { readGsmPrefixes(c, *c.dm.table(table)); };
    return LayoutSectionBody(
        code,
        {Layout{table, Rows{.key = RowKey::RecNo, .first = 1, .stride = NumberBytes, .perPart = 4}, kNumber, 0, 1},
         Layout{table, Rows{.key = RowKey::RecNo, .first = 1, .count = ImagePartBytes / PrefixBytes, .stride = PrefixBytes},
                kLinePrefix, PrefixPart, PrefixPart}},
        std::move(hooks));
}

// Section 31: a byte of options per phone row, the call timings, and one bit
// per row for the programming number.
constexpr Slot kPhoneOptions[] = {
    {.field = "_ConfermaRisposta", .coding = Coding::Bits, .bit = 0},
    {.field = "_AccessoDiretto", .coding = Coding::Bits, .bit = 1},
    {.field = "_ResetAutomatico", .coding = Coding::Bits, .bit = 2},
    {.field = "_TelProg", .coding = Coding::RowBit, .offset = 12},
};
constexpr Slot kCallTimings[] = {
    {.field = "_NumTentativiChiamate", .offset = 8},
    {.field = "_TempoTentativiChiamate", .offset = 9},
    {.field = "_RipetizioneMessaggio", .offset = 10},
    {.field = "_AttesaRisposta", .offset = 11},
};

// Section 32: eight call types per system event, eight events per part.
constexpr QStringView kCallTypeCodes = u"-SVT";
constexpr Slot callType(const char *field, int offset)
{
    return {.field = field, .coding = Coding::Code, .offset = offset, .names = EditorList<ctl::EventCallTypeEditor>,
            .codeChars = kCallTypeCodes, .exact = true};
}
constexpr Slot kEventCalls[] = {
    callType("_Tel1", 0), callType("_Tel2", 1), callType("_Tel3", 2), callType("_Tel4", 3),
    callType("_Tel5", 4), callType("_Tel6", 5), callType("_Tel7", 6), callType("_Tel8", 7),
};

// Section 34: eight account codes of four characters and a 0 in part 0, the
// Contact ID options in part 8; parts 1 to 7 go as zeros.
constexpr int AccountCodes = 8;
constexpr int AccountChars = 4;
constexpr int AccountStride = 5;
constexpr int OptionsPart = 8;
constexpr Slot kReceiverOptions[] = {
    {.field = "_IDC_NumTentativi", .offset = 0},
    {.field = "_IDC_Attesa_Risposta", .offset = 1},
    {.field = "_IDC_AmpImpulso", .offset = 2},
    {.field = "_IDC_RipristinoZone", .coding = Coding::Bool, .offset = 3},
    {.field = "_IDC_RitardoRipristino", .coding = Coding::Bool, .offset = 4},
};

ds::Field &accountField(TDM &dm, int k)
{
    return dm.CDSet_Tremavo->fieldByName(QStringLiteral("_ContactID_IDImp%1").arg(k));
}

// Short codes are filled up with blanks: a blank ends the read, so what was
// sent comes back.
void writeAccountCodes(SectionCall &c)
{
    if (c.part != 0)
        return;
    for (int k = 1; k <= AccountCodes; ++k) {
        QString code = accountField(c.dm, k).asString();
        code.remove(u'_');
        TextToPanelBytes(BlockSlice(c.block, AccountStride * (k - 1), AccountChars),
                         code.left(AccountChars).leftJustified(AccountChars, u' '));
    }
}

bool isAccountChar(std::uint8_t b)
{
    return (b >= '0' && b <= 'F') || b == '+';
}

void readAccountCodes(SectionCall &c)
{
    if (c.part != 0)
        return;
    const auto reply = ReceivedReply(c);
    c.dm.CDSet_Tremavo->edit();
    for (int k = 1; k <= AccountCodes; ++k) {
        QString code;
        for (std::uint8_t b : ReplySlice(reply, AccountStride * (k - 1), AccountChars)) {
            if (!isAccountChar(b))
                break;
            code += QChar(char16_t(b));
        }
        accountField(c.dm, k).setAsString(code);
    }
    c.dm.CDSet_Tremavo->post();
}

// Section 35: 32 events per part, the code as 16 bits, low byte first.
constexpr int EventsPerCodePart = 32;
constexpr int CodeBytes = 2;
constexpr int LargestEventCode = 999; // the field keeps three digits
constexpr Slot kEventCodeWrite[] = {{.field = "_CodiceIDC", .coding = Coding::U16LE, .dir = Dir::Write}};
constexpr Slot kEventCodeRead[] = {{.field = "_CodiceIDC", .coding = Coding::U16LE, .dir = Dir::Read}};

// A code the field cannot keep would be cut to other digits: refuse the read
// before any row changes.
void checkEventCodes(SectionCall &c)
{
    const int rows = c.dm.CDSet_ContactID_Eventi->recordCount();
    for (int r = 1; r <= rows; ++r) {
        const auto b = ReplySlice(c.image, CodeBytes * (r - 1), CodeBytes);
        if (b.size() != std::size_t(CodeBytes))
            return;
        if (const int v = LittleEndian16(b.first<2>()); v > LargestEventCode)
            throw CodecError(QStringLiteral("Contact ID event %1: code %2 has more than three digits").arg(r).arg(v));
    }
}

// Section 36: one byte per event, bit k - 1 for receiver k.
constexpr Slot kEventReports[] = {
    {.field = "_Tel1", .coding = Coding::Bits, .bit = 0}, {.field = "_Tel2", .coding = Coding::Bits, .bit = 1},
    {.field = "_Tel3", .coding = Coding::Bits, .bit = 2}, {.field = "_Tel4", .coding = Coding::Bits, .bit = 3},
    {.field = "_Tel5", .coding = Coding::Bits, .bit = 4}, {.field = "_Tel6", .coding = Coding::Bits, .bit = 5},
    {.field = "_Tel7", .coding = Coding::Bits, .bit = 6}, {.field = "_Tel8", .coding = Coding::Bits, .bit = 7},
};

} // namespace

void InstallTelephoneSections(SectionBodySet &into)
{
    into.Add(numbersSection(30, TableId::Phone));

    into.Add(LayoutSectionBody(31, {Layout{TableId::Phone, Rows{.key = RowKey::RecNo, .first = 1, .count = 8}, kPhoneOptions},
                                    Layout{TableId::ParVari, Rows{.key = RowKey::Current}, kCallTimings}}));

    into.Add(LayoutSectionBody(
        32, {Layout{TableId::Eventi_Sistema, Rows{.key = RowKey::RecNo, .first = 1, .stride = 8, .perPart = 8}, kEventCalls}}));

    into.Add(numbersSection(33, TableId::ContactID));

    SectionHooks accounts;
    accounts.tables = {TableId::ContactID, TableId::ParVari, TableId::Tremavo};
    accounts.afterRead = readAccountCodes;
    accounts.afterWrite = writeAccountCodes;
    into.Add(LayoutSectionBody(
        34, {Layout{TableId::ParVari, Rows{.key = RowKey::Current}, kReceiverOptions, OptionsPart, OptionsPart}},
        std::move(accounts)));

    SectionHooks codes;
    codes.beforeRead = checkEventCodes;
    const Rows byId{.key = RowKey::Id, .first = 1, .stride = CodeBytes, .perPart = EventsPerCodePart};
    const Rows byPosition{.key = RowKey::RecNo, .first = 1, .stride = CodeBytes, .perPart = EventsPerCodePart};
    into.Add(LayoutSectionBody(35, {Layout{TableId::ContactID_Eventi, byId, kEventCodeWrite},
                                    Layout{TableId::ContactID_Eventi, byPosition, kEventCodeRead}},
                               std::move(codes)));

    into.Add(LayoutSectionBody(
        36, {Layout{TableId::ContactID_Eventi, Rows{.key = RowKey::Id, .first = 1, .perPart = 64}, kEventReports}}));
}

} // namespace codec
