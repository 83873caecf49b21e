// Any mask, stored text and keys: the engine keeps one cell per mask position, and a
// value typed and accepted opens again valid, stores the same text and shows the same
// characters; a stored text, once opened, stores to a text that opens the same.
#include "FuzzCheck.h"
#include "platform/text/EditMask.h"
#include "platform/text/MaskedInput.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

using text::EditMask;
using text::MaskedInput;

namespace {

QString bare(QString s, QChar blank)
{
    s.remove(blank);
    s.remove(u' ');
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Mask, stored text and keys, separated by line feeds, as UTF-8.
    const QStringList parts = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    if (parts.size() < 3 || parts[0].size() > 64)
        return 0;
    text::LocaleSeparators seps;
    seps.time = u':';
    seps.date = u'/';
    const EditMask mask(parts[0], seps);

    const QString cells = mask.cellsFromStored(parts[1]);
    FUZZ_CHECK(cells.size() == mask.size());
    const QString stored = mask.storedText(cells);
    FUZZ_CHECK(mask.editText(cells).size() == mask.size());
    FUZZ_CHECK(mask.storedText(mask.cellsFromStored(stored)) == stored);

    MaskedInput typed{mask};
    int cursor = 0;
    for (const QChar c : parts[2]) {
        if (c == u'\x7f')
            cursor = typed.backspace(cursor);
        else if (const int next = typed.type(cursor, c); next >= 0)
            cursor = next;
        FUZZ_CHECK(cursor >= 0 && cursor <= mask.size() && typed.cells().size() == mask.size());
    }
    const QString value = typed.storedText();
    if (!typed.isValid() || value.isEmpty())
        return 0; // the editor does not store it
    const MaskedInput reopened{mask, value};
    FUZZ_CHECK(reopened.isValid());
    FUZZ_CHECK(reopened.storedText() == value);
    FUZZ_CHECK(bare(reopened.editText(), mask.blank()) == bare(typed.editText(), mask.blank()));
    return 0;
}
