// The windows at the size they are designed for: the editor's client area of
// 1092 x 675 on every page (each nested page, each 868 MHz option panel) of an
// installation of every model, the registry at 669 x 513 with an installation of
// each model, and the connection window for each kind of link. Every text shown
// must fit its space (FitCheck); the misfits are listed. Pictures of every page at
// that size, for models 3 and 7, go to the test output (screens/designed/).
#include "model/ControlNames.h"
#include "windows/designedsize/FitCheck.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include <QHeaderView>
#include <QScrollBar>
#include "transfer/TComSet.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/WirelessPage.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

void settle()
{
    // The pages refit their grids once their layout has run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString designedDir()
{
    const QString dir = screensnap::screensDir() + QStringLiteral("/designed");
    QDir().mkpath(dir);
    return dir;
}

// The misfits, one line each in the log, and the test fails on any.
bool noMisfits(const QStringList &misfits)
{
    for (const QString &m : misfits)
        qInfo("%s", qPrintable(m));
    return misfits.isEmpty();
}

QString fileName(QString s)
{
    for (QChar &c : s)
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'_';
    return s;
}

// The tab widgets directly on a page (not those inside a nested page control).
QList<QTabWidget *> nestedTabs(QWidget *page)
{
    QList<QTabWidget *> out;
    for (QTabWidget *t : page->findChildren<QTabWidget *>()) {
        bool direct = true;
        for (QWidget *p = t->parentWidget(); p && p != page; p = p->parentWidget())
            if (qobject_cast<QTabWidget *>(p))
                direct = false;
        if (direct)
            out << t;
    }
    return out;
}

// Every visible tab of the page control in turn, and the nested ones on each.
void walkTabs(QTabWidget *tabs, const QString &context, const std::function<void(const QString &)> &atEach)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        settle();
        const QString here = context + QLatin1Char('/') + tabs->tabText(i);
        atEach(here);
        for (QTabWidget *nested : nestedTabs(tabs->widget(i)))
            if (nested->isVisibleTo(tabs->widget(i))) {
                walkTabs(nested, here, atEach);
                nested->setCurrentIndex(0);
                settle();
            }
    }
    tabs->setCurrentIndex(0);
}

// Grids whose columns, each at the least width its title and texts need, are wider
// than the page gives them at this size, titles upright or on two lines where that
// helps: they scroll sideways, each cell whole.
const QStringList ScrollingGrids{
    // Zone functions: fourteen columns of choices (1360 to 1480 px at their least)
    // beside the board's picture, more than the page's whole width.
    ctl::ZoneFunctionsGrid.toString(),
    // System events: eight call columns, each showing "No configurdo" in bold, and
    // the event names need 1110 px; the page has 1018.
    ctl::SystemEventsGrid.toString(),
};

} // namespace

