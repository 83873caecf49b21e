#include "windows/editor/OutputRules.h"

#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/ZoneRules.h"

namespace outputrules {

namespace {

QString functionName(QStringView code)
{
    const model::Vocabulary &words = model::Vocabulary::Get();
    return PickName(words.OutputFunctionListType2, words.OutputFunctionCodeListType2, code);
}

} // namespace

QStringList ItemsFor(QStringView field, int panelType)
{
    const model::Vocabulary &words = model::Vocabulary::Get();
    if (field == u"_Polarita")
        return words.PolarityList.Items();
    if (panelType < 1 || panelType > 7)
        return {};
    if (field == u"_FunzioneUscita")
        return words.OutputFunctionListOf(panelType)->Items();
    if (field == u"_CondFunzionamento") {
        const bool full = panelType == 3 || panelType == 6 || panelType == 7;
        return full ? words.OutputConditionList.Items() : words.OutputConditionList4.Items();
    }
    return {};
}

Function FunctionOf(QStringView name)
{
    // Settled first, so an empty name cannot match a code whose looked-up name is empty as well.
    if (name.isEmpty())
        return Function::Other;
    if (name == functionName(u"I"))
        return Function::Zone;
    if (name == functionName(u"U"))
        return Function::User;
    if (name == functionName(u"W"))
        return Function::Multifunction;
    if (name == functionName(u"P"))
        return Function::Pilot;
    return Function::Other;
}

LinkPanel LinkPanelFor(QStringView name)
{
    switch (FunctionOf(name)) {
    case Function::Zone: return LinkPanel::Zones;
    case Function::User:
    case Function::Multifunction: return LinkPanel::Users;
    default: return LinkPanel::None;
    }
}

bool PhonesLive(QStringView name)
{
    const Function f = FunctionOf(name);
    return f == Function::Pilot || f == Function::Multifunction;
}

std::optional<int> OutputIcon(int keypadKey, int output, ds::DataSet *expansions, const TSystemLimits &limits)
{
    if (keypadKey > 0)
        return zonerules::IconKeypadKey;
    const int base = limits.BaseOutputs;
    if (output <= base)
        return zonerules::IconOutputBoard;
    if (output - base > 3 * limits.OutputExpansions)
        return zonerules::IconExpansionOff;
    const int k = (output - base - 1) / 3 + 1;
    if (!expansions || !expansions->isActive())
        return std::nullopt;
    std::unique_ptr<ds::DataSet> look = expansions->clone();
    if (k > look->recordCount())
        return std::nullopt;
    look->setRecNo(k);
    return look->fieldByName(u"_Enable").asBoolean() ? zonerules::IconExpansionOn : zonerules::IconExpansionOff;
}

bool IsCandidateGrid(QStringView grid)
{
    return grid == ctl::OutputZoneCandidatesGrid || grid == ctl::OutputUserCandidatesGrid
           || grid == ctl::GroupPartitionCandidatesGrid;
}

bool IsLinksGrid(QStringView grid)
{
    return grid == ctl::OutputZoneLinksGrid || grid == ctl::OutputUserLinksGrid || grid == ctl::GroupPartitionLinksGrid;
}

std::optional<std::uint32_t> LinkBand(QStringView grid, bool selected)
{
    if (!selected)
        return std::nullopt;
    if (IsCandidateGrid(grid))
        return 0x008000; // green
    if (IsLinksGrid(grid))
        return 0x0000FF; // red
    return std::nullopt;
}

LinkCommands AfterLinkClick(QStringView grid, int chosen, LinkCommands current)
{
    if (grid == ctl::OutputZoneCandidatesGrid || grid == ctl::OutputUserCandidatesGrid)
        current.add = chosen > 0;
    else if (grid == ctl::OutputZoneLinksGrid || grid == ctl::OutputUserLinksGrid)
        current.remove = chosen > 0;
    return current;
}

bool AddAfterPress(bool rightButton, int chosen)
{
    return rightButton && chosen > 0;
}

} // namespace outputrules
