#include "model/Vocabulary.h"

#include "model/LangSources.h"
#include "model/SystemLimits.h"

namespace model {

namespace {

// Every list is made empty and filled item by item, so item i is entry i of its source.
PickList copyOf(std::span<const QStringView> source)
{
    PickList list;
    for (QStringView s : source)
        list.Add(s.toString());
    return list;
}

PickList numbers(int first, int last)
{
    PickList list;
    for (int n = first; n <= last; ++n)
        list.Add(QString::number(n));
    return list;
}

} // namespace

const Vocabulary &Vocabulary::Get()
{
    static const Vocabulary words;
    return words;
}

Vocabulary::Vocabulary()
    : InputFunctionCodeList(copyOf(langsrc::InputFunctionCodes)),
      InputFunctionList(copyOf(langsrc::InputFunctionNames)),
      InputTypeCodeList(numbers(0, 22)),
      InputTypeList(copyOf(langsrc::InputTypeNames)),
      InputTypeList16(copyOf(std::span<const QStringView>(langsrc::InputTypeNames).first(16))),
      InputTypeList6(copyOf(langsrc::InputTypeNames6)),
      InputTypeWirelessList(copyOf(langsrc::InputTypeWirelessNames)),
      SirenModeCodeList(copyOf(langsrc::SirenModeCodes)),
      SirenModeList(copyOf(langsrc::SirenModeNames)),
      Numbers1To100List(numbers(1, 100)),
      Numbers0To10List(numbers(0, 10)),
      Numbers0To240List(numbers(0, 240)),
      OutputFunctionCodeListType6(copyOf(OutputFunctionCodesType6)),
      OutputFunctionListType6(copyOf(OutputFunctionNamesType6)),
      OutputFunctionCodeListType7(copyOf(OutputFunctionCodesType7)),
      OutputFunctionListType7(copyOf(OutputFunctionNamesType7)),
      OutputFunctionCodeListType5(copyOf(OutputFunctionCodesType5)),
      OutputFunctionListType5(copyOf(OutputFunctionNamesType5)),
      OutputFunctionCodeListType4(copyOf(OutputFunctionCodesType4)),
      OutputFunctionListType4(copyOf(OutputFunctionNamesType4)),
      OutputFunctionCodeListType1(copyOf(OutputFunctionCodesType1)),
      OutputFunctionListType1(copyOf(OutputFunctionNamesType1)),
      OutputFunctionCodeListType2(copyOf(OutputFunctionCodesType2)),
      OutputFunctionListType2(copyOf(OutputFunctionNamesType2)),
      OutputFunctionCodeListType3(copyOf(OutputFunctionCodesType3)),
      OutputFunctionListType3(copyOf(OutputFunctionNamesType3)),
      OutputConditionList4(copyOf(OutputConditionNames4)),
      OutputConditionCodeList(copyOf(OutputConditionCodes)),
      OutputConditionList(copyOf(OutputConditionNames)),
      PolarityCodeList(copyOf(langsrc::PolarityCodes)),
      PolarityList(copyOf(langsrc::PolarityNames)),
      ContactTypeList(copyOf(langsrc::ContactTypeNames)),
      m_all{{
          {"InputFunctionCodeList", &InputFunctionCodeList},
          {"InputFunctionList", &InputFunctionList},
          {"InputTypeCodeList", &InputTypeCodeList},
          {"InputTypeList", &InputTypeList},
          {"InputTypeList16", &InputTypeList16},
          {"InputTypeList6", &InputTypeList6},
          {"InputTypeWirelessList", &InputTypeWirelessList},
          {"SirenModeCodeList", &SirenModeCodeList},
          {"SirenModeList", &SirenModeList},
          {"Numbers1To100List", &Numbers1To100List},
          {"Numbers0To10List", &Numbers0To10List},
          {"Numbers0To240List", &Numbers0To240List},
          {"OutputFunctionCodeListType6", &OutputFunctionCodeListType6},
          {"OutputFunctionListType6", &OutputFunctionListType6},
          {"OutputFunctionCodeListType7", &OutputFunctionCodeListType7},
          {"OutputFunctionListType7", &OutputFunctionListType7},
          {"OutputFunctionCodeListType5", &OutputFunctionCodeListType5},
          {"OutputFunctionListType5", &OutputFunctionListType5},
          {"OutputFunctionCodeListType4", &OutputFunctionCodeListType4},
          {"OutputFunctionListType4", &OutputFunctionListType4},
          {"OutputFunctionCodeListType1", &OutputFunctionCodeListType1},
          {"OutputFunctionListType1", &OutputFunctionListType1},
          {"OutputFunctionCodeListType2", &OutputFunctionCodeListType2},
          {"OutputFunctionListType2", &OutputFunctionListType2},
          {"OutputFunctionCodeListType3", &OutputFunctionCodeListType3},
          {"OutputFunctionListType3", &OutputFunctionListType3},
          {"OutputConditionList4", &OutputConditionList4},
          {"OutputConditionCodeList", &OutputConditionCodeList},
          {"OutputConditionList", &OutputConditionList},
          {"PolarityCodeList", &PolarityCodeList},
          {"PolarityList", &PolarityList},
          {"ContactTypeList", &ContactTypeList},
      }}
{
}

const PickList *Vocabulary::OutputFunctionListOf(int panelType) const
{
    const PickList *const lists[] = {&OutputFunctionListType1, &OutputFunctionListType2, &OutputFunctionListType3,
                                     &OutputFunctionListType4, &OutputFunctionListType5, &OutputFunctionListType6,
                                     &OutputFunctionListType7};
    return IsPanelModel(panelType) ? lists[panelType - 1] : nullptr;
}

const PickList *Vocabulary::OutputFunctionCodeListOf(int panelType) const
{
    const PickList *const lists[] = {&OutputFunctionCodeListType1, &OutputFunctionCodeListType2,
                                     &OutputFunctionCodeListType3, &OutputFunctionCodeListType4,
                                     &OutputFunctionCodeListType5, &OutputFunctionCodeListType6,
                                     &OutputFunctionCodeListType7};
    return IsPanelModel(panelType) ? lists[panelType - 1] : nullptr;
}

} // namespace model
