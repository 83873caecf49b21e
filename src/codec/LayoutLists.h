#pragma once
// List functions for slots: a pick list of the vocabulary, an editor drop-down's
// items by its object name, or a model's own output-function pair.
//   {.field = "_TipoIngresso", .coding = Coding::Item,
//    .names = VocabularyList<&model::Vocabulary::InputTypeList>}
//   {.field = "_GSM_NetworkType", .coding = Coding::Item, .names = EditorList<u"DBComboBox52">}
#include "codec/Layout.h"
#include "model/Captions.h"
#include "model/Lang.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <cstddef>

namespace codec {

template <std::size_t N>
struct ListName {
    char16_t text[N]{};
    constexpr ListName(const char16_t (&s)[N]) { std::copy_n(s, N, text); }
    constexpr QStringView view() const { return QStringView(text, qsizetype(N - 1)); }
};

template <const PickList model::Vocabulary::*List>
const PickList *VocabularyList(int)
{
    return &(model::Vocabulary::Get().*List);
}

template <ListName Name>
const PickList *EditorList(int)
{
    return EditorItemList(Name.view());
}

inline const PickList *ModelOutputFunctions(int model)
{
    return model::Vocabulary::Get().OutputFunctionListOf(model);
}

inline const PickList *ModelOutputFunctionCodes(int model)
{
    return model::Vocabulary::Get().OutputFunctionCodeListOf(model);
}

} // namespace codec
