// Any bytes as the replies of one section's read, into a fresh installation of any panel
// model or of none: every part is decoded through the section frame and the layout
// engine without reaching outside the reply or the tables, as a transfer reads it. Then
// the section round-trips: the blocks it encodes read back (image sections through the
// assembled image) and encode to the same blocks.
//
// Input: byte 0 picks the section (2..62); byte 1's low three bits the panel model 0..7,
// and for model 0 the rest of it the model whose tables the installation has; then the
// replies, one block length per part.
//
// Each input starts from a data module of its own, as one built from the program's
// new-installation defaults and then opened from a file: a copy of a prepared one,
// because building the defaults runs the table rules over every row.
#include "FuzzCheck.h"
#include "codec/LiveStatus.h"
#include "codec/SectionCall.h"
#include "codec/SectionFrame.h"
#include "codec/SectionLink.h"
#include "codec/SectionTable.h"
#include "codec/SectionsParameters.h"
#include "link/LinkSession.h"
#include "link/TransferWindows.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Block = std::vector<std::uint8_t>;

// The panel side: each read gets the reply set for it; each write is kept.
class InputLink : public codec::SectionLink {
public:
    // The flags as a transfer has them: logged in, busy, the words not in step.
    explicit InputLink(TDM &dm)
        : m_dm(dm)
    {
        m_flags.PanelConnected = true;
        m_flags.TransferBusy = true;
        m_dm.Transfer = &m_flags;
    }
    ~InputLink() override { m_dm.Transfer = nullptr; }
    Block reply;
    Block written;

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
    std::array<std::uint8_t, PanelImageSize> m_image{};
    std::vector<std::uint8_t> m_eventLog;
    SystemType m_system;
    TransferFlags m_flags;
    HeadlessTransferWindows m_windows;
    LiveStatusModel m_live;
};

// A new installation of each panel model (index 1..7), and of each model's tables with
// no panel model (index 8..14, model k at 7 + k).
struct Prepared {
    QTemporaryDir folder;
    std::array<std::unique_ptr<TDM>, 15> dm;

    Prepared()
    {
        SetProgramFolder(folder.path());
        for (int k = 1; k <= 7; ++k) {
            dm[std::size_t(k)] = std::make_unique<TDM>();
            if (!dm[std::size_t(k)]->AddDataSet(k))
                std::abort();
            auto none = std::make_unique<TDM>();
            if (!none->AddDataSet(k))
                std::abort();
            none->CDSet_Tremavo->edit();
            none->CDSet_Tremavo_TipoCentrale->setAsString(QString());
            none->CDSet_Tremavo->post();
            dm[std::size_t(7 + k)] = std::move(none);
        }
    }
};

Prepared *prepared = nullptr;

// A data module of its own for one input, holding a copy of the prepared installation,
// with the installation's limits; the link made over it holds the flags.
void openFresh(TDM &dm, int model, int tables)
{
    const TDM &source = *prepared->dm[std::size_t(model != 0 ? model : 7 + tables)];
    dm.CDSet_Tremavo->load([&](ds::Store &s) { s.copyRows(*source.CDSet_Tremavo->store()); });
    dm.SelectSystem(tables);
}

// Where the two directions are defined not to be inverses, what a second write may send
// instead of the first's block.
//
// Section 28: a code character goes out as its byte and the filler of a missing one is
// "-", but a read takes a 0 byte as "-" and a "-" byte as no code at all ("------"): a
// code with "-" among its characters (one read from a slot with 0 bytes) comes back as
// no code, its 0 bytes (the four-digit mode's last two) kept.
bool allowedChange(int code, const Block &first, const Block &second)
{
    if (first.size() != second.size())
        return false;
    if (code == 28) {
        constexpr std::size_t CodeBytes = 6;
        for (std::size_t at = 0; at + CodeBytes <= first.size(); at += CodeBytes) {
            const auto a = first.begin() + std::ptrdiff_t(at);
            const auto b = second.begin() + std::ptrdiff_t(at);
            if (std::equal(a, a + CodeBytes, b))
                continue;
            if (std::find(a, a + CodeBytes, std::uint8_t('-')) == a + CodeBytes)
                return false;
            for (std::size_t j = 0; j < CodeBytes; ++j)
                if (b[std::ptrdiff_t(j)] != (a[std::ptrdiff_t(j)] == 0 ? 0 : '-'))
                    return false;
        }
        return true;
    }
    return false;
}

struct Section {
    InputLink &link;
    TDM &dm;
    int model;
    const codec::SectionDef &def;
    const codec::SectionBody &body;

