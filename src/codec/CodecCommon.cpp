/*
 * Converts single values to and from the bytes of a panel block; the layout walk and other codecs
 * build on these conversions. The functions keep no state between calls, and an index or position
 * out of range gives an empty, false or default result, or no write. Address parsing is the
 * exception: StringToIP4Addr splits with SplitDelimitedText, checks each part with wholeNumber,
 * packs them with ToIP4 and throws when the text is unusable. The lookups by record name go
 * through a cloned cursor, so callers keep their place in the tables.
 */
#include "codec/CodecCommon.h"

#include "model/Lang.h"
#include "model/TDM.h"
#include "platform/text/Cp1252.h"

#include <algorithm>

QString PanelBytesToText(std::span<const std::uint8_t> Source, int Count)
{
    QString out;
    // The smaller of Count and the span's size bounds the loop, and a negative Count gives an
    // empty text. The byte value is used directly as the character code, so 0x80 becomes U+0080
    // here, whereas Windows-1252 decoding gives the euro sign.
    const int n = std::min<int>(Count, int(Source.size()));
    for (int i = 0; i < n && Source[std::size_t(i)] != 0; ++i)
        out += QChar(char16_t(Source[std::size_t(i)]));
    return out;
}

int TextToPanelBytes(std::span<std::uint8_t> Dest, QStringView Text)
{
    const int n = std::min<int>(int(Text.size()), int(Dest.size()));
    // No code page is involved: U+20AC is cut to 0xAC, where StrtoArray would write 0x80. Bytes of
    // Dest behind the text keep their contents.
    for (int i = 0; i < n; ++i)
        Dest[std::size_t(i)] = static_cast<std::uint8_t>(Text[i].unicode() & 0xFF);
    return n;
}

int StrtoArray(std::span<std::uint8_t> data, QStringView str)
{
    if (str.isEmpty())
        return 0;
    const QByteArray ansi = text::Cp1252::encode(str);
    // The extra one is for the closing zero. "ABC" in an 8-byte slot writes 4 bytes and leaves the
    // other 4 alone; a text of 8 or more characters fills the slot and no zero is written.
    const int n = std::min<int>(int(ansi.size()) + 1, int(data.size()));
    for (int i = 0; i < n; ++i)
        data[std::size_t(i)] = i < ansi.size() ? static_cast<std::uint8_t>(ansi[i]) : 0;
    return n;
}

QString SlotTextSkippingZeros(std::span<const std::uint8_t> slot)
{
    QString out;
    for (std::uint8_t b : slot)
        if (b != 0)
            out += QChar(char16_t(b));
    return out;
}

QString PhoneDigits(std::span<const std::uint8_t> slot)
{
    QString out;
    for (std::uint8_t b : slot)
        if ((b >= '0' && b <= '9') || b == '+')
            out += QChar(char16_t(b));
    return out;
}

std::int32_t ToIP4(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D)
{
    const std::uint32_t v = (std::uint32_t(A) << 24) | (std::uint32_t(B) << 16) | (std::uint32_t(C) << 8) | D;
    return static_cast<std::int32_t>(v);
}

QStringList SplitDelimitedText(QStringView text, QChar delimiter)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // A delimiter that is itself a blank, such as a space or tab, is excluded here; otherwise it
    // would be skipped and never separate anything. Past the end the answer is false, which ends
    // the skipping loops.
    auto blank = [&](qsizetype k) { return k < n && text[k].unicode() <= u' ' && text[k] != delimiter; };
    while (blank(i))
        ++i;
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    // A doubled quote adds one quote and stays inside the group, so "a""b" gives
                    // a"b. A single quote closes the group, and a group that is never closed runs
                    // to the end of the text.
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            // A blank ends an unquoted item as a delimiter does, so "a b" gives two items. When
            // the text stands on a delimiter, nothing is taken and an empty item is added: "1..2"
            // gives "1", "" and "2".
            while (i < n && text[i].unicode() > u' ' && text[i] != delimiter)
                item += text[i++];
        }
        items << item;
        while (blank(i))
            ++i;
        if (i < n && text[i] == delimiter) {
            // The outer loop stops at the end of the text, so the empty item after a final
            // delimiter has to be added here.
            if (i + 1 == n)
                items << QString();
            ++i;
            while (blank(i))
                ++i;
        }
    }
    return items;
}

