#pragma once
// List functions for slots: a global pick list, an editor drop-down's items by
// its object name (model/ControlNames.h), or a model's own output-function pair.
//   {.field = "_TipoIngresso", .coding = Coding::Item, .names = GlobalList<&InputTypeList>}
//   {.field = "_GSM_NetworkType", .coding = Coding::Item, .names = EditorList<ctl::GsmNetworkEditor>}
#include "codec/Layout.h"
#include "model/Captions.h"
#include "model/ControlNames.h"
#include "model/Lang.h"

namespace codec {

template <PickList *List>
const PickList *GlobalList(int)
{
    return List;
}

template <const QStringView &Name>
const PickList *EditorList(int)
{
    return EditorItemList(Name);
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
