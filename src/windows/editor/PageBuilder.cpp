#include "windows/editor/PageBuilder.h"

#include "model/Captions.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeEdit>

#include <map>

using namespace editorpages;

namespace {

QString nameOf(const PageNode &n)
{
    return n.name.toString();
}

QString textOf(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

bool isLargeKind(NodeKind k)
{
    return k == NodeKind::Grid || k == NodeKind::Splitter || k == NodeKind::PageControl
        || k == NodeKind::StatusFrame;
}

// A node that should take the room it is given: a grid, splitter, page control or
// status frame, or a container holding one.
bool isLarge(const PageNode *n)
{
    if (isLargeKind(n->kind))
        return true;
    // The scan walks on from n by pointer, so n must be an element of the PageNodes array and not
    // a copy. Its descendants follow it directly, up to the first node that is no deeper.
    const std::span<const PageNode> nodes = PageNodes();
    for (const PageNode *k = n + 1; k < nodes.data() + nodes.size() && k->depth > n->depth; ++k) {
        if (isLargeKind(k->kind))
            return true;
    }
    return false;
}

bool isContainer(NodeKind k)
{
    return k == NodeKind::Sheet || k == NodeKind::PageControl || k == NodeKind::Group || k == NodeKind::Panel
        || k == NodeKind::Splitter;
}

// The children of node i: the indices of the nodes one level deeper up to the next
// node at its own level or above.
QList<int> childrenOf(std::span<const PageNode> nodes, int i)
{
    QList<int> out;
    const int depth = nodes[std::size_t(i)].depth;
    // With depths 0, 1, 2, 1, 0 and i at 0, the result is 1 and 3: the node of depth 2 is passed
    // over and the last one ends the scan.
    for (std::size_t j = std::size_t(i) + 1; j < nodes.size() && nodes[j].depth > depth; ++j) {
        if (nodes[j].depth == depth + 1)
            out.append(int(j));
    }
    return out;
}

// Width of a column before the grid is fitted to its title and rows.
int designWidth(const QString &field, int index)
{
    if (index == 0 && field == QLatin1String("_ID"))
        return 36;
    return 40;
}

void setOnOffCaption(QCheckBox *box)
{
    const bool on = box->isChecked();
    box->setText(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QFont f = box->font();
    f.setBold(on);
    box->setFont(f);
}

// Lays out a container's children: large children stacked and stretched; otherwise a
// grid of cells filled row by row, a label sharing its cell with the control after it.
void layOut(QWidget *container, const PageNode &node, const QList<QWidget *> &kids,
            const QList<const PageNode *> &kidNodes)
{
    if (node.kind == NodeKind::Splitter || node.kind == NodeKind::PageControl)
        return;
    bool anyLarge = false;
    int groups = 0;
    int checks = 0;
    for (const PageNode *k : kidNodes) {
        anyLarge = anyLarge || isLarge(k);
        groups += k->kind == NodeKind::Group ? 1 : 0;
        checks += k->kind == NodeKind::CheckBox ? 1 : 0;
    }
    if (node.has(NodeFlag::Horizontal) || node.has(NodeFlag::Vertical) || anyLarge) {
        QBoxLayout *box = node.has(NodeFlag::Horizontal) ? static_cast<QBoxLayout *>(new QHBoxLayout(container))
                                                         : new QVBoxLayout(container);
        box->setContentsMargins(4, 4, 4, 4);
        for (int i = 0; i < kids.size(); ++i)
            box->addWidget(kids[i], isLarge(kidNodes[i]) ? 1 : 0);
        if (!anyLarge)
            box->addStretch(1);
        return;
    }
    int columns = 1;
    if (node.kind == NodeKind::Sheet || (node.kind == NodeKind::Panel && groups > 1))
        columns = 3;
    else if (groups >= 5)
        columns = 3;
    else if (groups >= 3)
        columns = 2;
    else if (checks >= 6 && checks == kids.size())
        columns = 4;
    // A long single column is split in two, filled top to bottom, so that it keeps
    // within the page's height.
    int cells = 0;
    for (int i = 0; i < kids.size(); ++i) {
        ++cells;
        if (kidNodes[i]->kind == NodeKind::Label && i + 1 < kids.size() && !isContainer(kidNodes[i + 1]->kind)
            && kidNodes[i + 1]->kind != NodeKind::Label)
            ++i;
    }
    constexpr int LongestColumn = 8;
    const bool split = columns == 1 && cells > LongestColumn;
    const int rowsPerColumn = split ? (cells + 1) / 2 : 0;
    if (split)
        columns = 2;
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(6, 6, 6, 6);
    int cell = 0;
    for (int i = 0; i < kids.size(); ++i) {
        QWidget *w = kids[i];
        const bool pair = kidNodes[i]->kind == NodeKind::Label && i + 1 < kids.size()
                          && !isContainer(kidNodes[i + 1]->kind) && kidNodes[i + 1]->kind != NodeKind::Label;
        if (pair) {
            auto *holder = new QWidget(container);
            auto *row = new QHBoxLayout(holder);
            row->setContentsMargins(0, 0, 0, 0);
            w->setParent(holder);
            kids[i + 1]->setParent(holder);
            row->addWidget(w);
            row->addWidget(kids[i + 1]);
            row->addStretch(1);
            w = holder;
            ++i;
        }
        if (split)
            grid->addWidget(w, cell % rowsPerColumn, cell / rowsPerColumn, Qt::AlignTop | Qt::AlignLeft);
        else
            grid->addWidget(w, cell / columns, cell % columns, Qt::AlignTop | Qt::AlignLeft);
        ++cell;
    }
    grid->setRowStretch(split ? rowsPerColumn : cell / columns + 1, 1);
    grid->setColumnStretch(columns, 1);
}

} // namespace

PageBuilder::PageBuilder(SourceLookup sources, CustomWidget custom)
    : m_sources(std::move(sources)), m_custom(std::move(custom))
{
}

QString PageBuilder::RevealName(QStringView edit)
{
    return edit.toString() + QStringLiteral("_Reveal");
}

void PageBuilder::Build(QTabWidget *main)
{
    const std::span<const PageNode> nodes = PageNodes();
    // Built depth first: a node's widget is made inside its parent's.
    std::function<QWidget *(int, QWidget *)> build = [&](int i, QWidget *parent) -> QWidget * {
        const PageNode &node = nodes[std::size_t(i)];
        QWidget *w = make(node, parent);
        QList<QWidget *> kids;
        QList<const PageNode *> kidNodes;
        for (int c : childrenOf(nodes, i)) {
            const PageNode &kid = nodes[std::size_t(c)];
            QWidget *k = build(c, w);
            if (node.kind == NodeKind::PageControl) {
                static_cast<QTabWidget *>(w)->addTab(k, nameOf(kid));
            } else if (node.kind == NodeKind::Splitter) {
                // The grids take the room the page gives; the rest keeps what it needs.
                auto *splitter = static_cast<QSplitter *>(w);
                splitter->addWidget(k);
                splitter->setStretchFactor(splitter->count() - 1, isLarge(&kid) ? 1 : 0);
            } else {
                kids.append(k);
                kidNodes.append(&kid);
            }
        }
        if (isContainer(node.kind))
            layOut(w, node, kids, kidNodes);
        return w;
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].depth == 0)
            main->addTab(build(int(i), main), nameOf(nodes[i]));
    }
    buildInPlaceEditors();
}

