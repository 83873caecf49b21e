#pragma once
// How a data-packet read or write fails: the code of its result.
#include "platform/Result.h"

namespace ds {

// What a read or a write that failed ran into.
enum class PacketError {
    None,
    FileError,   // cannot open, read, write or replace the file
    NotAPacket,  // neither form's signature
    BadVersion,  // a version above 3
    Damaged,     // lengths, counts or offsets past the data or past a sane bound, bad values
    Unsupported, // a field type this program cannot carry, or a value it cannot write
    ChangeLog,   // the file holds pending changes
    BadXml,      // not well-formed, or not a data packet's XML
    Mismatch,    // not the structure of the table it is loaded into
};

using PacketResult = platform::Result<void, PacketError>;

} // namespace ds
