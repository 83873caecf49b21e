#include "model/Lang.h"

#include "platform/text/LocaleSeparators.h"

#include "model/LangSources.h"
#include "model/SystemLimits.h"
#include "platform/AppVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

// ---------------------------------------------------------------------------
// PickList

int PickList::IndexOf(QStringView text) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (QStringView(m_items.at(i)).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int PickList::IndexOfExact(QStringView text) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (QStringView(m_items.at(i)) == text)
            return int(i);
    }
    return -1;
}

QString PickList::Item(int i) const
{
    return (i >= 0 && i < m_items.size()) ? m_items.at(i) : QString();
}

QStringList ToStringList(std::span<const QStringView> table)
{
    QStringList out;
    out.reserve(qsizetype(table.size()));
    for (QStringView s : table)
        out.append(s.toString());
    return out;
}

// ---------------------------------------------------------------------------
// The global pick lists

PickList InputFunctionList;
PickList InputFunctionCodeList;
PickList InputTypeList;
PickList InputTypeCodeList;
PickList InputTypeList16;
PickList InputTypeList6;
PickList InputTypeWirelessList;
PickList SirenModeList;
PickList SirenModeCodeList;
PickList Numbers1To100List;
PickList Numbers0To10List;
PickList Numbers0To240List;
PickList OutputFunctionListType1;
PickList OutputFunctionListType2;
PickList OutputFunctionListType3;
PickList OutputFunctionListType4;
PickList OutputFunctionListType5;
PickList OutputFunctionListType6;
PickList OutputFunctionListType7;
PickList OutputFunctionCodeListType1;
PickList OutputFunctionCodeListType2;
PickList OutputFunctionCodeListType3;
PickList OutputFunctionCodeListType4;
PickList OutputFunctionCodeListType5;
PickList OutputFunctionCodeListType6;
PickList OutputFunctionCodeListType7;
PickList OutputConditionList4;
PickList OutputConditionList;
PickList OutputConditionCodeList;
PickList PolarityList;
PickList PolarityCodeList;
PickList ContactTypeList;
PickList MessageWordList;

namespace {

const NamedPickList kAllPickLists[] = {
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
    {"MessageWordList", &MessageWordList},
};

// Every list is created empty and filled item by item, so item i is entry i
// of its source.
void fill(PickList &list, std::span<const QStringView> source)
{
    list.Clear();
    for (QStringView s : source)
        list.Add(s.toString());
}

void fillNumbers(PickList &list, int first, int last)
{
    list.Clear();
    for (int n = first; n <= last; ++n)
        list.Add(QString::number(n));
}

} // namespace

std::span<const NamedPickList> AllPickLists()
{
    return kAllPickLists;
}

void BuildPickLists()
{
    fill(InputFunctionCodeList, langsrc::InputFunctionCodes);
    fill(InputFunctionList, langsrc::InputFunctionNames);
    fillNumbers(InputTypeCodeList, 0, 22);
    fill(InputTypeList, langsrc::InputTypeNames);
    fill(InputTypeList16, std::span<const QStringView>(langsrc::InputTypeNames).first(16));
    fill(InputTypeList6, langsrc::InputTypeNames6);
    fill(InputTypeWirelessList, langsrc::InputTypeWirelessNames);
    fill(SirenModeCodeList, langsrc::SirenModeCodes);
    fill(SirenModeList, langsrc::SirenModeNames);
    fillNumbers(Numbers1To100List, 1, 100);
    fillNumbers(Numbers0To10List, 0, 10);
    fillNumbers(Numbers0To240List, 0, 240);

    fill(OutputFunctionCodeListType6, OutputFunctionCodesType6);
    fill(OutputFunctionListType6, OutputFunctionNamesType6);
    fill(OutputFunctionCodeListType7, OutputFunctionCodesType7);
    fill(OutputFunctionListType7, OutputFunctionNamesType7);
    fill(OutputFunctionCodeListType5, OutputFunctionCodesType5);
    fill(OutputFunctionListType5, OutputFunctionNamesType5);
    fill(OutputFunctionCodeListType4, OutputFunctionCodesType4);
    fill(OutputFunctionListType4, OutputFunctionNamesType4);
    fill(OutputFunctionCodeListType1, OutputFunctionCodesType1);
    fill(OutputFunctionListType1, OutputFunctionNamesType1);
    fill(OutputFunctionCodeListType2, OutputFunctionCodesType2);
    fill(OutputFunctionListType2, OutputFunctionNamesType2);
    fill(OutputFunctionCodeListType3, OutputFunctionCodesType3);
    fill(OutputFunctionListType3, OutputFunctionNamesType3);

    fill(OutputConditionList4, OutputConditionNames4);
    fill(OutputConditionCodeList, OutputConditionCodes);
    fill(OutputConditionList, OutputConditionNames);
    fill(PolarityCodeList, langsrc::PolarityCodes);
    fill(PolarityList, langsrc::PolarityNames);
    fill(ContactTypeList, langsrc::ContactTypeNames);

    MessageWordList.Clear();
}

