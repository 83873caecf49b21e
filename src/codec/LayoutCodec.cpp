/*
 * Moves rows between tables and the bytes of a part's block as a Layout describes them. The layout
 * functions all end in walk, which visits the rows, works out byte and shift for each slot, drops
 * the slots the block cannot hold and passes the rest to EncodeSlot or DecodeSlot. Both directions
 * share this placement, so what one writes the other finds at the same position. Missing room is
 * reported through LayoutOutcome, while data that cannot be converted throws CodecError. A decode
 * edits and posts row by row, so rows posted before an exception keep their new values.
 */
#include "codec/LayoutCodec.h"

#include "codec/CodecCommon.h"
#include "codec/TableRows.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "platform/text/Cp1252.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace codec {

namespace {

// Dir is a set of bits, so Both (3) matches either direction. A model outside 0..7 has no bit in
// the mask; for it only slots open to all models apply.
bool applies(const Slot &s, int model, bool write)
{
    const bool dirOk = (std::uint8_t(s.dir) & std::uint8_t(write ? Dir::Write : Dir::Read)) != 0;
    const bool modelOk = model >= 0 && model <= 7 ? ((s.models >> model) & 1) != 0 : s.models == AllModels;
    return dirOk && modelOk;
}

// How many bytes a slot takes.
int widthOf(const Slot &s)
{
    // Bits falls under the default because its size counts bits, not bytes. A negative text size
    // becomes 0, which the callers refuse as no room.
    switch (s.coding) {
    case Coding::U16BE:
    case Coding::U16LE:
    case Coding::Seconds: return 2;
    case Coding::IPv4: return 4;
    case Coding::Text:
    case Coding::TextZ:
    case Coding::TextSkipZeros:
    case Coding::Phone: return std::max(0, s.size);
    default: return 1;
    }
}

// The result is either a byte to send or AbsentPreset (-1), which tells the writer to leave the
// block's byte alone.
int absentByte(const Slot &s)
{
    if (s.absent != AbsentDefault)
        return s.absent;
    return s.coding == Coding::Item ? 255 : AbsentPreset;
}

// Settles Default by coding, so callers only meet the other four choices.
Unknown unknownOf(const Slot &s)
{
    if (s.unknown != Unknown::Default)
        return s.unknown;
    return s.coding == Coding::Item ? Unknown::Fail : Unknown::Keep;
}

int indexIn(const PickList *list, const QString &text, bool exact)
{
    if (!list)
        return -1;
    return exact ? list->IndexOfExact(text) : list->IndexOf(text);
}

// The item a field's text names. A field shorter than its list's longest item
// keeps that item cut to its size; the cut text still names it.
int itemOfText(const PickList *list, const QString &text, int fieldSize, bool exact)
{
    // A full match is preferred. Only a text that fills its field exactly can be a cut item: in a
    // 5-character field "Delayed" is kept as "Delay", which is then compared with the first 5
    // characters of each longer item. If two items begin alike, the first one is taken.
    const int i = indexIn(list, text, exact);
    if (i >= 0 || !list || fieldSize <= 0 || text.size() != fieldSize)
        return i;
    const Qt::CaseSensitivity cs = exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int k = 0; k < list->Count(); ++k)
        if ((*list)[k].size() > fieldSize && QStringView((*list)[k]).left(fieldSize).compare(text, cs) == 0)
            return k;
    return -1;
}

// Index of code byte b among the slot's codes, -1 when absent.
int codeIndex(const Slot &s, int model, std::uint8_t b)
{
    // A slot's codeChars take precedence over its code list, in the same order as in codeOfItem.
    // The two have to agree, or a written code would read back as another item.
    const QChar c(char16_t{b});
    if (!s.codeChars.isEmpty())
        return int(s.exact ? s.codeChars.indexOf(c) : s.codeChars.indexOf(c, 0, Qt::CaseInsensitive));
    return indexIn(s.codes ? s.codes(model) : nullptr, QString(c), s.exact);
}

// The code byte of item i; -1 when the item has none.
int codeOfItem(const Slot &s, int model, int i)
{
    if (i < 0)
        return -1;
    if (!s.codeChars.isEmpty())
        return i < s.codeChars.size() ? int(s.codeChars[i].unicode() & 0xFF) : -1;
    const PickList *codes = s.codes ? s.codes(model) : nullptr;
    // A position without a code, or with an empty one, counts as absent, so the writer falls back
    // to absentByte.
    if (!codes || i >= codes->Count() || (*codes)[i].isEmpty())
        return -1;
    return int((*codes)[i].at(0).unicode() & 0xFF);
}

