#pragma once
// Shared by the data-packet tests: the worked example, generated tables of every field
// type, and a value-by-value comparison of two row sets.
#include "platform/dataset/DataPacket.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace fixtures {

// Hex digits with any blanks and line breaks between them.
QByteArray hex(const char *text);

// ID integer; Items nested (Name 8-bit text 10); one row, ID 1, children "abc" and "x".
std::shared_ptr<const ds::TableDef> exampleDef();
std::unique_ptr<ds::Store> exampleRows();
extern const char *const kExampleHex;

// Three levels, every field type this program declares, nulls and empty texts, parents
// with no, one and several children. rows: top rows; fanout: most children per parent.
std::shared_ptr<const ds::TableDef> ourTypesDef();
void fillOurTypes(ds::Store &s, int rows, int fanout, unsigned seed);

// Every other scalar type the format carries, nested two deep.
std::shared_ptr<const ds::TableDef> allTypesDef();
void fillAllTypes(ds::Store &s, int rows, unsigned seed);

// Empty when equal; else where they first differ.
QString differences(const ds::Store &a, const ds::Store &b);

} // namespace fixtures
