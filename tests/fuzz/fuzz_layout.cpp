// Any bytes as the replies of one section's read, for an installation of any panel
// model: every part is decoded through the section frame and the layout engine without
// reaching outside the reply or the tables, and then the section still encodes; a block
// it encodes reads back and encodes to the same block.
#include "FuzzCheck.h"
#include "codec/SectionCall.h"
#include "codec/SectionFrame.h"
#include "codec/SectionLink.h"
#include "codec/SectionTable.h"
#include "codec/LiveStatus.h"
#include "link/TransferWindows.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The panel side: each read gets the next reply from the input; each write is kept.
class InputLink : public codec::SectionLink {
public:
    explicit InputLink(TDM &dm) : m_dm(dm) {}
    std::vector<std::uint8_t> reply;
    std::vector<std::uint8_t> written;

    TError Exchange(int, std::uint8_t, std::span<const std::uint8_t> block, bool rw, int) override
    {
        if (rw)
            written.assign(block.begin(), block.end());
        return SENDOK;
    }
    std::span<const std::uint8_t> Reply() const override { return reply; }
    std::span<std::uint8_t> Image() override { return m_image; }
    std::vector<std::uint8_t> &EventLogBuffer() override { return m_eventLog; }
    SystemType &PanelSystem() override { return m_system; }
    TransferFlags &Flags() override { return m_flags; }
    TransferWindows &Windows() override { return m_windows; }
    LiveStatusModel &LiveStatus() override { return m_live; }
    TDM *DataModule() const override { return &m_dm; }

private:
    TDM &m_dm;
    std::array<std::uint8_t, 16384> m_image{};
    std::vector<std::uint8_t> m_eventLog;
    SystemType m_system;
    TransferFlags m_flags;
    HeadlessTransferWindows m_windows;
    LiveStatusModel m_live;
};

struct World {
    QTemporaryDir folder;
    std::array<std::unique_ptr<TDM>, 8> dm; // by panel model

    World()
    {
        SetProgramFolder(folder.path());
        BuildPickLists();
        for (int model = 1; model <= 7; ++model) {
            dm[model] = std::make_unique<TDM>();
            dm[model]->AddDataSet(model);
        }
    }
};

World *world = nullptr;

TError run(InputLink &link, TDM &dm, int model, const codec::SectionDef &def, const codec::SectionBody &body,
           int part, bool rw)
{
    codec::SectionCall call{link, dm, dm.SystemLimits};
    call.command = def.code;
    call.part = std::uint8_t(part);
    call.rw = rw;
    call.model = model;
    return codec::RunSection(call, def, body);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const codec::SectionDef *def = codec::FindSection(codec::FirstTableSection + data[0] % (codec::LastSection - 1));
    const codec::SectionBody *body = def ? codec::FindSectionBody(def->code) : nullptr;
    if (!def || !body || !body->read)
        return 0;
    const int model = 1 + data[1] % 7;
    TDM &dm = *world->dm[model];
    InputLink link(dm);
    std::span<const std::uint8_t> rest(data + 2, size - 2);
    const int length = def->blockLengthFor(model);
    for (int part = 0; part < def->parts; ++part) {
        const std::size_t n = std::min<std::size_t>(std::size_t(length), rest.size());
        link.reply.assign(rest.begin(), rest.begin() + std::ptrdiff_t(n));
        rest = rest.subspan(n);
        (void)run(link, dm, model, *def, *body, part, false);
    }
    if (def->readOnly || def->writeSendsNothing || !body->write || def->imageStride > 0)
        return 0;
    for (int part = 0; part < def->parts; ++part) {
        if (run(link, dm, model, *def, *body, part, true) != LOGINADMIN)
            continue;
        const std::vector<std::uint8_t> first = link.written;
        link.reply = first;
        FUZZ_CHECK(run(link, dm, model, *def, *body, part, false) == LOGINADMIN);
        FUZZ_CHECK(run(link, dm, model, *def, *body, part, true) == LOGINADMIN);
        FUZZ_CHECK(link.written == first);
    }
    return 0;
}
