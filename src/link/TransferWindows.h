#pragma once
// What the panel link and the codec's login and status sections reach of the
// editor window: its actions, status bar and status picture, its repaints and
// the message boxes. The editor implements it; tests plug in a recorder; a
// headless run prints.
#include <QString>

// The editor's actions a transfer switches.
enum class EditorAction {
    Action1,  // customer registry
    Action4,  // live monitoring (a checked action)
    Action5,  // receive all
    Action6,  // send all
    Action7,  // exit
    Action8,  // send the page shown
    Action13, // "Acualizar Eventos"
    Action18, // receive the page shown
    Action19, // "Mostrar Logs"
};

class TransferWindows {
public:
    virtual ~TransferWindows() = default;

    virtual void SetActionEnabled(EditorAction action, bool enabled) = 0;
    virtual bool ActionChecked(EditorAction action) const = 0;
    virtual void SetActionChecked(EditorAction action, bool checked) = 0;
    virtual void SetActionImageIndex(EditorAction action, int index) = 0;

    // StatusBar1's panel `panel`.
    virtual void SetStatusText(int panel, const QString &text) = 0;
    // Image2 takes picture `index` of ImageList3.
    virtual void SetStatusImage(int index) = 0;

    virtual void RepaintToolBar() = 0;    // ActionToolBar1
    virtual void RepaintWindow() = 0;     // the whole editor window
    virtual void RepaintAll() = 0;        // TForm6.RepaintAll
    virtual void PageControlChange() = 0; // TForm6.PageControlChange
    virtual void EnableWindow() = 0;

    // Modal boxes: information with OK, warning with OK, and a Yes/No question
    // (true for Yes; closing it counts as No).
    virtual void ShowMessage(const QString &text) = 0;
    virtual void ShowWarning(const QString &text) = 0;
    virtual bool AskYesNo(const QString &text) = 0;
};

// No editor: nothing to switch or repaint, no box to show, every question answered No.
class HeadlessTransferWindows : public TransferWindows {
public:
    void SetActionEnabled(EditorAction, bool) override {}
    bool ActionChecked(EditorAction) const override { return false; }
    void SetActionChecked(EditorAction, bool) override {}
    void SetActionImageIndex(EditorAction, int) override {}
    void SetStatusText(int, const QString &) override {}
    void SetStatusImage(int) override {}
    void RepaintToolBar() override {}
    void RepaintWindow() override {}
    void RepaintAll() override {}
    void PageControlChange() override {}
    void EnableWindow() override {}
    void ShowMessage(const QString &) override {}
    void ShowWarning(const QString &) override {}
    bool AskYesNo(const QString &) override { return false; }
};