// A read of a byte the lists do not name.
void unknownByte(const Slot &s, RowTarget &row, const PickList *names, std::uint8_t b)
{
    // This comes before the choice of policy because 255 is what a write sent for a text outside
    // the list. An Item slot with default settings would otherwise fail the section on a byte this
    // codec had written.
    if (b == 255 && absentByte(s) == 255) {
        row.SetText(s.field, QString());
        return;
    }
    switch (unknownOf(s)) {
    case Unknown::First:
    case Unknown::Last:
        // With no items to choose from, the field keeps its value.
        if (names && names->Count() > 0)
            row.SetText(s.field, (*names)[unknownOf(s) == Unknown::First ? 0 : names->Count() - 1]);
        return;
    case Unknown::Fail:
        throw CodecError(QStringLiteral("%1: %2 is beyond its list").arg(QLatin1String(s.field)).arg(b));
    default: return;
    }
}

QString textRead(const Slot &s, RowTarget &row, std::span<const std::uint8_t> bytes)
{
    QByteArray raw;
    for (std::uint8_t b : bytes) {
        // The bytes 41 00 42 show the difference: TextSkipZeros reads "AB", while Text and TextZ
        // stop at the zero and read "A".
        if (s.coding == Coding::TextSkipZeros) {
            if (b != 0)
                raw.append(char(b));
        } else if (s.coding == Coding::Phone) {
            if ((b >= '0' && b <= '9') || b == '+')
                raw.append(char(b));
        } else {
            if (b == 0)
                break;
            raw.append(char(b));
        }
    }
    QString t = text::Cp1252::decode(raw);
    // A slot can be wider than the field, so the text is cut to what the field takes. A size of 0
    // or less means no limit here.
    if (const int max = row.TextSize(s.field); max > 0 && t.size() > max)
        t.truncate(max);
    return t;
}

// The seconds of a time text: two characters each from positions 1, 4 and 7,
// whatever stands between them.
int secondsOf(const Slot &s, const QString &text)
{
    static constexpr int weights[] = {3600, 60, 1};
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        // The pieces start at 0, 3 and 6, so "01:30:15" gives 3600 + 1800 + 15 = 5415 whatever the
        // separators are.
        const QString piece = text.mid(i * 3, 2);
        // In "12:30" the third piece is empty. With shortPiecesZero it counts as 0 and the result
        // is 45000; without it the conversion fails and throws. A piece with one digit is then
        // skipped too, while without the flag it is read as that digit.
        if (s.shortPiecesZero && piece.size() < 2)
            continue;
        bool ok = false;
        const int v = piece.toInt(&ok, 10);
        if (!ok)
            throw CodecError(QStringLiteral("%1: \"%2\" is not a time").arg(QLatin1String(s.field), text));
        total += v * weights[i];
    }
    return total;
}

std::uint8_t bitMask(int width)
{
    // A width of 3 gives 0x07, and 8 or more gives the full byte. A width of 0 or less gives an
    // empty mask, so a write with it changes nothing.
    return width >= 8 ? std::uint8_t(0xFF) : std::uint8_t((1u << std::max(0, width)) - 1);
}

} // namespace

void LayoutOutcome::Add(const LayoutOutcome &o)
{
    rows += o.rows;
    skippedRows += o.skippedRows;
    // Tested before the count is raised, so the text kept is that of the first refusal over all
    // merged outcomes.
    if (refusedSlots == 0 && o.refusedSlots > 0)
        refusal = o.refusal;
    refusedSlots += o.refusedSlots;
}

