#pragma once
// The partitions and groups pages: the owner grids' faces and the link grid titles
// that name the partition or group shown, the zone link grids' green and red bands,
// and the link selection: a click flips a row's selection and enables the add or
// remove command, and a click on another partition or group drops the selection made
// for the one before. Both pages share one owner of the selection.
#include "windows/editor/PageBehaviour.h"
#include "windows/editor/UserRules.h"

#include <QString>

namespace ds {
class DataSet;
} // namespace ds
namespace widgets {
class DrawCell;
} // namespace widgets

class LinkOwnerPages : public PageBehaviour {
public:
    LinkOwnerPages();
    void Attach(TForm6 &w) override;
    int Owner() const { return m_owner.owner; }
    // What a zone link shows over its own name: the name and words of the zone whose
    // record number is the link's _ID; empty when there is no such zone.
    static QString ZoneLinkText(ds::DataSet *zones, int linkId);

private:
    void paintOwners(widgets::DrawCell &cell, bool groups);
    void paintZoneLinks(widgets::DrawCell &cell);

    TForm6 *m_form = nullptr;
    users::LinkOwner m_owner;
};
