#pragma once
// The shell's boxes for tests: every box is recorded, questions and file choosers
// are answered from queues (No, Cancel and "cancelled" when a queue is empty), and
// the program's end is recorded instead of ending the test.
#include "windows/shell/ShellDialogs.h"

#include <QQueue>
#include <QStringList>

#include <optional>

class RecordingDialogs : public ShellDialogs {
public:
    RecordingDialogs() { SetDialogs(this); }
    ~RecordingDialogs() override { SetDialogs(nullptr); }

    QStringList messages;                        // "message: ...", "warning: ...", "ask: ...", "warn-ask: ..."
    QQueue<bool> answers;                        // AskYesNo / WarnYesNo / AskYesCancel
    QQueue<std::optional<QString>> passwords;    // AskPassword
    QQueue<QString> files;                       // OpenFileName / SaveFileName
    QQueue<std::optional<QString>> texts;        // AskText
    QList<int> ended;                            // EndProgram codes

    void Message(QWidget *, const QString &text) override { messages << QStringLiteral("message: ") + text; }
    void Warning(QWidget *, const QString &text) override { messages << QStringLiteral("warning: ") + text; }
    bool AskYesNo(QWidget *, const QString &text) override { return ask(text); }
    bool WarnYesNo(QWidget *, const QString &text) override { return ask(text, QStringLiteral("warn-ask: ")); }
    bool AskYesCancel(QWidget *, const QString &text) override { return ask(text); }
    std::optional<QString> AskPassword(QWidget *, const QString &, const QString &prompt) override
    {
        messages << QStringLiteral("password: ") + prompt;
        return passwords.isEmpty() ? std::nullopt : passwords.dequeue();
    }
    std::optional<QString> AskText(QWidget *, const QString &title, const QString &prompt,
                                   const QString &) override
    {
        messages << QStringLiteral("text: ") + title + QStringLiteral(" / ") + prompt;
        return texts.isEmpty() ? std::nullopt : texts.dequeue();
    }
    QString OpenFileName(QWidget *, const QString &, const QString &) override { return nextFile(); }
    QString SaveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return nextFile();
    }
    void EndProgram(int code) override { ended << code; }

private:
    bool ask(const QString &text, const QString &kind = QStringLiteral("ask: "))
    {
        messages << kind + text;
        return answers.isEmpty() ? false : answers.dequeue();
    }
    QString nextFile() { return files.isEmpty() ? QString() : files.dequeue(); }
};
