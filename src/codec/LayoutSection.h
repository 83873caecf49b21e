#pragma once
// A section body made of layouts: its reads decode each layout from the reply
// (or from the whole image at an image section's last part), its writes
// encode each layout into the block; hooks add what a table cannot say. A
// family's file then reads, for example:
//
//   constexpr Slot kWiring[] = {{.field = "_TipoIngresso", .coding = Coding::Item, .offset = 0,
//                                .names = VocabularyList<&model::Vocabulary::InputTypeList>,
//                                .unknown = Unknown::First, .absent = 0}};
//   const Layout kZoneWiring{.table = model::TableId::Ingressi, .rows = {.count = 64},
//                            .slotList = kWiring};
//   into.Add(LayoutSectionBody(3, {kZoneWiring}));
#include "codec/Layout.h"
#include "codec/SectionTable.h"

#include <initializer_list>
#include <vector>

namespace codec {

struct SectionHooks {
    // Tables a hook reads or writes besides the layouts' own, framed after them.
    std::vector<model::TableId> tables;
    // Tables only consulted for names.
    std::vector<model::TableId> lookups;
    SectionFn beforeRead;  // at the decoding part, before the layouts
    SectionFn afterRead;   // at the decoding part, after them
    SectionFn beforeWrite;
    SectionFn afterWrite;
    SectionFn prepareRead; // changes the read request
    SectionFn sent;        // after a write's exchange succeeded
};

SectionBody LayoutSectionBody(int code, std::vector<Layout> layouts, SectionHooks hooks = {});

// The bytes of the call's reply that were received, never more.
std::span<const std::uint8_t> ReceivedReply(const SectionCall &call);

} // namespace codec
