#pragma once
// List functions for slots: a global pick list, an editor drop-down's items by
// its object name, or a model's own output-function pair.
//   {.field = "_TipoIngresso", .coding = Coding::Item, .names = GlobalList<&InputTypeList>}
//   {.field = "_GSM_NetworkType", .coding = Coding::Item, .names = EditorList<u"DBComboBox52">}
#include "codec/Layout.h"
#include "model/Captions.h"
#include "model/Lang.h"

#include <algorithm>
#include <cstddef>

namespace codec {

template <std::size_t N>
struct ListName {
    char16_t text[N]{};
    constexpr ListName(const char16_t (&s)[N]) { std::copy_n(s, N, text); }
    constexpr QStringView view() const { return QStringView(text, qsizetype(N - 1)); }
};

template <PickList *List>
const PickList *GlobalList(int)
{
    return List;
}

template <ListName Name>
const PickList *EditorList(int)
{
    return EditorItemList(Name.view());
}

inline const PickList *ModelOutputFunctions(int model)
{
    return OutputFunctionListOf(model);
}

inline const PickList *ModelOutputFunctionCodes(int model)
{
    return OutputFunctionCodeListOf(model);
}

} // namespace codec
