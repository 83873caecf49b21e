/*
 * Builds section bodies by adding hooks or another read to what LayoutSectionBody makes, for
 * presets, message words and link tables. The hooks get the SectionCall when it is served: on a
 * write they change its block, on a read they take the assembled image. Ranges of bytes are
 * clipped to the span they are given.
 */
#include "codec/SectionRows.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"

#include <algorithm>
#include <cstring>

namespace codec {

namespace {

template <class Byte>
std::span<Byte> sliceOf(std::span<Byte> bytes, int at, int n)
{
    // A negative at is caught before the cast to size_t, which would turn -1 into a huge number.
    // From 64 bytes, 10 bytes at 60 give the 4 that remain.
    if (at < 0 || n <= 0 || std::size_t(at) >= bytes.size())
        return {};
    return bytes.subspan(std::size_t(at), std::min(std::size_t(n), bytes.size() - std::size_t(at)));
}

} // namespace

void PresetBytes(std::span<std::uint8_t> block, int from, int to, std::uint8_t byte)
{
    // Both ends count: from 10 to 19 is 10 bytes. With to below from, the length is not positive
    // and nothing is written.
    const auto range = sliceOf(block, from, to - from + 1);
    std::fill(range.begin(), range.end(), byte);
}

SectionBody PresetSection(int code, std::vector<Layout> layouts, int from, int to, std::uint8_t byte)
{
    SectionHooks hooks;
    hooks.beforeWrite = [from, to, byte](SectionCall &c) { PresetBytes(c.block, from, to, byte); };
    return LayoutSectionBody(code, std::move(layouts), std::move(hooks));
}

std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> bytes, int at, int n)
{
    return sliceOf(bytes, at, n);
}

std::span<std::uint8_t> Slice(std::span<std::uint8_t> bytes, int at, int n)
{
    return sliceOf(bytes, at, n);
}

WordRows::WordRows(TDM &dm, ds::DataSet &table)
    : TableRows(table)
    , m_words(dm.CDSet_Messaggi->clone(true))
{
    m_words->setIndexFieldNames(QStringLiteral("_ID"));
}

void WordRows::SetNumber(const char *field, qint64 value)
{
    TableRows::SetNumber(field, value);
    static constexpr const char *numbers[] = {"_IMsg1", "_IMsg2", "_IMsg3", "_IMsg4"};
    static constexpr const char *texts[] = {"_Msg1", "_Msg2", "_Msg3", "_Msg4"};
    for (int k = 0; k < 4; ++k) {
        if (std::strcmp(field, numbers[k]) != 0)
            continue;
        // The words are sorted on _ID from 0, so word v stands at record v + 1.
        if (value >= 0 && value < m_words->recordCount()) {
            m_words->setRecNo(int(value) + 1);
            SetText(texts[k], m_words->field(u"_Messaggio").asString());
        }
        return;
    }
}

SectionBody WordSection(int code, const Layout &layout)
{
    SectionHooks hooks;
    hooks.lookups = {model::TableId::Messaggi};
    SectionBody b = LayoutSectionBody(code, {layout}, std::move(hooks));
    // Replaces the read alone; the write stays the one LayoutSectionBody made. The code must name
    // a section of the table, since the image stride is taken from there.
    b.read = [code, layout](SectionCall &c) {
        WordRows rows(c.dm, *c.dm.table(layout.table));
        DecodeLayoutImage(layout, rows, c.model, c.image, FindSection(code)->imageStride);
    };
    return b;
}

SectionBody LinkSection(int code, const LinkLayout &layout)
{
    SectionHooks hooks;
    hooks.tables = {layout.parent, layout.links};
    hooks.lookups = {layout.source};
    // The layout list passed below is empty, so these two hooks do the work on the block and the
    // image.
    hooks.afterWrite = [layout](SectionCall &c) { EncodeLinks(layout, c.dm, c.model, c.part, c.block); };
    hooks.afterRead = [layout](SectionCall &c) { DecodeLinks(layout, c.dm, c.model, c.image); };
    return LayoutSectionBody(code, {}, std::move(hooks));
}

} // namespace codec
