#pragma once
// The change rules hang on the fields the schema marks (FieldSpec::rule), through one
// table of mark and handler in TDM_Rules.cpp. These two calls let the data module refuse
// to start, and a test see, a mark without a handler or a handler without a mark.
#include "model/Schema.h"

#include <QStringList>

#include <span>
#include <vector>

namespace model {

// The marks the handler table serves, in its order.
std::vector<FieldRule> handledFieldRules();

// One line for each field whose mark is not in `handled`, each rule of `handled` that no
// field carries, and each rule `handled` lists twice; empty when they match.
QStringList fieldRuleMismatches(std::span<const TableSpec> tables, std::span<const FieldRule> handled);

} // namespace model
