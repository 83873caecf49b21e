#pragma once
// The sections the full write and the full read still lack a body for, as
// runs ("2-49 51"); empty when both can run whole.
#include "codec/SectionTable.h"
#include "transfer/TransferLists.h"

#include <QString>
#include <QStringList>

#include <set>

namespace testsupport {

inline QString MissingFullTransferSections()
{
    std::set<int> missing;
    for (const auto &[command, rw] : {std::pair{TabWriteAll, true}, std::pair{TabReadAll, false}}) {
        const auto list = CommandListFor(command, false);
        for (std::uint8_t c : *list)
            if (c >= codec::FirstTableSection && c <= codec::LastSection && !codec::HasSectionBody(c, rw))
                missing.insert(c);
    }
    QStringList runs;
    for (auto it = missing.begin(); it != missing.end();) {
        const int first = *it;
        int last = first;
        while (++it != missing.end() && *it == last + 1)
            ++last;
        runs << (first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    return runs.join(u' ');
}

} // namespace testsupport
