// The transfer state machine: one list of section codes, one exchange per tick.
#include "transfer/TComSet.h"

#include "codec/LoginStatus.h"
#include "codec/SectionTable.h"
#include "link/LinkGlobals.h"
#include "transfer/TransferLists.h"
#include "transfer/TransferProgress.h"
#include "link/TransferTexts.h"
#include "link/TransferWindows.h"
#include "model/SharedState.h"
#include "model/TDM.h"

#include <QDebug>

namespace {

constexpr int SectionBarMax = 62;
// Pictures of ImageList3 in Image2, and of Action4.
constexpr int ImageSameModel = 1;
constexpr int ImageOtherModel = 2;
constexpr int Action4Running = 19;
constexpr int Action4Idle = 18;

} // namespace

bool TComSet::RecicleCommand(int TabCmd, bool RWB)
{
    if (m_linkChoice.isEmpty()) {
        Show();
        return false;
    }
    if (!SerialPort && !RelayLink())
        return true;
    if (auto list = CommandListFor(TabCmd, MessagesSynced))
        CommandSequence = std::move(*list);
    SequenceIndex = 0;
    TransferRW = RWB;
    m_running = true;
    Timer1.start();
    return true;
}

int TComSet::InstallationModel() const
{
    const TDM *dm = DataModule();
    return dm && !dm->CDSet_Tremavo->isEmpty() ? dm->GetSystemType() : 0;
}

