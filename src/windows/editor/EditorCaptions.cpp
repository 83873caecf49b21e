#include "windows/editor/EditorCaptions.h"

#include "model/Captions.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The page control that shows this widget as one of its tabs, with the tab's index.
std::pair<QTabWidget *, int> tabOf(QWidget *w)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is the stack and
    // its grandparent the tab widget. A widget without a parent falls through to the null result.
    auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return {nullptr, -1};
    return {tabs, tabs->indexOf(w)};
}

// Menus, group boxes, buttons and labels are widgets too, so the tab page case has to come last. A
// group box that is itself a tab page thus gets its own title set, not the tab's.
bool setCaption(QObject *o, const QString &text)
{
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setText(text);
        return true;
    }
    if (auto *m = qobject_cast<QMenu *>(o)) {
        m->setTitle(text);
        return true;
    }
    if (auto *g = qobject_cast<QGroupBox *>(o)) {
        g->setTitle(text);
        return true;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        b->setText(text);
        return true;
    }
    if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(text);
        return true;
    }
    if (auto *w = qobject_cast<QWidget *>(o)) {
        const auto [tabs, index] = tabOf(w);
        if (tabs) {
            tabs->setTabText(index, text);
            return true;
        }
    }
    return false;
}

// False means the object's type does not fit the kind or the index is out of range; applyAll then
// reports the name as missing.
bool apply(QObject *o, const CaptionEntry &e)
{
    switch (e.kind) {
    case CaptionKind::Caption:
        return setCaption(o, e.text);
    case CaptionKind::Hint:
        if (auto *a = qobject_cast<QAction *>(o)) {
            a->setToolTip(e.text);
            return true;
        }
        return false;
    case CaptionKind::Text:
        if (auto *l = qobject_cast<QLineEdit *>(o)) {
            l->setText(e.text);
            return true;
        }
        return false;
    case CaptionKind::TabText:
        if (auto *t = qobject_cast<QTabWidget *>(o); t && e.index >= 0 && e.index < t->count()) {
            t->setTabText(e.index, e.text);
            return true;
        }
        return false;
    case CaptionKind::ColumnTitle:
    case CaptionKind::ColumnWidth:
        if (auto *g = qobject_cast<widgets::DataGrid *>(o); g && e.index >= 0 && e.index < g->columnCount()) {
            // The column is copied, changed in one member and written back, so its other settings
            // survive.
            widgets::GridColumn c = g->gridColumn(e.index);
            if (e.kind == CaptionKind::ColumnTitle)
                c.title = e.text;
            else
                c.width = e.value;
            g->setGridColumn(e.index, c);
            return true;
        }
        return false;
    case CaptionKind::Items:
        if (auto *c = qobject_cast<widgets::DbComboBox *>(o)) {
            c->setItems(e.items);
            return true;
        }
        if (auto *r = qobject_cast<widgets::DbRadioGroup *>(o)) {
            r->setItems(e.items);
            return true;
        }
        if (auto *c = qobject_cast<QComboBox *>(o)) {
            // addItems appends, so without the clear a second run would double the list.
            c->clear();
            c->addItems(e.items);
            return true;
        }
        return false;
    case CaptionKind::ItemIndex:
        if (auto *r = qobject_cast<widgets::DbRadioGroup *>(o)) {
            // A value the group has no button for leaves the selection alone and still counts as
            // applied.
            if (QRadioButton *b = r->button(e.value))
                b->setChecked(true);
            return true;
        }
        return false;
    case CaptionKind::SelectFieldValue:
        if (auto *c = qobject_cast<widgets::DbComboBox *>(o)) {
            c->reload();
            return true;
        }
        return false;
    }
    return false;
}

} // namespace

namespace {

QStringList applyAll(QWidget *window, void (*walk)(const CaptionVisitor &))
{
    QHash<QString, QObject *> byName;
    // findChildren leaves out the window itself, so it goes in by hand. Being first, it wins over
    // a child of the same name, and among children the first one found wins.
    byName.insert(window->objectName(), window);
    for (QObject *o : window->findChildren<QObject *>()) {
        if (!o->objectName().isEmpty() && !byName.contains(o->objectName()))
            byName.insert(o->objectName(), o);
    }
    QStringList missing;
    walk([&](const CaptionEntry &e) {
        QObject *o = byName.value(e.objectName);
        if (!o || !apply(o, e))
            missing.append(e.objectName);
    });
    // One object can fail for several entries, but its name is reported once.
    missing.removeDuplicates();
    return missing;
}

} // namespace

QStringList ApplyDesignTexts(QWidget *window)
{
    return applyAll(window, &forEachDesignText);
}

QStringList ApplySpanishCaptions(QWidget *window)
{
    return applyAll(window, &forEachCaption);
}
