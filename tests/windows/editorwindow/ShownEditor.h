#pragma once
// The shared program with its installation opened from the registry and its editor
// window shown and active, and the grids brought to the front by name.
#include "windows/editorwindow/EditorProgram.h"
#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

struct ShownEditor : EditorProgram {
    explicit ShownEditor(int model = 3, QSize size = {}) : EditorProgram(model, OpenedFromRegistry)
    {
        if (size.isValid())
            shell->Form6()->resize(size);
        shell->Form6()->show();
        shell->Form6()->activateWindow();
        if (!QTest::qWaitForWindowActive(shell->Form6()))
            qFatal("the editor window did not become active");
    }
    TForm6 &e() { return *shell->Form6(); }
    // Shows the page (and nested page) holding a grid.
    widgets::DataGrid *grid(QStringView name)
    {
        auto *g = e().Control<widgets::DataGrid>(name);
        for (QWidget *w = g; w; w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(w) >= 0)
                    tabs->setCurrentWidget(w);
        QApplication::processEvents();
        return g;
    }
};
