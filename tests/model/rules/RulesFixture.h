#pragma once
// A data module with new installations, the locale fixed and the message boxes
// recorded instead of shown.
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "support/InstallationRows.h"
#include "support/NewInstallation.h"

#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

class RecordingWindows : public TDMWindows {
public:
    QStringList messages;
    QStringList warnings;
    void ShowMessage(const QString &text) override { messages << text; }
    void ShowWarning(const QString &text) override { warnings << text; }
    void CreateForm_Anagrafica() override {}
    void CreateComSet() override {}
    void CreateForm1() override {}
    void CreateSendingDlg() override {}
    void CreateTypeCentral() override {}
    void CreateForm6() override {}
    void SetForm6Visible(bool) override {}
    void ShowForm_Anagrafica() override {}
    void ShowDatabasePath(const QString &) override {}
};

struct RulesFixture {
    QTemporaryDir dir;
    RecordingWindows windows;
    // The flags a connection core would hand the data module.
    TransferFlags flags;
    std::unique_ptr<TDM> dm;

    explicit RulesFixture(int model = 3)
    {
        SetProgramFolder(dir.path());
        SetSeparatorLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        dm = std::make_unique<TDM>();
        dm->Windows = &windows;
        dm->Transfer = &flags;
        testsupport::newInstallation(*dm, model);
    }
    ~RulesFixture()
    {
        SetProgramFolder(QString());
        SetSeparatorLocale(std::nullopt);
    }
    TDM &operator*() { return *dm; }
    TDM *operator->() { return dm.get(); }
};

// Rows of every table of the current installation, nested rows summed, by table name.
inline std::map<QString, int> rowsOfCurrentInstallation(TDM &dm)
{
    std::map<QString, int> out;
    testsupport::countNestedRows(dm, out);
    return out;
}

using testsupport::intAt;
using testsupport::setAt;
using testsupport::textAt;
