#pragma once
// List functions for slots: a pick list of the vocabulary, an editor drop-down's
// items by its object name (model/ControlNames.h), or a model's own output-function pair.
//   {.field = "_TipoIngresso", .coding = Coding::Item,
//    .names = VocabularyList<&model::Vocabulary::InputTypeList>}
//   {.field = "_GSM_NetworkType", .coding = Coding::Item, .names = EditorList<ctl::GsmNetworkEditor>}
#include "codec/Layout.h"
#include "model/Captions.h"
#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/Vocabulary.h"

namespace codec {

template <const PickList model::Vocabulary::*List>
const PickList *VocabularyList(int)
{
    return &(model::Vocabulary::Get().*List);
}

template <const QStringView &Name>
const PickList *EditorList(int)
{
    return EditorItemList(Name);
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
