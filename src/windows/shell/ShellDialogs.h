#pragma once
// The modal boxes, file choosers and the program's end, as the shell windows use
// them. The program shows real boxes; tests plug in a recorder that answers.
#include <QString>

#include <optional>

class QWidget;

class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;

    virtual void Message(QWidget *parent, const QString &text) = 0;
    virtual void Warning(QWidget *parent, const QString &text) = 0;
    // Yes/No; closing the box counts as No.
    virtual bool AskYesNo(QWidget *parent, const QString &text) = 0;
    // The same as a warning, for a step that overwrites what the user has.
    virtual bool WarnYesNo(QWidget *parent, const QString &text) = 0;
    // Yes/Cancel; closing the box counts as Cancel.
    virtual bool AskYesCancel(QWidget *parent, const QString &text) = 0;
    // A masked text; nothing when cancelled.
    virtual std::optional<QString> AskPassword(QWidget *parent, const QString &title, const QString &prompt) = 0;
    // A plain text, starting from `preset`; nothing when cancelled.
    virtual std::optional<QString> AskText(QWidget *parent, const QString &title, const QString &prompt,
                                           const QString &preset) = 0;
    // A file to open or to save to; empty when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &folder, const QString &filter) = 0;
    virtual QString SaveFileName(QWidget *parent, const QString &folder, const QString &preset,
                                 const QString &filter) = 0;
    // Ends the program with this exit code.
    virtual void EndProgram(int code) = 0;
};

// The boxes in use: the real ones unless a test set others.
ShellDialogs &Dialogs();
void SetDialogs(ShellDialogs *dialogs);