void FreePickLists()
{
    for (const NamedPickList &p : kAllPickLists)
        p.list->Clear();
}

const PickList *OutputFunctionListOf(int panelType)
{
    static PickList *const lists[] = {&OutputFunctionListType1, &OutputFunctionListType2,
                                      &OutputFunctionListType3, &OutputFunctionListType4,
                                      &OutputFunctionListType5, &OutputFunctionListType6,
                                      &OutputFunctionListType7};
    return model::IsPanelModel(panelType) ? lists[panelType - 1] : nullptr;
}

const PickList *OutputFunctionCodeListOf(int panelType)
{
    static PickList *const lists[] = {&OutputFunctionCodeListType1, &OutputFunctionCodeListType2,
                                      &OutputFunctionCodeListType3, &OutputFunctionCodeListType4,
                                      &OutputFunctionCodeListType5, &OutputFunctionCodeListType6,
                                      &OutputFunctionCodeListType7};
    return model::IsPanelModel(panelType) ? lists[panelType - 1] : nullptr;
}

QString PickCode(const PickList &names, const PickList &codes, QStringView text)
{
    const int i = names.IndexOf(text);
    return i < 0 ? QString() : codes.Item(i);
}

QString PickName(const PickList &names, const PickList &codes, QStringView code)
{
    const int i = codes.IndexOf(code);
    return i < 0 ? QString() : names.Item(i);
}

// ---------------------------------------------------------------------------
// Separators: one source for the whole program, the text layer's.

void SetSeparatorLocale(std::optional<QLocale> locale)
{
    if (locale)
        text::LocaleSeparators::setCurrent(text::LocaleSeparators::fromLocale(*locale));
    else
        text::LocaleSeparators::resetCurrent();
}

QString TimeSeparatorOf(const QLocale &locale)
{
    return QString(text::LocaleSeparators::fromLocale(locale).time);
}

QString DateSeparatorOf(const QLocale &locale)
{
    return QString(text::LocaleSeparators::fromLocale(locale).date);
}

QString GetTimeSeparator()
{
    return QString(text::LocaleSeparators::current().time);
}

QString GetDateSeparator()
{
    return QString(text::LocaleSeparators::current().date);
}

// ---------------------------------------------------------------------------
// Version

QString ProgramVersionString()
{
    const platform::AppVersion v = platform::appVersion();
    return QString::asprintf("V%d.%d.%d build %d", v.major, v.minor, v.release, v.build);
}

QString GetVersionString(const QString &FileName)
{
    if (FileName.isEmpty() || !QCoreApplication::instance())
        return QString();
    const QFileInfo asked(FileName);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    if (!asked.exists() || !self.exists())
        return QString();
    if (asked.canonicalFilePath() != self.canonicalFilePath())
        return QString();
    return ProgramVersionString();
}
