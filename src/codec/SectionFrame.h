#pragma once
// The frame every section 2..62 runs in: its tables in browse mode, their
// record numbers noted and restored and their controls disabled around the
// body; one exchange; the read and write results mapped; any error inside the
// body turned into DATACORRUPT.
#include "codec/SectionCall.h"
#include "codec/SectionTable.h"

namespace codec {

// Sends call.block (write) or call.request (read) through the exchange and
// runs the body; the result of the call.
TError RunSection(SectionCall &call, const SectionDef &def, const SectionBody &body);

// What an exchange result becomes for a section 2..62 (both directions).
TError SectionExchangeResult(TError exchange);

} // namespace codec
