#include "codec/SectionsMessages.h"

#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"

namespace codec {

namespace {

constexpr int WordBytes = 16;
constexpr int WordsPerPart = 4;
constexpr int LastPart = 46;
// Every model has this many; the last part's fourth slot holds none.
constexpr int Words = 187;

const Slot kWord[] = {{.field = "_Messaggio", .coding = Coding::Text, .size = WordBytes}};

// Rows count from 1 in _ID order: row n is the word with _ID n - 1.
void byId(SectionCall &c)
{
    c.dm.CDSet_Messaggi->setIndexFieldNames(QStringLiteral("_ID"));
}

void synced(SectionCall &c)
{
    c.link.Flags().MessagesSynced = true;
}

} // namespace

void InstallMessageSections(SectionBodySet &into)
{
    constexpr int fullParts = Words / WordsPerPart; // parts 0..45, four words each
    const Layout full{model::TableId::Messaggi, Rows{RowKey::RecNo, 1, 0, WordBytes, false, WordsPerPart}, kWord, 0,
                      fullParts - 1};
    // The rest in the last part; a row beyond the word count has no slot.
    const Layout rest{model::TableId::Messaggi,
                      Rows{RowKey::RecNo, fullParts * WordsPerPart + 1, Words - fullParts * WordsPerPart, WordBytes},
                      kWord, LastPart, LastPart};
    static_assert(fullParts == LastPart);

    SectionHooks hooks;
    hooks.beforeRead = byId;
    hooks.beforeWrite = byId;
    // Only a whole list is in step with the panel: the last part, read or sent.
    hooks.afterRead = synced;
    hooks.sent = [](SectionCall &c) {
        if (c.part == LastPart)
            c.link.Flags().MessagesSynced = true;
    };
    into.Add(LayoutSectionBody(52, {full, rest}, hooks));
}

} // namespace codec