    TError run(int part, bool rw, bool *ends = nullptr)
    {
        codec::SectionCall call{link, dm, dm.SystemLimits};
        call.command = def.code;
        call.part = std::uint8_t(part);
        call.rw = rw;
        call.model = model;
        const TError r = codec::RunSection(call, def, body);
        if (ends)
            *ends = call.endsSection;
        return r;
    }

    // Every part, as a write transfer sends it; empty when a part fails to encode.
    std::vector<Block> writeAll()
    {
        std::vector<Block> blocks;
        for (int part = 0; part < def.parts; ++part) {
            if (run(part, true) != LOGINADMIN)
                return {};
            blocks.push_back(link.written);
        }
        return blocks;
    }

    // Every part from these replies, as a read transfer takes them; true when each part
    // reads.
    bool readAll(const std::vector<Block> &replies)
    {
        bool all = true;
        for (int part = 0; part < def.parts; ++part) {
            link.reply = replies[std::size_t(part)];
            bool ends = false;
            all = run(part, false, &ends) == LOGINADMIN && all;
            if (ends)
                break;
        }
        return all;
    }
};

// Seeds: what each fresh installation sends of each section, one file per section and
// model ("section-52-model-3"), the form a panel answers in; zeros for a section that
// is only read.
void writeSeeds(const QString &folder)
{
    for (int code = codec::FirstTableSection; code <= codec::LastSection; ++code) {
        const codec::SectionDef &def = *codec::FindSection(code);
        const codec::SectionBody *body = codec::FindSectionBody(code);
        if (!body)
            continue;
        for (int model = 0; model <= 7; ++model) {
            if (model == 0 && def.model != codec::ModelNeed::Any)
                continue;
            TDM dm;
            openFresh(dm, model, model != 0 ? model : 1);
            InputLink link(dm);
            Section section{link, dm, model, def, *body};
            QByteArray bytes;
            bytes.append(char(code - codec::FirstTableSection));
            bytes.append(char(model));
            if (!body->write || def.writeSendsNothing || def.readOnly)
                bytes.append(QByteArray(def.parts * def.blockLengthFor(model), '\0'));
            else
                for (const Block &b : section.writeAll())
                    bytes.append(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
            QFile file(QDir(folder).filePath(QStringLiteral("section-%1-model-%2").arg(code).arg(model)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // Section 29 sends the clock: one fixed time, so that two writes agree and an input
    // does the same whenever it runs.
    codec::SetPanelClock([] { return QDateTime(QDate(2027, 3, 14), QTime(9, 26, 53)); });
    prepared = new Prepared;
    // TREMAVO_FUZZ_SEEDS=folder: write the seeds there and end.
    if (const QString folder = qEnvironmentVariable("TREMAVO_FUZZ_SEEDS"); !folder.isEmpty()) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int code = codec::FirstTableSection + data[0] % (codec::LastSection - codec::FirstTableSection + 1);
    const codec::SectionDef *def = codec::FindSection(code);
    const codec::SectionBody *body = codec::FindSectionBody(code);
    if (!def || !body || !body->read)
        return 0;
    const int model = data[1] & 7;
    const int tables = model != 0 ? model : 1 + (data[1] >> 3) % 7;
    // What a transfer does not exchange for an installation of no panel model.
    if (model == 0 && def->model != codec::ModelNeed::Any)
        return 0;

    TDM dm;
    openFresh(dm, model, tables);

    InputLink link(dm);
    Section section{link, dm, model, *def, *body};
    const std::size_t length = std::size_t(def->blockLengthFor(model));
    std::vector<Block> replies;
    std::span<const std::uint8_t> rest(data + 2, size - 2);
    for (int part = 0; part < def->parts; ++part) {
        const std::size_t n = std::min(length, rest.size());
        replies.emplace_back(rest.begin(), rest.begin() + std::ptrdiff_t(n));
        rest = rest.subspan(n);
    }
    (void)section.readAll(replies);

    if (def->readOnly || def->writeSendsNothing || !body->write)
        return 0;
    const std::vector<Block> first = section.writeAll();
    if (first.empty())
        return 0;
    FUZZ_CHECK(section.readAll(first));
    const std::vector<Block> second = section.writeAll();
    FUZZ_CHECK(second.size() == first.size());
    for (std::size_t part = 0; part < first.size(); ++part) {
        if (second[part] == first[part] || allowedChange(code, first[part], second[part]))
            continue;
        for (std::size_t i = 0; i < std::min(first[part].size(), second[part].size()); ++i)
            if (first[part][i] != second[part][i]) {
                std::fprintf(stderr, "section %d, model %d (tables of %d), part %zu, byte %zu: sent %02x, then %02x\n",
                             code, model, tables, part, i, first[part][i], second[part][i]);
                break;
            }
        FUZZ_CHECK(second[part] == first[part]);
    }
    return 0;
}
