/*
 * Turns chosen bookmarks into link rows or deletes them, counting only the rows really changed.
 */
#include "windows/editor/LinkRows.h"

namespace linkrows {

namespace {

bool linked(ds::DataSet &links, const QVariant &id)
{
    // A clone, so the links grid does not move while we look.
    std::unique_ptr<ds::DataSet> look = links.clone();
    for (look->first(); !look->eof(); look->next()) {
        if (look->field(u"_ID").value() == id)
            return true;
    }
    return false;
}

} // namespace

int AddLinks(ds::DataSet &source, const std::vector<ds::Bookmark> &chosen, ds::DataSet &links)
{
    int added = 0;
    for (const ds::Bookmark &b : chosen) {
        if (!source.bookmarkValid(b))
            continue;
        // The source's cursor moves along and stays on the last valid chosen row.
        source.gotoBookmark(b);
        const QVariant id = source.field(u"_ID").value();
        // Looked up anew for each row, so links posted earlier in this loop count too: one _ID
        // chosen twice is added once.
        if (linked(links, id))
            continue;
        links.append();
        links.field(u"_ID").setValue(id);
        links.field(u"_Nome").setAsString(source.field(u"_Nome").asString());
        links.post();
        ++added;
    }
    return added;
}

int RemoveLinks(ds::DataSet &links, const std::vector<ds::Bookmark> &chosen)
{
    int removed = 0;
    for (const ds::Bookmark &b : chosen) {
        // Tested just before use, after the earlier removals, rather than once for all bookmarks
        // beforehand.
        if (!links.bookmarkValid(b))
            continue;
        links.gotoBookmark(b);
        links.remove();
        ++removed;
    }
    return removed;
}

} // namespace linkrows
