// Pictures of the shell's windows as a user sees them, written to the build's test
// output (screens/): the start picture, the login, the registry with three
// installations and the connection window for each kind of choice.
#include "windows/RecordingDialogs.h"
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

namespace {

QString screensDir()
{
    // An unset or empty variable falls back to the system's temporary folder, so the pictures have
    // a place outside a build too.
    const QByteArray build = qgetenv("TREMAVO_BUILD_DIR");
    const QString dir = (build.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(build))
                        + QStringLiteral("/test-output/screens");
    // The result of mkpath is not looked at: a folder that could not be made shows up as the
    // failed save in snap.
    QDir().mkpath(dir);
    return dir;
}

// Saves the window's picture; a picture of one flat colour means nothing was drawn.
void snap(QWidget &w, const QString &name)
{
    w.show();
    // Lets the pending layout and paint events of the newly shown window run before its picture is
    // taken.
    QCoreApplication::processEvents();
    const QImage image = w.grab().toImage();
    QVERIFY(!image.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    // On a failure the macro returns from snap only: the test is marked failed, but the caller
    // goes on to its next picture.
    QVERIFY2(colours.size() > 3, qPrintable(name));
    QVERIFY(image.save(screensDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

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
            // DM, Form_Anagrafica and ComSetForm are used only after this start has succeeded.
            QVERIFY(shell.StartDataModule());
            const QStringList names{"Calle Mayor 12", "Farmacia Soler", "Nave industrial 3"};
            for (int i = 0; i < 3; ++i) {
                // The arguments come out as 1, 4 and 7. The edit below relies on the added record
                // being the current one.
                DM->AddDataSet(i * 3 + 1);
                DM->CDSet_Tremavo->edit();
                DM->CDSet_Tremavo_NomeCliente->setAsString(names[i]);
                DM->CDSet_Tremavo->post();
            }
            Form_Anagrafica->FormCreate();
            snap(*Form_Anagrafica, QStringLiteral("registry-three-installations"));
            // Set before EnumComPort so that the list holds two fixed names, whatever ports the
            // machine has; the second one is chosen below.
            TComSetForm::PortLister = [] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}; };
            ComSetForm->EnumComPort();
            const QStringList choices{"", "/dev/ttyUSB0", "ADMINISTRACIÓN REMOTA"};
            const QStringList files{"connection-empty", "connection-serial", "connection-relay"};
            for (int i = 0; i < 3; ++i) {
                ComSetForm->ComboBox1->setCurrentText(choices[i]);
                snap(*ComSetForm, files[i]);
            }
            // The lister is static and outlives the shell, so it is emptied here to keep the fixed
            // ports out of later tests.
            TComSetForm::PortLister = {};
        }
        SetProgramFolder(QString());
    }
};

TREMAVO_TEST(TstScreens)
#include "tst_screens.moc"