bool EncodeSlot(const Slot &s, RowTarget &row, int model, std::span<std::uint8_t> block, int at, int shift)
{
    const int width = widthOf(s);
    // The sign of `at` is tested before it is cast, as a negative value would turn into a huge
    // position. On false the block is untouched.
    if (at < 0 || width <= 0 || std::size_t(at) + std::size_t(width) > block.size())
        return false;
    const std::span<std::uint8_t> b = block.subspan(std::size_t(at), std::size_t(width));
    // A scale of 0 would divide by zero in the cases below, so it counts as 1.
    const int scale = s.scale != 0 ? s.scale : 1;
    switch (s.coding) {
    // The division drops the remainder and the cast keeps the low 8 bits: 255 with a scale of 10
    // is sent as 25 and reads back as 250.
    case Coding::Byte: b[0] = std::uint8_t(row.Number(s.field) / scale); break;
    case Coding::Bool: b[0] = row.Number(s.field) != 0 ? s.trueByte : s.falseByte; break;
    case Coding::Bits:
    case Coding::RowBit: {
        // This width counts bits and hides the outer one, which counts bytes. The shift of the row
        // is added to the slot's own first bit, so a slot with bit 1 in a high nibble starts at
        // bit 5.
        const int width = s.coding == Coding::RowBit ? 1 : s.size;
        const int first = (s.coding == Coding::RowBit ? 0 : s.bit) + shift;
        const auto mask = std::uint8_t(bitMask(width) << first);
        const auto v = std::uint8_t(std::uint64_t(row.Number(s.field) / scale) << first);
        // Other slots or rows share this byte, so only the bits under the mask are replaced. With
        // bit 4, size 3 and value 5 the mask is 0x70, and a byte of 0x8F becomes 0xDF.
        b[0] = std::uint8_t((b[0] & ~mask) | (v & mask));
        break;
    }
    case Coding::SignedTenths: b[0] = std::uint8_t(std::int8_t(row.Number(s.field) / 10)); break;
    case Coding::U16BE: PutBigEndian16(b.first<2>(), std::uint16_t(row.Number(s.field) / scale)); break;
    case Coding::U16LE: PutLittleEndian16(b.first<2>(), std::uint16_t(row.Number(s.field) / scale)); break;
    case Coding::Item:
    case Coding::Code: {
        const PickList *names = s.names ? s.names(model) : nullptr;
        const int i = itemOfText(names, row.Text(s.field), row.TextSize(s.field), s.exact);
        // A position above 255 does not fit the byte and is handled like an absent text.
        int v = s.coding == Coding::Item ? (i <= 255 ? i : -1) : codeOfItem(s, model, i);
        if (v < 0)
            v = absentByte(s);
        // Still negative means AbsentPreset: the byte prepared in the block stays.
        if (v >= 0)
            b[0] = std::uint8_t(v);
        break;
    }
    case Coding::Text:
    case Coding::TextSkipZeros:
    case Coding::Phone:
    case Coding::TextZ: {
        const QByteArray bytes = text::Cp1252::encode(row.Text(s.field));
        // An empty text writes nothing at all, not even the zero of TextZ, so the slot keeps its
        // preset bytes. A shorter Text likewise leaves the bytes after it as they were.
        if (bytes.isEmpty())
            break;
        const bool z = s.coding == Coding::TextZ;
        // TextZ keeps one byte back for its zero: a size of 8 takes at most 7 characters, whereas
        // Text uses all 8.
        const int n = std::min<int>(int(bytes.size()), z ? width - 1 : width);
        std::copy_n(bytes.constData(), std::max(0, n), b.begin());
        if (z)
            b[std::size_t(std::max(0, n))] = 0;
        break;
    }
    case Coding::Hex: {
        bool ok = false;
        const QString t = row.Text(s.field).trimmed();
        const uint v = t.toUInt(&ok, 16);
        // A blank field throws instead of being sent as 0. Of a longer number only the low byte is
        // sent, so "1FF" gives 0xFF.
        if (t.isEmpty() || !ok)
            throw CodecError(QStringLiteral("%1: \"%2\" is not hexadecimal").arg(QLatin1String(s.field), t));
        b[0] = std::uint8_t(v);
        break;
    }
    case Coding::Seconds: PutLittleEndian16(b.first<2>(), std::uint16_t(secondsOf(s, row.Text(s.field)))); break;
    case Coding::Bcd: {
        const qint64 v = row.Number(s.field);
        if (v < 0 || v > 99)
            throw CodecError(QStringLiteral("%1: %2 does not fit two digits").arg(QLatin1String(s.field)).arg(v));
        // 47 becomes 0x47. The range test above keeps each digit within its nibble.
        b[0] = std::uint8_t(((v / 10) << 4) | (v % 10));
        break;
    }
    case Coding::IPv4: {
        // An edit mask leaves blanks inside the parts ("192.168.  1. 10").
        QStringList parts = row.Text(s.field).split(QLatin1Char('.'));
        // Trimming also saves a blank last part. "1.2.3.   " split as it stands gives three items
        // and an exception, while the trimmed "1.2.3." ends in a delimiter and gives a fourth,
        // empty item that counts as 0.
        for (QString &p : parts)
            p = p.trimmed();
        IP4ToBytes(StringToIP4Addr(parts.join(QLatin1Char('.'))), b.first<4>());
        break;
    }
    }
    return true;
}

