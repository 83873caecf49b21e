/*
 * Runs one call of a section around its body: notes and quiets the tables the body uses, does the
 * single exchange and then puts the tables back, also after an error. On a read the reply comes
 * first and the body decodes it; on a write the body fills the block before it is sent. For a
 * section with an image stride the replies are gathered over several calls, and the body runs at
 * the last part alone.
 */
#include "codec/SectionFrame.h"

#include "model/TDM.h"
#include "platform/dataset/ControlsDisabled.h"

#include <QDebug>
#include <algorithm>

namespace codec {

namespace {

struct Noted {
    ds::DataSet *table;
    int recNo;
};

TError exchange(SectionCall &c, const SectionDef &def, const SectionBody &body)
{
    const int length = def.blockLengthFor(c.model);
    if (!c.rw) {
        // The defaults are set before prepareRead so that it can change the request or the part
        // number sent.
        c.request.assign(1, 0);
        c.wirePart = c.part;
        if (body.prepareRead)
            body.prepareRead(c);
        const TError e =
            SectionExchangeResult(c.link.Exchange(c.command, c.wirePart, c.request, false, length));
        if (e != LOGINADMIN)
            return e;
        const std::span<const std::uint8_t> reply = c.link.Reply();
        c.replyCount = int(std::min(reply.size(), c.reply.size()));
        c.reply.fill(0);
        std::copy_n(reply.begin(), c.replyCount, c.reply.begin());
        if (def.imageStride > 0) {
            const std::span<std::uint8_t> image = c.link.Image();
            const std::size_t stride = std::min(std::size_t(def.imageStride), c.reply.size());
            // Section 28 has 11 parts with a stride of 36, so part 2 goes to byte 72 and the body
            // finally sees at most 396 bytes.
            const std::size_t at = std::size_t(c.part) * std::size_t(def.imageStride);
            if (at + stride <= image.size())
                std::copy_n(c.reply.begin(), stride, image.begin() + std::ptrdiff_t(at));
            if (c.part != def.parts - 1)
                return LOGINADMIN;
            c.image = image.first(std::min(image.size(), std::size_t(def.parts * def.imageStride)));
        }
        c.result = LOGINADMIN;
        body.read(c);
        return c.result;
    }
    if (def.writeSendsNothing)
        return LOGINADMIN;
    c.block.assign(std::size_t(length), def.filler);
    c.result = LOGINADMIN;
    body.write(c);
    const TError e = SectionExchangeResult(c.link.Exchange(c.command, c.part, c.block, true, def.writeRecvLen));
    if (e != LOGINADMIN)
        return e;
    // When write changed the result, the block has gone out all the same, but sent is skipped and
    // that result is returned.
    if (body.sent && c.result == LOGINADMIN)
        body.sent(c);
    return c.result;
}

// Back to browse mode; a change that cannot be posted is dropped so the table
// can move again.
void browse(ds::DataSet &t)
{
    try {
        t.checkBrowseMode();
    } catch (const std::exception &) {
        // The message may quote the value, and some values are codes: name the table only.
        qWarning().noquote() << t.name() << "change not stored";
        try {
            t.cancel();
        } catch (const std::exception &) {
        }
    }
}

} // namespace

TError SectionExchangeResult(TError exchange)
{
    switch (exchange) {
    case SENDOK: return LOGINADMIN;
    case SENDFAULT: return LOGOUT;
    case REPLY: return REPLY;
    default: return DATACORRUPT;
    }
}

TError RunSection(SectionCall &c, const SectionDef &def, const SectionBody &body)
{
    std::vector<Noted> noted;
    // Until the positions are back: the views see the tables only as they are left.
    ds::ControlsDisabled quiet;
    TError result = DATACORRUPT;
    try {
        for (model::TableId id : body.tables) {
            ds::DataSet *t = c.dm.table(id);
            // Settles a pending edit before the position is noted. If it throws, the exchange is
            // not run and the tables noted so far are still restored.
            t->checkBrowseMode();
            noted.push_back({t, t->recNo()});
            quiet.add(*t);
        }
        // Lookup tables get their controls disabled but no position noted, so a body that moves
        // one leaves it moved.
        for (model::TableId id : body.lookups)
            quiet.add(*c.dm.table(id));
        result = exchange(c, def, body);
    } catch (...) {
        result = DATACORRUPT;
    }
    for (const Noted &n : noted) {
        browse(*n.table);
        // The body may leave fewer rows: with record 12 noted and 10 rows left, the table stays
        // where it is.
        if (n.recNo > 0 && n.recNo <= n.table->recordCount()) {
            try {
                n.table->setRecNo(n.recNo);
            } catch (const std::exception &) {
            }
        }
    }
    return result;
}

} // namespace codec
