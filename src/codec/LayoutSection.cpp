/*
 * Turns a list of layouts and hooks into a section body whose read and write are closures. Each
 * runs its before hook, the layouts in list order, then its after hook, so a later layout sees
 * what earlier ones did. A read decodes the whole image when the section has a stride, otherwise
 * this part's reply.
 */
#include "codec/LayoutSection.h"

#include "codec/LayoutCodec.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"

#include <algorithm>

namespace codec {

namespace {

// Keeps first-seen order, so a table shared by two layouts is listed once.
void addOnce(std::vector<model::TableId> &to, model::TableId id)
{
    if (std::find(to.begin(), to.end(), id) == to.end())
        to.push_back(id);
}

} // namespace

std::span<const std::uint8_t> ReceivedReply(const SectionCall &call)
{
    // A negative count gives an empty span, and 70 reported for a 64-byte buffer gives 64.
    const int n = std::clamp(call.replyCount, 0, int(call.reply.size()));
    return std::span<const std::uint8_t>(call.reply.data(), std::size_t(n));
}

SectionBody LayoutSectionBody(int code, std::vector<Layout> layouts, SectionHooks hooks)
{
    SectionBody body;
    body.code = code;
    for (const Layout &l : layouts)
        addOnce(body.tables, l.table);
    for (model::TableId id : hooks.tables)
        addOnce(body.tables, id);
    body.lookups = hooks.lookups;
    body.prepareRead = hooks.prepareRead;
    body.sent = hooks.sent;

    // Layouts and hooks are captured by value because the body outlives this call's arguments.
    body.read = [code, layouts, before = hooks.beforeRead, after = hooks.afterRead](SectionCall &c) {
        const SectionDef *def = FindSection(code);
        const bool image = def && def->imageStride > 0;
        if (before)
            before(c);
        for (const Layout &l : layouts) {
            if (image)
                DecodeLayoutImage(l, c.dm, c.model, c.image, def->imageStride);
            else
                DecodeLayout(l, c.dm, c.model, c.part, ReceivedReply(c));
        }
        if (after)
            after(c);
    };
    body.write = [layouts, before = hooks.beforeWrite, after = hooks.afterWrite](SectionCall &c) {
        if (before)
            before(c);
        for (const Layout &l : layouts)
            EncodeLayout(l, c.dm, c.model, c.part, c.block);
        if (after)
            after(c);
    };
    return body;
}

} // namespace codec