QWidget *PageBuilder::make(const PageNode &node, QWidget *parent)
{
    const QString name = nameOf(node);
    widgets::DataSource *source = node.dataSource ? m_sources(node.dataSource) : nullptr;
    const QString field = textOf(node.field);
    const QStringList items = [&] {
        const PickList *list = EditorItemList(name);
        return list ? list->Items() : QStringList();
    }();
    QWidget *w = nullptr;
    switch (node.kind) {
    case NodeKind::Sheet:
    case NodeKind::Panel:
        w = new QWidget(parent);
        break;
    case NodeKind::PageControl:
        w = new QTabWidget(parent);
        break;
    case NodeKind::Group:
        w = new QGroupBox(parent);
        break;
    case NodeKind::Splitter: {
        auto *s = new QSplitter(node.has(NodeFlag::Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
        s->setChildrenCollapsible(false);
        s->setHandleWidth(10);
        w = s;
        break;
    }
    case NodeKind::Grid: {
        auto *g = new widgets::DataGrid(parent);
        g->setObjectName(name);
        buildGrid(g, node);
        m_grids.append(g);
        w = g;
        break;
    }
    case NodeKind::Edit: {
        auto *e = new widgets::DbEdit(name, source, field, parent);
        if (node.has(NodeFlag::Secret)) {
            e->setHiddenInput(true);
            // The edit and its reveal toggle side by side, as one cell.
            auto *holder = new QWidget(parent);
            auto *row = new QHBoxLayout(holder);
            row->setContentsMargins(0, 0, 0, 0);
            e->setParent(holder);
            auto *reveal = new QCheckBox(QStringLiteral("Mostrar"), holder);
            reveal->setObjectName(RevealName(name));
            QObject::connect(reveal, &QCheckBox::toggled, e, &widgets::DbEdit::setRevealed);
            row->addWidget(e, 1);
            row->addWidget(reveal);
            m_byName.insert(reveal->objectName(), reveal);
            if (node.has(NodeFlag::Disabled))
                reveal->setEnabled(false);
            m_byName.insert(name, e);
            e->setEnabled(!node.has(NodeFlag::Disabled));
            holder->setVisible(!node.has(NodeFlag::Hidden));
            return holder;
        }
        w = e;
        break;
    }
    case NodeKind::ComboBox:
        w = new widgets::DbComboBox(name, source, field, items, parent);
        break;
    case NodeKind::LookupComboBox: {
        auto *l = new widgets::DbLookupComboBox(parent);
        l->setDataSource(source);
        l->setDataField(field);
        w = l;
        break;
    }
    case NodeKind::CheckBox: {
        auto *c = new widgets::DbCheckBox(name, source, field, QString(), parent);
        if (node.has(NodeFlag::OnOff))
            QObject::connect(c, &QCheckBox::toggled, c, [c] { setOnOffCaption(c); });
        w = c;
        break;
    }
    case NodeKind::RadioGroup:
        w = new widgets::DbRadioGroup(name, source, field, QString(), items, parent);
        // Short items side by side, where a tall group would not fit the panel.
        if (auto *box = qobject_cast<QBoxLayout *>(w->layout()); box && node.has(NodeFlag::Horizontal)) {
            box->setDirection(QBoxLayout::LeftToRight);
            box->setContentsMargins(6, 2, 6, 2);
        }
        break;
    case NodeKind::Label:
        w = new QLabel(parent);
        break;
    case NodeKind::PlainCheckBox:
        w = new QCheckBox(parent);
        break;
    case NodeKind::PlainEdit:
        w = new QLineEdit(parent);
        break;
    case NodeKind::PlainComboBox: {
        auto *c = new QComboBox(parent);
        c->addItems(items);
        w = c;
        break;
    }
    case NodeKind::DatePicker:
        w = new QDateEdit(parent);
        static_cast<QDateEdit *>(w)->setCalendarPopup(true);
        break;
    case NodeKind::TimePicker:
        w = new QTimeEdit(parent);
        static_cast<QTimeEdit *>(w)->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        break;
    case NodeKind::StatusFrame:
        w = m_custom ? m_custom(node, parent) : new QWidget(parent);
        break;
    }
    if (!name.isEmpty()) {
        w->setObjectName(name);
        m_byName.insert(name, w);
    }
    if (node.has(NodeFlag::Hidden))
        w->setVisible(false);
    if (node.has(NodeFlag::Disabled))
        w->setEnabled(false);
    return w;
}

void PageBuilder::buildGrid(widgets::DataGrid *grid, const PageNode &node)
{
    // Columns, their fields and the grid's table come from the caption data.
    const QString name = grid->objectName();
    std::map<int, widgets::GridColumn> columns;
    QString source;
    const auto take = [&](const CaptionEntry &e) {
        if (e.kind != CaptionKind::ColumnTitle || e.objectName != name)
            return;
        widgets::GridColumn c(e.field, e.text, designWidth(e.field, e.index));
        columns[e.index] = c;
        if (source.isEmpty())
            source = e.dataSource;
    };
    forEachCaption(take);
    forEachDesignText(take);
    if (columns.empty() && node.dataSource) {
        // A grid the caption data leaves untitled shows its rows' numbers and names.
        source = QString::fromUtf16(node.dataSource);
        columns[0] = widgets::GridColumn(QStringLiteral("_ID"), QStringLiteral("N°"), 36);
        columns[1] = widgets::GridColumn(QStringLiteral("_Nome"), QString(), 120);
    }
    grid->setOptions(widgets::DataGrid::Titles | widgets::DataGrid::Indicator | widgets::DataGrid::ColumnLines
                     | widgets::DataGrid::RowLines | widgets::DataGrid::Editing | widgets::DataGrid::ColumnResize
                     | widgets::DataGrid::AlwaysShowSelection | widgets::DataGrid::Tabs);
    // The timer grid's exclusion columns are 4 pixels wide.
    grid->horizontalHeader()->setMinimumSectionSize(4);
    widgets::DataSource *ds = source.isEmpty() ? nullptr : m_sources(source);
    if (ds)
        grid->setDataSource(ds);
    QList<widgets::GridColumn> list;
    for (auto &[index, column] : columns)
        list.append(column);
    grid->setColumns(list);
}

void PageBuilder::buildInPlaceEditors()
{
    for (const InPlaceEditor &e : InPlaceEditors()) {
        auto *grid = qobject_cast<widgets::DataGrid *>(m_byName.value(e.grid.toString()));
        if (!grid)
            continue;
        const QString name = e.name.toString();
        widgets::DataSource *source = m_sources(e.dataSource);
        const QString field = e.fields.empty() ? QString() : textOf(e.fields.front());
        QWidget *w = nullptr;
        if (e.kind == NodeKind::LookupComboBox) {
            auto *l = new widgets::DbLookupComboBox(grid->viewport());
            l->setObjectName(name);
            l->setDataSource(source);
            l->setDataField(field);
            w = l;
        } else {
            const PickList *list = EditorItemList(name);
            w = new widgets::DbComboBox(name, source, field, list ? list->Items() : QStringList(), grid->viewport());
        }
        w->hide();
        m_byName.insert(name, w);
    }
}
