/*
 * Stands in for the editor's windows while a transfer runs under test. State setters keep the last
 * value and repaints bump a counter, and both also append a line to one shared log, so a test can
 * check the order between different kinds of call. The boxes return at once: they note their text,
 * run onBox, and a question then gives its answer. The fields are public and start empty, so a
 * fresh object is all a test needs to start over.
 */
#pragma once
// The editor's side of a transfer, for tests: every switch, text and box
// recorded in order; questions answered by a preset answer or a callback.
#include "link/TransferWindows.h"

#include <QMap>
#include <QStringList>
#include <functional>

namespace testsupport {

// The names serve as map keys and as the start of log lines, so tests look actions up by exactly
// these texts.
inline const char *ActionName(EditorAction a)
{
    switch (a) {
    case EditorAction::Action1: return "Action1";
    case EditorAction::Action4: return "Action4";
    case EditorAction::Action5: return "Action5";
    case EditorAction::Action6: return "Action6";
    case EditorAction::Action7: return "Action7";
    case EditorAction::Action8: return "Action8";
    case EditorAction::Action13: return "Action13";
    case EditorAction::Action18: return "Action18";
    case EditorAction::Action19: return "Action19";
    }
    // Reached by a value with no case above; such actions would all share the key "?" in the maps.
    return "?";
}

class RecordingWindows : public TransferWindows {
public:
    // An action never switched has no entry, and value() then reads false just as for one switched
    // off; contains() tells the two apart.
    QMap<QString, bool> enabled;      // last state set, by action name
    QMap<QString, int> imageIndex;
    bool action4Checked = false;
    QMap<int, QString> status;        // status bar panels
    // -1 means no image has been set yet.
    int statusImage = -1;
    int toolBarRepaints = 0;
    int windowRepaints = 0;
    int repaintAlls = 0;
    int pageChanges = 0;
    int windowEnables = 0;
    QStringList messages;
    QStringList warnings;
    QStringList questions;
    bool answer = false;
    std::function<bool(const QString &)> onQuestion; // wins over `answer` when set
    std::function<void()> onBox;                     // runs inside every box
    QStringList log;                                 // every call, in order

    void SetActionEnabled(EditorAction a, bool on) override
    {
        enabled[QLatin1String(ActionName(a))] = on;
        log << QStringLiteral("%1 %2").arg(QLatin1String(ActionName(a)), on ? u"on" : u"off");
    }
    // Action4 alone has a check state here. The others read as unchecked even after
    // SetActionChecked turned them on, though the log shows that call.
    bool ActionChecked(EditorAction a) const override { return a == EditorAction::Action4 && action4Checked; }
    void SetActionChecked(EditorAction a, bool on) override
    {
        if (a == EditorAction::Action4)
            action4Checked = on;
        log << QStringLiteral("%1 checked %2").arg(QLatin1String(ActionName(a))).arg(on);
    }
    void SetActionImageIndex(EditorAction a, int index) override
    {
        imageIndex[QLatin1String(ActionName(a))] = index;
        log << QStringLiteral("%1 image %2").arg(QLatin1String(ActionName(a))).arg(index);
    }
    void SetStatusText(int panel, const QString &text) override
    {
        status[panel] = text;
        // The text goes in last, so a percent mark inside it is not taken for a place to fill.
        log << QStringLiteral("panel %1 %2").arg(panel).arg(text);
    }
    void SetStatusImage(int index) override
    {
        statusImage = index;
        log << QStringLiteral("Image2 %1").arg(index);
    }
    void RepaintToolBar() override
    {
        ++toolBarRepaints;
        log << QStringLiteral("repaint toolbar");
    }
    void RepaintWindow() override
    {
        ++windowRepaints;
        log << QStringLiteral("repaint window");
    }
    void RepaintAll() override
    {
        ++repaintAlls;
        log << QStringLiteral("RepaintAll");
    }
    void PageControlChange() override
    {
        ++pageChanges;
        log << QStringLiteral("PageControlChange");
    }
    void EnableWindow() override
    {
        ++windowEnables;
        log << QStringLiteral("enable window");
    }
    void ShowMessage(const QString &text) override
    {
        messages << text;
        log << QStringLiteral("message ") + text;
        if (onBox)
            onBox();
    }
    void ShowWarning(const QString &text) override
    {
        warnings << text;
        log << QStringLiteral("warning ") + text;
        if (onBox)
            onBox();
    }
    bool AskYesNo(const QString &text) override
    {
        questions << text;
        log << QStringLiteral("question ") + text;
        // Runs before the answer is worked out, so onBox can still change `answer` or onQuestion
        // for this very question.
        if (onBox)
            onBox();
        return onQuestion ? onQuestion(text) : answer;
    }
};

} // namespace testsupport