namespace {

// A whole decimal number with an optional sign, as the address parts are read.
bool wholeNumber(const QString &s, qint64 &v)
{
    bool ok = false;
    // Parsed in 64 bits and then limited to the 32-bit range, so 3000000000 is refused as no
    // number, while 300 passes and is left for the caller to judge.
    v = s.toLongLong(&ok, 10);
    return ok && v >= INT32_MIN && v <= INT32_MAX;
}

} // namespace

std::int32_t StringToIP4Addr(const QString &AIP4Str)
{
    const QStringList parts = SplitDelimitedText(AIP4Str, u'.');
    // Parts after the fourth are ignored.
    if (parts.size() < 4)
        throw codec::CodecError(QStringLiteral("not an IPv4 address: %1").arg(AIP4Str));
    std::uint8_t octet[4] = {};
    for (int k = 0; k < 4; ++k) {
        qint64 v = 0;
        if (parts[k].isEmpty())
            v = 0;
        else if (!wholeNumber(parts[k], v))
            throw codec::CodecError(QStringLiteral("not an IPv4 address: %1").arg(AIP4Str));
        else if (v > 255)
            v = 0;
        octet[k] = static_cast<std::uint8_t>(v & 0xFF);
    }
    return ToIP4(octet[0], octet[1], octet[2], octet[3]);
}

void IP4ToBytes(std::int32_t address, std::span<std::uint8_t, 4> out)
{
    const auto v = static_cast<std::uint32_t>(address);
    out[0] = std::uint8_t(v >> 24);
    out[1] = std::uint8_t(v >> 16);
    out[2] = std::uint8_t(v >> 8);
    out[3] = std::uint8_t(v);
}

std::uint8_t CodeOfText(const PickList &names, const PickList &codes, QStringView text, std::uint8_t dflt)
{
    const int i = names.IndexOf(text);
    // The index comes from the names, so it is checked against the codes as well in case that list
    // is shorter.
    if (i < 0 || i >= codes.Count() || codes[i].isEmpty())
        return dflt;
    return static_cast<std::uint8_t>(codes[i].at(0).unicode() & 0xFF);
}

bool TextOfCode(const PickList &names, const PickList &codes, std::uint8_t code, QString &text)
{
    const QChar c(char16_t{code});
    // The view points at the local character c and is valid only during this call.
    const int i = codes.IndexOf(QStringView(&c, 1));
    if (i < 0 || i >= names.Count())
        return false;
    text = names[i];
    return true;
}

bool BitOf(std::span<const std::uint8_t> bytes, int n)
{
    // The test for n < 1 has to come first: (0 - 1) / 8 rounds to 0, so n = 0 would pass the size
    // test and then shift by a negative count. Item 10 is bit 1 of byte 1.
    if (n < 1 || std::size_t((n - 1) / 8) >= bytes.size())
        return false;
    return (bytes[std::size_t((n - 1) / 8)] >> ((n - 1) % 8)) & 1;
}

void SetBit(std::span<std::uint8_t> bytes, int n, bool on)
{
    if (n < 1 || std::size_t((n - 1) / 8) >= bytes.size())
        return;
    // Only the bit of item n changes; its seven neighbours belong to other items.
    const auto mask = static_cast<std::uint8_t>(1u << ((n - 1) % 8));
    auto &b = bytes[std::size_t((n - 1) / 8)];
    b = on ? std::uint8_t(b | mask) : std::uint8_t(b & ~mask);
}

