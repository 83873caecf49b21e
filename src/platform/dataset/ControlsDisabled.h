#pragma once
// Display updates of one or several cursors off for a scope:
//
//   ds::ControlsDisabled quiet{&zones, &devices};  // disableControls on each
//   quiet.add(list);                               // one more, disabled at once
//   ...                                            // enableControls on each, last first,
//                                                  // when quiet goes out of scope
//
// Controls nest as a counter, so a guard inside another's scope is harmless; the views
// hear one reset at the end if they missed anything.
#include "DataSet.h"

#include <initializer_list>
#include <vector>

namespace ds {

class ControlsDisabled {
public:
    ControlsDisabled() = default;
    explicit ControlsDisabled(DataSet &table) { add(table); }
    explicit ControlsDisabled(std::initializer_list<DataSet *> tables)
    {
        m_tables.reserve(tables.size());
        for (DataSet *t : tables)
            add(*t);
    }
    ~ControlsDisabled()
    {
        for (auto it = m_tables.rbegin(); it != m_tables.rend(); ++it)
            (*it)->enableControls();
    }
    ControlsDisabled(const ControlsDisabled &) = delete;
    ControlsDisabled &operator=(const ControlsDisabled &) = delete;

    void add(DataSet &table)
    {
        m_tables.push_back(&table); // first, so a failed push leaves nothing disabled
        table.disableControls();
    }

private:
    std::vector<DataSet *> m_tables;
};

} // namespace ds
