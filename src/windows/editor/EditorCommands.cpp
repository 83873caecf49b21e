/*
 * Decides from the page number alone which commands are open, and turns the text of the service
 * input box into a kind and a section number.
 */
#include "windows/editor/EditorCommands.h"

#include "transfer/TransferLists.h"
#include "windows/editor/EditorPages.h"

namespace editorcommands {

PageCommands CommandsForPage(int page)
{
    if (page == editorpages::TestPage)
        return {true, false};
    if (page == editorpages::EventLogPage)
        return {false, false};
    return {false, true};
}

bool TransfersAllowedOn(int page)
{
    return page != editorpages::EventLogPage;
}

ServiceAnswer ParseServiceAnswer(const std::optional<QString> &answer)
{
    if (!answer)
        return {ServiceAnswer::Nothing, 0};
    const QString text = answer->trimmed();
    // Tests the untrimmed answer, so only a truly empty one asks again. Two blanks trim to
    // nothing, fail toInt and are refused, while " 12 " is read as 12.
    if (answer->isEmpty())
        return {ServiceAnswer::AskAgain, 0};
    if (text == QLatin1String(ServiceInputDefault))
        return {ServiceAnswer::Nothing, 0};
    bool ok = false;
    const int code = text.toInt(&ok);
    // Only a programming section: a login, status, end or stop code would upset the list.
    if (!ok || !IsServiceSectionCode(code))
        return {ServiceAnswer::Refused, 0};
    return {ServiceAnswer::Section, code};
}

} // namespace editorcommands
