#pragma once
// Builds the editor's pages from their data: one widget per node, named after it,
// bound to its data source and field, with the item lists of the caption data;
// the in-place editors hidden on the grids they serve. Texts are left to the
// caption routine, which runs next.
#include "windows/editor/EditorPages.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QTabWidget;
class QWidget;

namespace widgets {
class DataGrid;
class DataSource;
} // namespace widgets

class PageBuilder {
public:
    using SourceLookup = std::function<widgets::DataSource *(QStringView name)>;
    // Makes the widget of a node the builder has no class for (the live status frame).
    using CustomWidget = std::function<QWidget *(const editorpages::PageNode &node, QWidget *parent)>;

    PageBuilder(SourceLookup sources, CustomWidget custom);

    // Adds the 19 pages to the main page control.
    void Build(QTabWidget *main);

    QWidget *Widget(QStringView name) const { return m_byName.value(name.toString()); }
    const QList<widgets::DataGrid *> &Grids() const { return m_grids; }
    // The secret edits' reveal toggles, named after the edit with "_Reveal".
    static QString RevealName(QStringView edit);

private:
    QWidget *make(const editorpages::PageNode &node, QWidget *parent);
    void buildGrid(widgets::DataGrid *grid, const editorpages::PageNode &node);
    void buildInPlaceEditors();

    SourceLookup m_sources;
    CustomWidget m_custom;
    QHash<QString, QWidget *> m_byName;
    QList<widgets::DataGrid *> m_grids;
};
