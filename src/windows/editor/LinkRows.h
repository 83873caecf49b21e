#pragma once
// The link tables of the partitions, groups and outputs pages (a partition's
// zones, a group's partitions, an output's zones and users): rows are added from
// the rows chosen in a source grid and removed from the rows chosen in the links
// grid. No widget: the window passes the grids' chosen rows.
#include "platform/dataset/DataSet.h"

#include <vector>

namespace linkrows {

// Appends a link (_ID and _Nome of the source row) for each chosen source row that is
// not linked yet; a bookmark that is no longer valid is passed over. The links added.
int AddLinks(ds::DataSet &source, const std::vector<ds::Bookmark> &chosen, ds::DataSet &links);

// Deletes each chosen link whose bookmark is still valid. The links deleted.
int RemoveLinks(ds::DataSet &links, const std::vector<ds::Bookmark> &chosen);

} // namespace linkrows