bool DecodeSlot(const Slot &s, RowTarget &row, int model, std::span<const std::uint8_t> block, int at, int shift)
{
    const int width = widthOf(s);
    if (at < 0 || width <= 0 || std::size_t(at) + std::size_t(width) > block.size())
        return false;
    const std::span<const std::uint8_t> b = block.subspan(std::size_t(at), std::size_t(width));
    const int scale = s.scale != 0 ? s.scale : 1;
    switch (s.coding) {
    case Coding::Byte: row.SetNumber(s.field, qint64(b[0]) * scale); break;
    case Coding::Bool: {
        const bool plain = s.trueByte == 1 && s.falseByte == 0;
        row.SetNumber(s.field, plain ? b[0] != 0 : b[0] == s.trueByte);
        break;
    }
    case Coding::Bits:
    case Coding::RowBit: {
        const int width = s.coding == Coding::RowBit ? 1 : s.size;
        const int first = (s.coding == Coding::RowBit ? 0 : s.bit) + shift;
        // The reverse of the write: shift down, then mask, so bits of neighbouring slots and rows
        // do not reach the field.
        row.SetNumber(s.field, qint64((b[0] >> first) & bitMask(width)) * scale);
        break;
    }
    case Coding::SignedTenths: row.SetNumber(s.field, qint64(std::int8_t(b[0])) * 10); break;
    case Coding::U16BE: row.SetNumber(s.field, qint64(BigEndian16(b.first<2>())) * scale); break;
    case Coding::U16LE: row.SetNumber(s.field, qint64(LittleEndian16(b.first<2>())) * scale); break;
    case Coding::Item: {
        const PickList *names = s.names ? s.names(model) : nullptr;
        // A position within the list is looked up first, so 255 means an empty text only where the
        // list has no item of that number.
        if (names && b[0] < names->Count())
            row.SetText(s.field, (*names)[b[0]]);
        else if (names)
            unknownByte(s, row, names, b[0]);
        break;
    }
    case Coding::Code: {
        const PickList *names = s.names ? s.names(model) : nullptr;
        if (!names)
            break;
        const int i = codeIndex(s, model, b[0]);
        // The index was found among the codes, so it is checked against the names, which may be
        // fewer.
        if (i >= 0 && i < names->Count())
            row.SetText(s.field, (*names)[i]);
        else
            unknownByte(s, row, names, b[0]);
        break;
    }
    case Coding::Text:
    case Coding::TextZ:
    case Coding::TextSkipZeros:
    case Coding::Phone: row.SetText(s.field, textRead(s, row, b)); break;
    // Padded to two digits, so 10 reads as "0A".
    case Coding::Hex: row.SetText(s.field, QStringLiteral("%1").arg(uint(b[0]), 2, 16, QLatin1Char('0')).toUpper()); break;
    case Coding::Seconds: {
        const int v = LittleEndian16(b.first<2>());
        // 5415 splits into 1, 30 and 15. The write skips over the separators, so a one-character
        // separator of another locale does not change the value.
        const int parts[] = {v / 3600, v % 3600 / 60, v % 60};
        row.SetText(s.field, JoinTwoDigits(parts, GetTimeSeparator()));
        break;
    }
    case Coding::Bcd: {
        const int hi = b[0] >> 4;
        const int lo = b[0] & 0x0F;
        // Each nibble has to be a decimal digit: 0x47 reads as 47, while 0x5A throws because its
        // low nibble is 10.
        if (hi > 9 || lo > 9)
            throw CodecError(QStringLiteral("%1: %2 is not two decimal digits").arg(QLatin1String(s.field)).arg(b[0]));
        row.SetNumber(s.field, hi * 10 + lo);
        break;
    }
    case Coding::IPv4:
        row.SetText(s.field, QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]));
        break;
    }
    return true;
}

