#include "windows/shell/ShellDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdlib>

namespace {

const QString Caption = QStringLiteral("Ovr for (VL-SERIES)");

class QtDialogs : public ShellDialogs {
public:
    void Message(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, Caption, text);
    }
    void Warning(QWidget *parent, const QString &text) override { QMessageBox::warning(parent, Caption, text); }
    bool AskYesNo(QWidget *parent, const QString &text) override
    {
        return QMessageBox::question(parent, Caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    bool WarnYesNo(QWidget *parent, const QString &text) override
    {
        return QMessageBox::warning(parent, Caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    bool AskYesCancel(QWidget *parent, const QString &text) override
    {
        return QMessageBox::question(parent, Caption, text, QMessageBox::Yes | QMessageBox::Cancel,
                                     QMessageBox::Cancel)
            == QMessageBox::Yes;
    }
    std::optional<QString> AskPassword(QWidget *parent, const QString &title, const QString &prompt) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Password, QString(), &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
    std::optional<QString> AskText(QWidget *parent, const QString &title, const QString &prompt,
                                   const QString &preset) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
    QString OpenFileName(QWidget *parent, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
    }
    QString SaveFileName(QWidget *parent, const QString &folder, const QString &preset,
                         const QString &filter) override
    {
        const QString start = preset.isEmpty() ? folder : folder + QLatin1Char('/') + preset;
        return QFileDialog::getSaveFileName(parent, QString(), start, filter);
    }
    void EndProgram(int code) override
    {
        // At once: nothing more of the program runs, as after the last window closes.
        QCoreApplication::exit(code);
        std::exit(code);
    }
};

ShellDialogs *g_dialogs = nullptr;

} // namespace

ShellDialogs &Dialogs()
{
    static QtDialogs real;
    return g_dialogs ? *g_dialogs : real;
}

void SetDialogs(ShellDialogs *dialogs)
{
    // The object is not owned and must outlive its use; null brings the real boxes back.
    g_dialogs = dialogs;
}
