// Pictures of every page of the editor on a new model-3 installation, each nested
// page too, written to the build's test output (test-output/screens/editor-*.png).
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Visits each page by index and takes a picture, then steps through the nested tabs found there.
// File names are built from the page index padded to two digits, then the nested widget's object
// name and tab index, so page 4 gives "editor-04". Nothing is compared here: the pictures are the
// result.
class TstEditorScreens : public QObject {
    Q_OBJECT
private slots:
    void everyPageOfAModel3Installation()
    {
        {
            EditorWindow p(3, EditorWindow::OpenedFromRegistry);
            TForm6 &e = p.editor();
            e.resize(1280, 800);
            for (int page = 0; page < e.PageControl->count(); ++page) {
                e.PageControl->setCurrentIndex(page);
                const QString base = QStringLiteral("editor-%1").arg(page, 2, 10, QLatin1Char('0'));
                screensnap::snap(e, base);
                // The nested pages directly on this page.
                for (QTabWidget *tabs : e.PageControl->widget(page)->findChildren<QTabWidget *>()) {
                    // findChildren also reaches deeper tab widgets, so one lying in a hidden part
                    // of the page is passed over; its pictures would show nothing new.
                    if (tabs->parentWidget() == nullptr || !tabs->isVisibleTo(e.PageControl->widget(page)))
                        continue;
                    // Tab 0 is already in the page's base picture, so counting starts at 1.
                    for (int t = 1; t < tabs->count(); ++t) {
                        if (!tabs->isTabVisible(t))
                            continue;
                        tabs->setCurrentIndex(t);
                        screensnap::snap(e, base + QStringLiteral("-%1-%2").arg(tabs->objectName()).arg(t));
                    }
                    tabs->setCurrentIndex(0);
                }
            }
        }
    }
};

TREMAVO_TEST(TstEditorScreens)
#include "tst_editorscreens.moc"
