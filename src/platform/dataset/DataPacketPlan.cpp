/*
 * Turns the field descriptors of a packet level into a coding plan for its rows, tied to the
 * columns of a table definition. makePlan runs fieldShape on each descriptor, finds the column it
 * belongs to and calls itself for nested tables, so the result is a tree of plans owned from the
 * top. A disagreement between file and table leaves as a thrown Failure, so a caller gets a whole
 * plan or none.
 */
#include "DataPacketPlan.h"

namespace ds::packet {

void fail(PacketError code, const QString &message)
{
    throw Failure{code, message};
}

namespace {

QString tableLabel(const TableDef &def)
{
    return def.name.isEmpty() ? QStringLiteral("the top table") : QStringLiteral("table %1").arg(def.name);
}

// The types whose size must agree when a file is matched by name; for the others a difference
// between fd.size and shape.defSize is ignored.
bool sizeMatters(FieldType t)
{
    switch (t) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Bcd:
    case FieldType::Bytes:
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<LevelPlan> makePlan(const PacketLevel &level, const TableDef &def, bool byName)
{
    auto plan = std::make_unique<LevelPlan>();
    plan->table = def.name;
    const int n = int(level.fields.size());
    // Four fields share one flag byte, rounded up: 4 fields take 1 byte, 5 take (5 + 3) / 4 = 2.
    plan->flagBytes = (n + 3) / 4;
    // -1 marks a column that no file field has claimed yet; the loop finds duplicates by it and
    // the last pass finds columns left over.
    plan->fileIndexOfColumn.assign(size_t(def.fieldCount()), -1);
    // By position the counts must agree first, since column i is then taken for field i without a
    // lookup. By name the duplicate and leftover checks cover a wrong count.
    if (!byName && n != def.fieldCount())
        fail(PacketError::Mismatch, QStringLiteral("%1 has %2 fields, its metadata %3")
                                         .arg(tableLabel(def)).arg(def.fieldCount()).arg(n));
    for (int i = 0; i < n; ++i) {
        const PacketField &pf = level.fields[size_t(i)];
        const ShapeResult found = fieldShape(pf);
        if (!found)
            throw found.error();
        const FieldShape &shape = *found;
        FieldPlan fp;
        fp.kind = shape.kind;
        fp.size = shape.size;
        fp.width = shape.width;
        fp.name = pf.name;
        const int col = byName ? def.indexOf(pf.name) : i;
        if (col < 0)
            fail(PacketError::Mismatch, QStringLiteral("the file has a field %1 that %2 does not have")
                                             .arg(pf.name, tableLabel(def)));
        if (plan->fileIndexOfColumn[size_t(col)] >= 0)
            fail(PacketError::Mismatch, QStringLiteral("the file has the field %1 of %2 twice")
                                             .arg(pf.name, tableLabel(def)));
        const FieldDef &fd = def.field(col);
        if (byName) {
            if (fd.type != shape.type)
                fail(PacketError::Mismatch, QStringLiteral("field %1 of %2 is %3 in the file, %4 in the table")
                                                 .arg(fd.name, tableLabel(def), fieldTypeName(shape.type),
                                                      fieldTypeName(fd.type)));
            if (sizeMatters(fd.type) && fd.size != shape.defSize)
                fail(PacketError::Mismatch, QStringLiteral("field %1 of %2 has size %3 in the file, %4 in the table")
                                                 .arg(fd.name, tableLabel(def))
                                                 .arg(shape.defSize)
                                                 .arg(fd.size));
        }
        fp.column = col;
        fp.defSize = (fd.type == FieldType::String || fd.type == FieldType::WideString) ? fd.size : 0;
        if (shape.kind == ValueKind::Nested) {
            if (!fd.child)
                fail(PacketError::Mismatch, QStringLiteral("field %1 of %2 has no nested table").arg(fd.name, tableLabel(def)));
            plan->children.push_back(makePlan(*pf.child, *fd.child, byName));
            // The child plan is held by unique_ptr, so this pointer stays good when children grows
            // and moves its elements.
            fp.child = plan->children.back().get();
        }
        plan->fileIndexOfColumn[size_t(col)] = i;
        plan->fields.push_back(std::move(fp));
    }
    for (int c = 0; c < def.fieldCount(); ++c)
        if (plan->fileIndexOfColumn[size_t(c)] < 0)
            fail(PacketError::Mismatch, QStringLiteral("%1 in the file has no field %2")
                                             .arg(tableLabel(def), def.field(c).name));
    return plan;
}

void checkNoChangeLog(const PacketLevel &level)
{
    // A CHANGE_LOG parameter with no elements passes; only a count above 0 is refused, here or in
    // a nested level.
    if (const PacketParam *p = level.param("CHANGE_LOG"); p && p->arrayCount() > 0)
        fail(PacketError::ChangeLog,
             QStringLiteral("the file holds a change log (pending changes); it must be saved with the change log off"));
    for (const PacketField &f : level.fields)
        if (f.child)
            checkNoChangeLog(*f.child);
}

} // namespace ds::packet