void TComSet::Timer1Timer()
{
    // A box opened inside a tick may run an event loop: no second exchange then.
    if (m_inTick || !m_running)
        return;
    m_inTick = true;
    try {
        Tick();
    } catch (const std::exception &e) {
        FinishWithWarning(InternalErrorText(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        FinishWithWarning(InternalErrorText(QString()));
    }
    m_inTick = false;
}

void TComSet::Tick()
{
    if (!SerialPort && !RelayLink()) {
        Timer1.stop();
        m_running = false;
        return;
    }
    TransferWindows &w = Windows();
    for (EditorAction a : {EditorAction::Action1, EditorAction::Action13, EditorAction::Action19,
                           EditorAction::Action5, EditorAction::Action6, EditorAction::Action8,
                           EditorAction::Action18})
        w.SetActionEnabled(a, false);
    w.SetActionImageIndex(EditorAction::Action4, Action4Running);
    if (TDM *dm = DataModule()) {
        try {
            dm->CDSet_Tremavo->checkBrowseMode();
        } catch (const std::exception &) {
            qWarning() << "installation record: change not stored";
        }
    }

    if (CommandSequence.empty()) {
        FinishWithWarning(EmptyListText());
        return;
    }
    if (SequenceIndex >= CommandSequence.size()) {
        FinishWithWarning(UnendedListText());
        return;
    }
    const int c = CommandSequence[SequenceIndex];
    if (c == 0)
        LoginStep();
    else if (c == 1)
        StatusStep();
    else if (c >= codec::FirstTableSection && c <= codec::LastSection)
        TableSectionStep(c);
    else if (c == END_OF_SEQUENCE)
        FinishSuccess();
    else if (IsStopCode(c))
        FinishStop(std::uint8_t(c));
    else
        FinishWithWarning(InvalidEntryText(c));
}

void TComSet::StopAt(std::uint8_t code)
{
    SequenceIndex = 0;
    CommandSequence[0] = code;
}

void TComSet::Reload()
{
    if (RetryReload <= 0)
        RetryReload = IsRelayChoice(m_linkChoice) ? RelayRetryReload : SerialRetryReload;
    RetryCounter = RetryReload;
}

void TComSet::CountDown()
{
    RetryCounter = RetryCounter - 1;
    if (RetryCounter <= 0) {
        StopAt(STOP_TIMEOUT);
        Reload();
    }
}

void TComSet::LoginStep()
{
    const TError r = LogIn(0, 0, false);
    emit Exchanged(0, 0, int(r));
    switch (r) {
    case LOGINADMIN:
        ++SequenceIndex;
        PanelConnected = true;
        Reload();
        // The user sees every transfer that reached the panel, from its login on.
        if (m_progress)
            m_progress->ShowProgress();
        break;
    case LOGOUT: StopAt(STOP_REFUSED); Reload(); break;
    case LOGTIMEOUT: StopAt(STOP_TIMEOUT); Reload(); break;
    case USER_KEYBOARD: StopAt(STOP_KEYPAD_USER); Reload(); break;
    case TELENABLE: StopAt(STOP_NOT_ENABLED); Reload(); break;
    case INVALID_PACKET: StopAt(STOP_BAD_DATA); Reload(); break;
    case REPLY: CountDown(); break;
    default: StopAt(STOP_TIMEOUT); break;
    }
}

void TComSet::StatusStep()
{
    const std::uint8_t part = PartCounter;
    const TError r = LogIn(1, part, TransferRW);
    emit Exchanged(1, part, int(r));
    switch (r) {
    case LOGINADMIN:
        Reload();
        ++PartCounter;
        TransferBusy = true;
        if (PartCounter >= codec::StatusParts)
            EndOfStatus();
        break;
    case LOGOUT: StopAt(STOP_REFUSED); Reload(); break;
    case USER_KEYBOARD: StopAt(STOP_KEYPAD_USER); Reload(); break;
    case TELENABLE: StopAt(STOP_NOT_ENABLED); Reload(); break;
    case REPLY: CountDown(); break;
    default: StopAt(STOP_REFUSED); break;
    }
}

void TComSet::EndOfStatus()
{
    TransferWindows &w = Windows();
    PartCounter = 0;
    if (w.ActionChecked(EditorAction::Action4))
        SequenceIndex = 0;
    else
        ++SequenceIndex;
    w.SetStatusText(4, QStringLiteral("ID:") + QString::number(PanelSystem.System));
    w.SetStatusText(3, PanelModelStatusText(PanelSystem.System));

    const int s = PanelSystem.System;
    const int t = InstallationModel();
    if (s == 0) {
        if (model::IsPanelModel(t) && !PanelSystem.SystemConfirm)
            AskDifferentModel();
    } else if (model::IsPanelModel(s)) {
        if (t != s && !PanelSystem.SystemConfirm)
            AskDifferentModel();
        else
            w.SetStatusImage(t != s ? ImageOtherModel : ImageSameModel);
    }
}

void TComSet::AskDifferentModel()
{
    TransferWindows &w = Windows();
    Timer1.stop();
    w.SetStatusImage(ImageOtherModel);
    if (!w.AskYesNo(DifferentModelQuestion())) {
        // Not a stop code: the warning says the panel is of another model, not that it went silent.
        FinishWithWarning(OtherModelRefusedText());
        return;
    }
    PanelSystem.SystemConfirm = true;
    Timer1.start();
}

void TComSet::TableSectionStep(int c)
{
    const codec::SectionDef &def = *codec::FindSection(c);
    const int model = InstallationModel();
    const bool hasModel = model::IsPanelModel(model);
    if ((def.model == codec::ModelNeed::SkipWithout && !hasModel) || (def.readOnly && TransferRW)) {
        ++SequenceIndex;
        PartCounter = 0;
        return;
    }
    // Neither may turn into a transfer that never ends or that reports success.
    if (def.needsModel() && !hasModel) {
        FinishWithWarning(SectionNeedsModelText(c));
        return;
    }
    if (!codec::HasSectionBody(c, TransferRW)) {
        FinishWithWarning(MissingSectionText(c, TransferRW));
        return;
    }

    const std::uint8_t part = PartCounter;
    const TError r = LogIn(c, part, TransferRW);
    emit Exchanged(c, part, int(r));
    switch (r) {
    case LOGINADMIN: {
        Reload();
        ++PartCounter;
        TransferBusy = true;
        const bool done = PartCounter >= def.parts;
        if (m_progress) {
            m_progress->ShowProgress();
            QString line = def.label.toString() + QString::number(PartCounter);
            if (done)
                line += QStringLiteral("  ........Ok");
            m_progress->AddLine(line);
            m_progress->SetSectionBar(SectionBarMax, c);
            m_progress->SetPartBar(def.parts, PartCounter);
        }
        if (done) {
            ++SequenceIndex;
            PartCounter = 0;
        }
        break;
    }
    case LOGOUT: StopAt(STOP_REFUSED); Reload(); break;
    case REPLY: CountDown(); break;
    default: StopAt(def.failStop); break;
    }
}

void TComSet::PostAllTables()
{
    TDM *dm = DataModule();
    if (!dm)
        return;
    for (int i = 0; i < model::TableCount; ++i) {
        ds::DataSet *t = dm->table(model::TableId(i));
        try {
            t->checkBrowseMode();
        } catch (const std::exception &) {
            qWarning().noquote() << t->name() << "change not stored";
        }
    }
}

void TComSet::TearDown()
{
    Timer1.stop();
    if (m_progress)
        m_progress->HideProgress();
    TransferRW = false;
    SequenceIndex = 0;
    PartCounter = 0;
    if (SerialPort)
        SerialPort->Close();

    TransferBusy = false;
    TransferWindows &w = Windows();
    for (EditorAction a : {EditorAction::Action1, EditorAction::Action5, EditorAction::Action6,
                           EditorAction::Action7, EditorAction::Action8, EditorAction::Action13,
                           EditorAction::Action18, EditorAction::Action19})
        w.SetActionEnabled(a, true);
    w.SetActionChecked(EditorAction::Action4, false);
    w.SetStatusText(0, DisconnectedText());
    PanelConnected = false;
}

void TComSet::FinishSuccess()
{
    TearDown();
    TransferWindows &w = Windows();
    w.PageControlChange();
    PanelSystem.SystemConfirm = false;
    w.SetActionImageIndex(EditorAction::Action4, Action4Idle);
    PostAllTables();
    Reload();
    m_running = false;
    w.RepaintAll();
    const QString text = TransferSuccessText();
    w.ShowMessage(text);
    emit TransferEnded(true, text);
}

void TComSet::FinishStop(std::uint8_t code)
{
    FinishWithWarning(StopCodeText(code, IsRelayChoice(m_linkChoice)));
}

void TComSet::FinishWithWarning(const QString &text)
{
    TearDown();
    PostAllTables();
    m_running = false;
    TransferWindows &w = Windows();
    w.ShowWarning(text);
    w.EnableWindow();
    w.PageControlChange();
    PanelSystem.SystemConfirm = false;
    w.SetActionImageIndex(EditorAction::Action4, Action4Idle);
    Reload();
    emit TransferEnded(false, text);
}
