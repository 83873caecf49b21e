// Pictures of the shell's windows as a user sees them, written to the build's test
// output (screens/): the start picture, the login, the registry with three
// installations and the connection window for each kind of choice.
#include "windows/support/RecordingDialogs.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "transfer/TComSet.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TPW.h"
#include "windows/shell/TremavoShell.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using screensnap::snap;

class TstScreens : public QObject {
    Q_OBJECT
private slots:
    void shellWindows()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        RecordingDialogs boxes;
        {
            TAboutBox about;
            snap(about, QStringLiteral("start-picture"));
            TPW pw;
            snap(pw, QStringLiteral("login"));
        }
        {
            TremavoShell shell;
            QVERIFY(shell.StartDataModule());
            const QStringList names{"Calle Mayor 12", "Farmacia Soler", "Nave industrial 3"};
            for (int i = 0; i < 3; ++i) {
                QVERIFY(shell.DM()->AddDataSet(i * 3 + 1).ok());
                shell.DM()->CDSet_Tremavo->edit();
                shell.DM()->CDSet_Tremavo_NomeCliente->setAsString(names[i]);
                shell.DM()->CDSet_Tremavo->post();
            }
            shell.Form_Anagrafica()->FormCreate();
            snap(*shell.Form_Anagrafica(), QStringLiteral("registry-three-installations"));
            TComSetForm::PortLister = [] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}; };
            shell.ComSetForm()->EnumComPort();
            const QStringList choices{"", "/dev/ttyUSB0", "ADMINISTRACIÓN REMOTA"};
            const QStringList files{"connection-empty", "connection-serial", "connection-relay"};
            for (int i = 0; i < 3; ++i) {
                shell.ComSetForm()->ComboBox1->setCurrentText(choices[i]);
                snap(*shell.ComSetForm(), files[i]);
            }
            TComSetForm::PortLister = {};
        }
        SetProgramFolder(QString());
    }
};

TREMAVO_TEST(TstScreens)
#include "tst_screens.moc"