namespace {

// One part's bytes as the walk sees them.
template <class Byte>
struct PartBytes {
    int part;
    std::span<Byte> bytes;
};

// A slot with its place for one row: `at` is its first byte and shift the bits the row adds to the
// slot's own bit. It only borrows the slot and the bytes, so the layout and the block have to
// outlive the walk.
template <class Byte>
struct Placement {
    const Slot *slot;
    std::span<Byte> bytes;
    int at;
    int shift;
};

// Where row index i (key - first) of the layout falls in part `part`; -1 when
// the part does not hold it.
int rowInPart(const Layout &l, int part, int i)
{
    if (part < l.firstPart || part > l.lastPart || i < 0)
        return -1;
    // With perPart each row belongs to one part: for perPart 16 and firstPart 1, index 20 is not
    // in part 1, and in part 2 it is row 20 - 16 = 4. Without it the index is the same in every
    // part of the range, so one row can be filled from several parts.
    if (l.rows.perPart > 0) {
        const int w = part - l.firstPart;
        const int j = i - w * l.rows.perPart;
        return j >= 0 && j < l.rows.perPart ? j : -1;
    }
    return i;
}

// Handles each row in two steps, placing all its slots and then converting them, so a decode opens
// an edit only for a row that has something to read. The write flag selects the slots and the
// constness of Byte selects the conversion; callers have to pass the two in agreement.
template <class Byte>
LayoutOutcome walk(const Layout &l, RowTarget &rows, int model, std::span<const PartBytes<Byte>> parts, bool write)
{
    LayoutOutcome out;
    // perPart replaces the layout's own count. A result of 0 means that the block's length sets
    // the limit.
    const int count = l.rows.perPart > 0 ? l.rows.perPart : l.rows.count;
    std::vector<Placement<Byte>> placed;
    rows.ForEachRow(l.rows.key, [&](int key) {
        placed.clear();
        bool held = false;    // some part holds the row's index
        bool skipped = false; // ... but has no room for it
        LayoutOutcome refused;
        // The current row takes the first place whatever its key is; other rows count from the key
        // of the block's first row.
        const int i = l.rows.key == RowKey::Current ? 0 : key - l.rows.first;
        for (const PartBytes<Byte> &p : parts) {
            const int j = rowInPart(l, p.part, i);
            if (j < 0)
                continue;
            held = true;
            if (count > 0 && j >= count) {
                skipped = true;
                continue;
            }
            std::vector<Placement<Byte>> here;
            bool anyFits = false;
            for (const Slot &s : l.slotList) {
                if (!applies(s, model, write))
                    continue;
                int at = 0;
                int shift = 0;
                // Row index 10 goes to the byte after the offset, bit 2. This is tested first, so
                // a RowBit slot keeps eight rows per byte even in a nibble layout.
                if (s.coding == Coding::RowBit) {
                    at = s.offset + j / 8;
                    shift = j % 8;
                } else if (l.rows.nibbles) {
                    at = s.offset + j / 2;
                    // Indexes 0 and 1 share a byte, with the even one in the high nibble.
                    shift = j % 2 == 0 ? 4 : 0;
                } else {
                    at = s.offset + j * l.rows.stride;
                }
                if (at >= 0 && std::size_t(at) < p.bytes.size())
                    anyFits = true;
                here.push_back({&s, p.bytes, at, shift});
            }
            // As far as the block reaches: a row whose every slot starts past the
            // end is a row the block has no room for, not a faulty slot.
            if (count == 0 && !anyFits && !here.empty()) {
                skipped = true;
                continue;
            }
            for (const Placement<Byte> &pl : here) {
                const int width = widthOf(*pl.slot);
                // Reached when the count is fixed or some slot of the row starts inside the block.
                // A slot that does not fit whole is left out on its own, and the other slots of
                // the row are still converted.
                if (width <= 0 || pl.at < 0 || std::size_t(pl.at) + std::size_t(width) > pl.bytes.size()) {
                    // The count goes up for each refusal, but the text is built only for the
                    // first.
                    if (refused.refusedSlots++ == 0)
                        refused.refusal = QStringLiteral("%1 of row %2 at byte %3 of part %4 (%5 bytes)")
                                              .arg(QLatin1String(pl.slot->field))
                                              .arg(key)
                                              .arg(pl.at)
                                              .arg(p.part)
                                              .arg(pl.bytes.size());
                    continue;
                }
                placed.push_back(pl);
            }
        }
        out.Add(refused);
        // Nothing to convert. The row counts as skipped only if a part holds its index without
        // having room; a row outside the parts is passed over silently, and one with all slots
        // refused shows in refusedSlots alone.
        if (placed.empty()) {
            if (held && skipped)
                ++out.skippedRows;
            return;
        }
        ++out.rows;
        if constexpr (std::is_const_v<Byte>) {
            rows.BeginEdit();
            try {
                for (const Placement<Byte> &pl : placed)
                    DecodeSlot(*pl.slot, rows, model, pl.bytes, pl.at, pl.shift);
                rows.Post();
            } catch (...) {
                // Drops the half-filled edit before passing the exception on, so the table is not
                // left in edit state. The walk ends here and later rows are not read.
                rows.Cancel();
                throw;
            }
        } else {
            for (const Placement<Byte> &pl : placed)
                EncodeSlot(*pl.slot, rows, model, pl.bytes, pl.at, pl.shift);
        }
    });
    // One warning for the whole walk, with the first refusal as the example, so a short block does
    // not flood the log.
    if (out.refusedSlots > 0)
        qWarning().noquote() << "layout slot refused, past the block's end:" << out.refusal;
    return out;
}

ds::DataSet &tableOf(const Layout &l, TDM &dm)
{
    // Count is the default of a Layout's table, so this catches a layout whose table was never
    // set.
    if (l.table == model::TableId::Count)
        throw CodecError(QStringLiteral("layout without a table"));
    return *dm.table(l.table);
}

} // namespace

