// The editor window on the real data module: its pages and their order, the
// caption data on every named object, the command enabling per page, the test
// commands, the setup command and the exit sequence.
#include "windows/RecordingDialogs.h"
#include "support/TestRegistry.h"
#include "model/Captions.h"
#include "model/Lang.h"
#include "model/SharedState.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "transfer/TComSet.h"
#include "transfer/TransferLists.h"
#include "windows/editor/EditorCommands.h"
#include "windows/editor/PageBuilder.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/TPannello115.h"
#include "windows/link/TComSetForm.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// A started program in a folder of its own with one installation of `model`, opened.
struct Program {
    QTemporaryDir dir;
    RecordingDialogs boxes;
    std::unique_ptr<TremavoShell> shell;
    explicit Program(int model = 3)
    {
        SetProgramFolder(dir.path());
        shell = std::make_unique<TremavoShell>();
        if (!shell->StartDataModule())
            qFatal("the data module did not start");
        if (model > 0) {
            DM->AddDataSet(model);
            DM->SelectSystem(model);
        }
    }
    ~Program()
    {
        shell.reset();
        SetProgramFolder(QString());
        TransferBusy = false;
        PanelConnected = false;
    }
    TForm6 &editor() { return *Form6; }
};

QStringList tabTexts(const QTabWidget *t)
{
    QStringList out;
    for (int i = 0; i < t->count(); ++i)
        out << t->tabText(i);
    return out;
}

} // namespace

class TstForm6 : public QObject {
    Q_OBJECT
private slots:
    void pagesInTheirOrder()
    {
        Program p;
        TForm6 &e = p.editor();
        QCOMPARE(e.PageControl->count(), 19);
        const QStringList sheets{"TabSheet4",  "TabSheet1",  "TabSheet2",  "TabSheet5",  "TabSheet3",
                                 "TabSheet6",  "TabSheet7",  "TabSheet9",  "TabSheet10", "TabSheet11",
                                 "TabSheet12", "TabSheet13", "TabSheet14", "TabSheet8",  "TabSheet22",
                                 "TabSheet31", "TabSheet27", "TabSheet28", "TabSheet43"};
        for (int i = 0; i < 19; ++i)
            QCOMPARE(e.PageControl->widget(i)->objectName(), sheets[i]);
        const QStringList texts{"USUARIOS",   "ZONAS",         "SALIDAS",
                                "PERIFERICOS", "TELEFONOS",    "OTROS PARAMETROS",
                                "PARTICIONES", "GRUPOS",       "INALAMBRICO",
                                "EVENTOS DEL SISTEMA", "CONTACT ID", "TEMPORIZADORES",
                                "BLOQUEO DEL ARMADO", "TEST",  "PSTN",
                                "EVENTOS",    "CONFIGURACION DE RED", "EDICION DE TEXTO",
                                "VECTORES DE PRIORIDAD"};
        QCOMPARE(tabTexts(e.PageControl), texts);
        for (int i = 0; i < 19; ++i)
            QCOMPARE(e.PageControl->isTabVisible(i), i != 14);
        QVERIFY(!e.Control<QTabWidget>(u"PageControl_FPT")->isTabVisible(1));
        QVERIFY(e.Pannello1151);
        QCOMPARE(e.Pannello1151->parentWidget()->objectName(), QStringLiteral("TabSheet8"));
        QCOMPARE(e.PageControl->currentIndex(), 0);
        QVERIFY(e.TabHighlighted(e.PageControl, 0));
    }
};

TREMAVO_TEST(TstForm6)
#include "tst_form6.moc"
