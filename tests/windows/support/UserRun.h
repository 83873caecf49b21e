#pragma once
// The program as one run of its process: started as main() starts it (the start
// picture, then the login dialog, answered by typing into it), driven through its
// windows, and ended by dropping everything a new process would not have.
#include "windows/support/EditorWindow.h"
#include "model/TDM.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TPW.h"
#include "windows/shell/TSplash.h"
#include "windows/shell/TTypeCentral.h"
#include "windows/shell/TremavoShell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

struct UserRun {
    // Generous: the picture stands 1.5 s and fades in 51 steps of the event loop.
    static constexpr int LoginCapMs = 60000;

    std::unique_ptr<TremavoShell> shell;
    std::unique_ptr<TAboutBox> about;

    UserRun() = default;
    UserRun(const UserRun &) = delete;
    UserRun &operator=(const UserRun &) = delete;
    ~UserRun() { end(); }

    // Up to the registry: the picture shows and fades, then the login dialog takes
    // the typed password (Enter in the box, or a click on OK). False, with the
    // reason logged, when any step is not as a user would see it.
    bool start(const QString &password, bool pressEnter)
    {
        return reachLogin() && typePassword(password, pressEnter) && loggedIn();
    }

    // Started as main() starts the program, up to the login dialog.
    bool reachLogin()
    {
        shell = std::make_unique<TremavoShell>();
        about = std::make_unique<TAboutBox>();
        shell->Start(*about);
        if (shell->AboutBox() != about.get() || !about->isVisible() || shell->PW())
            return fail("the start picture is not the first window");
        if (!QTest::qWaitFor([this] { return shell->PW() && shell->PW()->isVisible(); }, LoginCapMs))
            return fail("no login dialog after the start picture");
        if (about->isVisible())
            return fail("the start picture is still showing beside the login dialog");
        return true;
    }

    // After a password the dialog let through: the data module and the registry.
    bool loggedIn() const
    {
        // The dialog has gone; its deletion is queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (shell->PW() || WaitForm())
            return fail("the login dialog or the wait box outlived the login");
        if (!shell->DM() || !shell->Form_Anagrafica() || !shell->Form_Anagrafica()->isVisible())
            return fail("the registry is not showing after the login");
        return true;
    }

    // Types into the open login dialog and confirms; true when it let the user in.
    bool typePassword(const QString &password, bool pressEnter) const
    {
        TPW *pw = shell->PW();
        if (!pw)
            return fail("no login dialog");
        pw->Password->clear();
        QTest::keyClicks(pw->Password, password);
        if (pressEnter)
            QTest::keyClick(pw->Password, Qt::Key_Return);
        else
            QTest::mouseClick(pw->OKBtn, Qt::LeftButton);
        return shell->PW() != pw || fail("the login dialog refused the password");
    }

    // "Nuevo", the model chosen in the panel-model dialog, its OK.
    bool createInstallation(int model) const
    {
        TForm_Anagrafica *registry = shell->Form_Anagrafica();
        TTypeCentral *models = shell->TypeCentral();
        const int before = shell->DM()->CDSet_Tremavo->recordCount();
        QTest::mouseClick(registry->Button_Crea, Qt::LeftButton);
        if (!models->isVisible() || registry->isEnabled())
            return fail("Nuevo did not ask for the panel model");
        models->ComboBox1->setCurrentIndex(model);
        QTest::mouseClick(models->OKBtn, Qt::LeftButton);
        if (models->isVisible() || !registry->isEnabled())
            return fail("the panel-model dialog did not hand back to the registry");
        if (shell->DM()->CDSet_Tremavo->recordCount() != before + 1 || shell->DM()->GetSystemType() != model)
            return fail("no new installation of the chosen model");
        return true;
    }

    // The registry's OK: the current installation in the editor.
    bool openInstallation() const
    {
        QTest::mouseClick(shell->Form_Anagrafica()->Button_Ok, Qt::LeftButton);
        if (shell->Form_Anagrafica()->isVisible() || !shell->Form6()->isVisible() || !shell->Form6()->isEnabled())
            return fail("OK did not open the installation in the editor");
        return true;
    }

    // Everything a new process starts without.
    void end()
    {
        EndProgram(shell);
        about.reset();
    }

    static bool fail(const char *why)
    {
        qWarning("%s", why);
        return false;
    }
};