LayoutOutcome EncodeLayout(const Layout &layout, RowTarget &rows, int model, int part, std::span<std::uint8_t> block)
{
    const PartBytes<std::uint8_t> p[] = {{part, block}};
    return walk<std::uint8_t>(layout, rows, model, p, true);
}

LayoutOutcome DecodeLayout(const Layout &layout, RowTarget &rows, int model, int part,
                           std::span<const std::uint8_t> reply)
{
    const PartBytes<const std::uint8_t> p[] = {{part, reply}};
    return walk<const std::uint8_t>(layout, rows, model, p, false);
}

LayoutOutcome DecodeLayoutImage(const Layout &layout, RowTarget &rows, int model, std::span<const std::uint8_t> image,
                                int partStride)
{
    std::vector<PartBytes<const std::uint8_t>> parts;
    // A stride of 0 or less leaves the list of parts empty, and then no row is changed.
    if (partStride > 0) {
        for (int q = layout.firstPart; q <= layout.lastPart; ++q) {
            // Parts are counted from 0 at the start of the image, not from firstPart: with a
            // stride of 64, part 2 starts at byte 128. In an image of 150 bytes that part gets the
            // remaining 22, and part 3 ends the loop.
            const std::size_t at = std::size_t(q) * std::size_t(partStride);
            if (at >= image.size())
                break;
            parts.push_back({q, image.subspan(at, std::min(std::size_t(partStride), image.size() - at))});
        }
    }
    return walk<const std::uint8_t>(layout, rows, model, std::span<const PartBytes<const std::uint8_t>>(parts), false);
}

LayoutOutcome EncodeLayout(const Layout &layout, TDM &dm, int model, int part, std::span<std::uint8_t> block)
{
    // The row adapter lives only for this call; the overload it is passed to does the work.
    TableRows rows(tableOf(layout, dm));
    return EncodeLayout(layout, rows, model, part, block);
}

LayoutOutcome DecodeLayout(const Layout &layout, TDM &dm, int model, int part, std::span<const std::uint8_t> reply)
{
    TableRows rows(tableOf(layout, dm));
    return DecodeLayout(layout, rows, model, part, reply);
}

LayoutOutcome DecodeLayoutImage(const Layout &layout, TDM &dm, int model, std::span<const std::uint8_t> image,
                                int partStride)
{
    TableRows rows(tableOf(layout, dm));
    return DecodeLayoutImage(layout, rows, model, image, partStride);
}

} // namespace codec
