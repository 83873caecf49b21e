#pragma once
// The program as one run of its process: started as main() starts it (the start
// picture, then the login dialog, answered by typing into it), driven through its
// windows, and ended by dropping everything a new process would not have.
#include "model/TDM.h"
#include "transfer/TComSet.h"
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
        if (AboutBox != about.get() || !about->isVisible() || PW)
            return fail("the start picture is not the first window");
        if (!QTest::qWaitFor([] { return PW && PW->isVisible(); }, LoginCapMs))
            return fail("no login dialog after the start picture");
        if (about->isVisible())
            return fail("the start picture is still showing beside the login dialog");
        return true;
    }

    // After a password the dialog let through: the data module and the registry.
    static bool loggedIn()
    {
        // The dialog has gone; its deletion is queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (PW || WaitForm)
            return fail("the login dialog or the wait box outlived the login");
        if (!DM || !Form_Anagrafica || !Form_Anagrafica->isVisible())
            return fail("the registry is not showing after the login");
        return true;
    }

    // Types into the open login dialog and confirms; true when it let the user in.
    static bool typePassword(const QString &password, bool pressEnter)
    {
        TPW *pw = PW;
        if (!pw)
            return fail("no login dialog");
        pw->Password->clear();
        QTest::keyClicks(pw->Password, password);
        if (pressEnter)
            QTest::keyClick(pw->Password, Qt::Key_Return);
        else
            QTest::mouseClick(pw->OKBtn, Qt::LeftButton);
        return PW != pw || fail("the login dialog refused the password");
    }

    // "Nuevo", the model chosen in the panel-model dialog, its OK.
    static bool createInstallation(int model)
    {
        const int before = DM->CDSet_Tremavo->recordCount();
        QTest::mouseClick(Form_Anagrafica->Button_Crea, Qt::LeftButton);
        if (!TypeCentral->isVisible() || Form_Anagrafica->isEnabled())
            return fail("Nuevo did not ask for the panel model");
        TypeCentral->ComboBox1->setCurrentIndex(model);
        QTest::mouseClick(TypeCentral->OKBtn, Qt::LeftButton);
        if (TypeCentral->isVisible() || !Form_Anagrafica->isEnabled())
            return fail("the panel-model dialog did not hand back to the registry");
        if (DM->CDSet_Tremavo->recordCount() != before + 1 || DM->GetSystemType() != model)
            return fail("no new installation of the chosen model");
        return true;
    }

    // The registry's OK: the current installation in the editor.
    static bool openInstallation()
    {
        QTest::mouseClick(Form_Anagrafica->Button_Ok, Qt::LeftButton);
        if (Form_Anagrafica->isVisible() || !Form6->isVisible() || !Form6->isEnabled())
            return fail("OK did not open the installation in the editor");
        return true;
    }

    // Everything a new process starts without.
    void end()
    {
        if (ComSet)
            ComSet->Timer1.stop();
        shell.reset();
        about.reset();
        AboutBox = nullptr;
    }

    static bool fail(const char *why)
    {
        qWarning("%s", why);
        return false;
    }
};
