#pragma once
// The pick lists that pair the texts the database stores with the panel's codes,
// and the fixed lists the editor's drop-downs offer. Filled once from the fixed
// tables and constant from then on: the codec, the rules and the editor read the
// same instance and none of them can change it.
//
// The open installation's message words are no list of this kind: each message-word
// editor takes them from the message table as it is placed.
#include "model/Lang.h"

#include <array>
#include <span>

namespace model {

class Vocabulary {
public:
    // The program's vocabulary, built at the first call.
    static const Vocabulary &Get();

    Vocabulary(const Vocabulary &) = delete;
    Vocabulary &operator=(const Vocabulary &) = delete;

    // In building order; item i of a copy is entry i of its table.
    const PickList InputFunctionCodeList;
    const PickList InputFunctionList;
    const PickList InputTypeCodeList;
    const PickList InputTypeList;
    const PickList InputTypeList16;
    const PickList InputTypeList6;
    const PickList InputTypeWirelessList;
    const PickList SirenModeCodeList;
    const PickList SirenModeList;
    const PickList Numbers1To100List;
    const PickList Numbers0To10List;
    const PickList Numbers0To240List;
    const PickList OutputFunctionCodeListType6;
    const PickList OutputFunctionListType6;
    const PickList OutputFunctionCodeListType7;
    const PickList OutputFunctionListType7;
    const PickList OutputFunctionCodeListType5;
    const PickList OutputFunctionListType5;
    const PickList OutputFunctionCodeListType4;
    const PickList OutputFunctionListType4;
    const PickList OutputFunctionCodeListType1;
    const PickList OutputFunctionListType1;
    const PickList OutputFunctionCodeListType2;
    const PickList OutputFunctionListType2;
    const PickList OutputFunctionCodeListType3;
    const PickList OutputFunctionListType3;
    const PickList OutputConditionList4;
    const PickList OutputConditionCodeList;
    const PickList OutputConditionList;
    const PickList PolarityCodeList;
    const PickList PolarityList;
    const PickList ContactTypeList;

    static constexpr int ListCount = 32;
    struct NamedList {
        const char *name;
        const PickList *list;
    };
    // Every list with its name, in building order, for walks and checks.
    std::span<const NamedList> AllLists() const { return m_all; }

    // The output function lists of a panel type 1..7; nullptr for any other type.
    const PickList *OutputFunctionListOf(int panelType) const;
    const PickList *OutputFunctionCodeListOf(int panelType) const;

private:
    Vocabulary();

    const std::array<NamedList, ListCount> m_all;
};

} // namespace model