std::uint16_t BigEndian16(std::span<const std::uint8_t, 2> b)
{
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

std::uint16_t LittleEndian16(std::span<const std::uint8_t, 2> b)
{
    return static_cast<std::uint16_t>((b[1] << 8) | b[0]);
}

void PutBigEndian16(std::span<std::uint8_t, 2> b, std::uint16_t v)
{
    b[0] = std::uint8_t(v >> 8);
    b[1] = std::uint8_t(v);
}

void PutLittleEndian16(std::span<std::uint8_t, 2> b, std::uint16_t v)
{
    b[0] = std::uint8_t(v);
    b[1] = std::uint8_t(v >> 8);
}

QString JoinTwoDigits(std::span<const int> values, QStringView separator)
{
    QString out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += separator;
        // The precision pads the digits with zeros and does not cut: 7 gives "07" and 123 gives
        // "123".
        out += QString::asprintf("%.2d", values[i]);
    }
    return out;
}

namespace {

int firstRecordNamed(ds::DataSet *table, const QString &name)
{
    if (!table || !table->isActive())
        return 0;
    // The search moves a clone, so the table the user or a caller is standing on keeps its current
    // row. Record numbers start at 1, which leaves 0 free for "not found".
    const auto cursor = table->clone();
    ds::Field *nome = cursor->findField(u"_Nome");
    if (!nome)
        return 0;
    for (cursor->first(); !cursor->eof(); cursor->next())
        if (nome->asString() == name)
            return cursor->recNo();
    return 0;
}

QString itemOf(std::span<const QStringView> list, int index)
{
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)].toString() : QString();
}

} // namespace

std::uint8_t GetValM1M2(const TDM &dm, const QString &st)
{
    std::uint8_t v = static_cast<std::uint8_t>(firstRecordNamed(dm.CDSet_Ingressi, st));
    // Bit 7 tells outputs from zones: the fifth zone gives 0x05 and the fifth output 0x85.
    if (const int out = firstRecordNamed(dm.CDSet_Uscite, st); out > 0)
        v = static_cast<std::uint8_t>(out | 0x80);
    return v;
}

QString GetNameAssociateInput(int DeviceType, int InAssociate)
{
    switch (DeviceType) {
    case 1: return itemOf(DeviceInputNames1, InAssociate);
    case 2: return itemOf(DeviceInputNames2, InAssociate);
    case 3: return itemOf(DeviceInputNames3, InAssociate);
    case 4: return itemOf(DeviceInputNames4, InAssociate);
    case 5: return itemOf(DeviceInputNames5, InAssociate);
    case 6: return itemOf(DeviceInputNames6, InAssociate);
    case 7: return itemOf(DeviceInputNames7, InAssociate);
    case 8: return itemOf(DeviceInputNames8, InAssociate);
    default: return {};
    }
}

QString GetNameAssociateInputZirel(int DeviceTypeZirel, int InAssociate)
{
    // Not the same mapping as for the other device family: types 5 and 6 share one list, type 9
    // takes DeviceInputNames5, and type 8 has no names.
    switch (DeviceTypeZirel) {
    case 1: return itemOf(DeviceInputNames1, InAssociate);
    case 2: return itemOf(DeviceInputNames2, InAssociate);
    case 3: return itemOf(DeviceInputNames3, InAssociate);
    case 4: return itemOf(DeviceInputNames4, InAssociate);
    case 5:
    case 6: return itemOf(DeviceInputNamesZirel5, InAssociate);
    case 7: return itemOf(DeviceInputNamesZirel7, InAssociate);
    case 9: return itemOf(DeviceInputNames5, InAssociate);
    default: return {};
    }
}

namespace {

// One body for writable and constant spans. The test of `at` against the size comes before the
// subtraction, which would wrap around otherwise. With 10 bytes, at = 8 and count = 4, two bytes
// are returned.
template <class Byte>
std::span<Byte> sliceOf(std::span<Byte> bytes, int at, int count)
{
    if (at < 0 || count <= 0 || std::size_t(at) >= bytes.size())
        return {};
    return bytes.subspan(std::size_t(at), std::min(std::size_t(count), bytes.size() - std::size_t(at)));
}

} // namespace

std::span<std::uint8_t> BlockSlice(std::span<std::uint8_t> bytes, int at, int count)
{
    return sliceOf(bytes, at, count);
}

std::span<const std::uint8_t> ReplySlice(std::span<const std::uint8_t> bytes, int at, int count)
{
    return sliceOf(bytes, at, count);
}
