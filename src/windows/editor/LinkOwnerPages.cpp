#include "windows/editor/LinkOwnerPages.h"

#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/TForm6.h"

#include <QAction>

namespace {

int currentId(widgets::DataGrid *g)
{
    ds::DataSet *t = g ? g->dataSet() : nullptr;
    if (!t || !t->isActive() || t->isEmpty())
        return 0;
    return t->fieldByName(u"_ID").asInteger();
}

bool usable(widgets::DataGrid *g)
{
    ds::DataSet *t = g ? g->dataSet() : nullptr;
    return t && t->isActive() && t->state() != ds::State::Opening && !t->isEmpty();
}

} // namespace

LinkOwnerPages::LinkOwnerPages() : PageBehaviour(6) {}

void LinkOwnerPages::Attach(TForm6 &w)
{
    struct Page {
        const char16_t *owners, *source, *links;
        bool groups;
    };
    for (const Page &p : {Page{u"DBGrid4", u"DBGrid5", u"DBGrid7", false}, Page{u"DBGrid25", u"DBGrid22", u"DBGrid21", true}}) {
        auto *owners = w.Control<widgets::DataGrid>(p.owners);
        auto *source = w.Control<widgets::DataGrid>(p.source);
        auto *links = w.Control<widgets::DataGrid>(p.links);
        if (!owners || !source || !links)
            continue;
        TForm6 *form = &w;
        const bool groups = p.groups;
        QObject::connect(owners, &widgets::DataGrid::cellClicked, owners, [this, form, owners, source, links, groups] {
            if (!usable(owners))
                return;
            const int id = currentId(owners);
            if (groups) {
                if (m_owner.GroupClicked(id)) {
                    links->clearRowSelection();
                    form->Action3->setEnabled(false);
                }
            } else if (m_owner.PartitionClicked(id)) {
                source->clearRowSelection();
                links->clearRowSelection();
                form->Action2->setEnabled(false);
                form->Action3->setEnabled(false);
            }
        });
        QObject::connect(source, &widgets::DataGrid::cellClicked, source, [form, source] {
            if (!usable(source))
                return;
            source->selectCurrentRow(!source->isCurrentRowSelected());
            form->Action2->setEnabled(source->selectedRowCount() > 0);
        });
        QObject::connect(links, &widgets::DataGrid::cellClicked, links, [this, form, owners, links] {
            if (!usable(links))
                return;
            links->selectCurrentRow(!links->isCurrentRowSelected());
            form->Action3->setEnabled(m_owner.LinkClicked(currentId(owners), links->selectedRowCount()));
        });
    }
}
