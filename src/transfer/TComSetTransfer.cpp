// The transfer state machine: one list of section codes, one exchange per tick.
#include "transfer/TComSet.h"

#include "codec/LoginStatus.h"
#include "codec/SectionTable.h"
#include "transfer/TransferLists.h"
#include "transfer/TransferProgress.h"
#include "link/TransferTexts.h"
#include "link/TransferWindows.h"
#include "model/TDM.h"

#include <QDebug>

namespace {

// The bar's position is the section code, not the place in the list, so a list that starts its
// tables at 51 starts the bar near its end.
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
    if (!m_session.SerialPort && !RelayLink())
        return true;
    const auto &service = TabCmd == TabServiceWrite ? m_session.ServiceWriteSequence : m_session.ServiceReadSequence;
    if (auto list = CommandListFor(TabCmd, m_session.MessagesSynced, service))
        m_session.CommandSequence = std::move(*list);
    m_session.SequenceIndex = 0;
    m_session.TransferRW = RWB;
    m_running = true;
    Timer1.start();
    return true;
}

// Gives 0 when there is no data module or no installation record; callers pass the result to
// IsPanelModel to see whether a model is set.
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
    // An exception ends the transfer with a warning instead of escaping into the event loop, where
    // it would also leave m_inTick set and block later ticks.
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
    if (!m_session.SerialPort && !RelayLink()) {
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

    if (m_session.CommandSequence.empty()) {
        FinishWithWarning(EmptyListText());
        return;
    }
    if (m_session.SequenceIndex >= m_session.CommandSequence.size()) {
        FinishWithWarning(UnendedListText());
        return;
    }
    const int c = m_session.CommandSequence[m_session.SequenceIndex];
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
    m_session.SequenceIndex = 0;
    m_session.CommandSequence[0] = code;
}

void TComSet::Reload()
{
    if (m_session.RetryReload <= 0)
        m_session.RetryReload = IsRelayChoice(m_linkChoice) ? RelayRetryReload : SerialRetryReload;
    m_session.RetryCounter = m_session.RetryReload;
}

void TComSet::CountDown()
{
    m_session.RetryCounter = m_session.RetryCounter - 1;
    if (m_session.RetryCounter <= 0) {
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
        ++m_session.SequenceIndex;
        m_session.PanelConnected = true;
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
    const std::uint8_t part = m_session.PartCounter;
    const TError r = LogIn(1, part, m_session.TransferRW);
    emit Exchanged(1, part, int(r));
    switch (r) {
    case LOGINADMIN:
        Reload();
        ++m_session.PartCounter;
        m_session.TransferBusy = true;
        if (m_session.PartCounter >= codec::StatusParts)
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
    m_session.PartCounter = 0;
    if (w.ActionChecked(EditorAction::Action4))
        m_session.SequenceIndex = 0;
    else
        ++m_session.SequenceIndex;
    w.SetStatusText(4, QStringLiteral("ID:") + QString::number(m_session.PanelSystem.System));
    w.SetStatusText(3, PanelModelStatusText(m_session.PanelSystem.System));

    const int s = m_session.PanelSystem.System;
    const int t = InstallationModel();
    if (s == 0) {
        if (model::IsPanelModel(t) && !m_session.PanelSystem.SystemConfirm)
            AskDifferentModel();
    } else if (model::IsPanelModel(s)) {
        if (t != s && !m_session.PanelSystem.SystemConfirm)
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
    m_session.PanelSystem.SystemConfirm = true;
    Timer1.start();
}

void TComSet::TableSectionStep(int c)
{
    const codec::SectionDef &def = *codec::FindSection(c);
    const int model = InstallationModel();
    const bool hasModel = model::IsPanelModel(model);
    if ((def.model == codec::ModelNeed::SkipWithout && !hasModel) || (def.readOnly && m_session.TransferRW)) {
        ++m_session.SequenceIndex;
        m_session.PartCounter = 0;
        return;
    }
    // Neither may turn into a transfer that never ends or that reports success.
    if (def.needsModel() && !hasModel) {
        FinishWithWarning(SectionNeedsModelText(c));
        return;
    }
    if (!codec::HasSectionBody(c, m_session.TransferRW)) {
        FinishWithWarning(MissingSectionText(c, m_session.TransferRW));
        return;
    }

    const std::uint8_t part = m_session.PartCounter;
    const TError r = LogIn(c, part, m_session.TransferRW);
    emit Exchanged(c, part, int(r));
    switch (r) {
    case LOGINADMIN: {
        Reload();
        ++m_session.PartCounter;
        m_session.TransferBusy = true;
        const bool done = m_session.PartCounter >= def.parts;
        if (m_progress) {
            m_progress->ShowProgress();
            QString line = def.label.toString() + QString::number(m_session.PartCounter);
            if (done)
                line += QStringLiteral("  ........Ok");
            m_progress->AddLine(line);
            m_progress->SetSectionBar(SectionBarMax, c);
            m_progress->SetPartBar(def.parts, m_session.PartCounter);
        }
        if (done) {
            ++m_session.SequenceIndex;
            m_session.PartCounter = 0;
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
        // Each table has its own try block, so one that cannot be stored does not keep the
        // following ones from being stored.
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
    m_session.TransferRW = false;
    m_session.SequenceIndex = 0;
    m_session.PartCounter = 0;
    if (m_session.SerialPort)
        m_session.SerialPort->Close();

    m_session.TransferBusy = false;
    TransferWindows &w = Windows();
    for (EditorAction a : {EditorAction::Action1, EditorAction::Action5, EditorAction::Action6,
                           EditorAction::Action7, EditorAction::Action8, EditorAction::Action13,
                           EditorAction::Action18, EditorAction::Action19})
        w.SetActionEnabled(a, true);
    w.SetActionChecked(EditorAction::Action4, false);
    w.SetStatusText(0, DisconnectedText());
    m_session.PanelConnected = false;
}

void TComSet::FinishSuccess()
{
    TearDown();
    TransferWindows &w = Windows();
    w.PageControlChange();
    m_session.PanelSystem.SystemConfirm = false;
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
    m_session.PanelSystem.SystemConfirm = false;
    w.SetActionImageIndex(EditorAction::Action4, Action4Idle);
    Reload();
    emit TransferEnded(false, text);
}