class TstDesignedSize : public QObject {
    Q_OBJECT
private slots:
    void editorPagesFitTheirTexts_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::addRow("model %d", m) << m;
    }

    void editorPagesFitTheirTexts()
    {
        QFETCH(int, model);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.editor();
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.resize(e.DesignedSize());
        settle();
        fitcheck::Checker check(e);
        // The main page control's eighteen titles need about 1500 pixels in one row,
        // more than any window this size has: they alone scroll, each title whole.
        check.scrollingTabs << ctl::MainPages.toString();
        check.scrollingGrids << ScrollingGrids;
        const QString name = QStringLiteral("model %1").arg(model);
        if (e.size() != e.DesignedSize())
            check.misfits << QStringLiteral("%1: the window is %2 x %3, not %4 x %5")
                                 .arg(name).arg(e.width()).arg(e.height())
                                 .arg(e.DesignedSize().width()).arg(e.DesignedSize().height());
        const bool pictures = model == 3 || model == 7;
        int shot = 0;
        const auto atEach = [&](const QString &here) {
            // No page makes the window grow past its size.
            if (e.size() != e.DesignedSize())
                check.misfits << QStringLiteral("%1: the window is %2 x %3").arg(here).arg(e.width()).arg(e.height());
            check.checkWindow(here);
            if (pictures) {
                const QString file = QStringLiteral("%1/model%2-%3-%4.png")
                                         .arg(designedDir()).arg(model).arg(++shot, 2, 10, QLatin1Char('0'))
                                         .arg(fileName(here.section(QLatin1Char('/'), 1)));
                QVERIFY(e.grab().save(file));
            }
            // The 868 MHz device types' option panels, each in front in turn.
            if (here.endsWith(QLatin1String("/MHz Zirel")) && e.Wireless()) {
                for (int type = 1; type <= 11; ++type) {
                    e.Wireless()->ShowOptionPanel(type);
                    settle();
                    check.checkWindow(here + QStringLiteral(" type %1").arg(type));
                    if (pictures)
                        QVERIFY(e.grab().save(QStringLiteral("%1/model%2-%3-%4-type%5.png")
                                                  .arg(designedDir()).arg(model).arg(shot, 2, 10, QLatin1Char('0'))
                                                  .arg(fileName(here.section(QLatin1Char('/'), 1))).arg(type)));
                }
                e.Wireless()->ShowOptionPanel(0);
            }
        };
        walkTabs(e.PageControl, name, atEach);
        if (pictures)
            qInfo("pictures of every page: %s", qPrintable(designedDir()));
        QVERIFY2(noMisfits(check.misfits), qPrintable(QStringLiteral("%1 texts do not fit").arg(check.misfits.size())));
    }

    void registryFitsItsTexts()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        RecordingDialogs boxes;
        {
            TremavoShell shell;
            QVERIFY(shell.StartDataModule());
            for (int m = 1; m <= 7; ++m) {
                QVERIFY(shell.DM()->AddDataSet(m).ok());
                shell.DM()->CDSet_Tremavo->edit();
                shell.DM()->CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Instalación %1").arg(m));
                shell.DM()->CDSet_Tremavo->post();
            }
            TForm_Anagrafica &r = *shell.Form_Anagrafica();
            r.FormCreate();
            r.show();
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            r.resize(TForm_Anagrafica::DesignedSize);
            settle();
            fitcheck::Checker check(r);
            if (r.size() != TForm_Anagrafica::DesignedSize)
                check.misfits << QStringLiteral("registry: the window is %1 x %2").arg(r.width()).arg(r.height());
            check.checkWindow(QStringLiteral("registry"));
            QVERIFY(r.grab().save(designedDir() + QStringLiteral("/registry.png")));

            TComSetForm::PortLister = [] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}; };
            shell.ComSetForm()->EnumComPort();
            const QStringList choices{"", "/dev/ttyUSB0", "ADMINISTRACIÓN REMOTA"};
            const QStringList files{"connection-empty", "connection-serial", "connection-relay"};
            for (int i = 0; i < choices.size(); ++i) {
                shell.ComSetForm()->ComboBox1->setCurrentText(choices[i]);
                shell.ComSetForm()->show();
                QVERIFY(QTest::qWaitForWindowExposed(shell.ComSetForm()));
                settle();
                fitcheck::Checker link(*shell.ComSetForm());
                link.checkWindow(files[i]);
                check.misfits << link.misfits;
                QVERIFY(shell.ComSetForm()->grab().save(designedDir() + QLatin1Char('/') + files[i] + QStringLiteral(".png")));
            }
            shell.ComSetForm()->hide();
            TComSetForm::PortLister = {};
            r.hide();
            QVERIFY2(noMisfits(check.misfits), qPrintable(QStringLiteral("%1 texts do not fit").arg(check.misfits.size())));
        }
        SetProgramFolder(QString());
    }
};

TREMAVO_TEST(TstDesignedSize)
#include "tst_designedsize.moc"
