#pragma once
// Typing into a masked text: the cells of one value and the cursor rules of an
// over-typing edit. Cursor positions are mask positions, 0..size().

#include "platform/text/EditMask.h"

namespace text {

class MaskedInput {
public:
    explicit MaskedInput(EditMask mask = {}, QStringView stored = {});

    const EditMask &mask() const { return m_mask; }
    const QString &cells() const { return m_cells; }
    QString editText() const { return m_mask.editText(m_cells); }
    QString storedText() const { return m_mask.storedText(m_cells); }
    int firstInvalid() const { return m_mask.firstInvalid(m_cells); }
    bool isValid() const { return firstInvalid() < 0; }
    void setStored(QStringView stored);

    // The slot at or after `pos` (size() when none), and the one before `pos` (-1).
    int nextSlot(int pos) const;
    int prevSlot(int pos) const;

    // Types `c` at the cursor and returns the new cursor, or -1 when the character is
    // refused and nothing changed. A blank empties the slot. A character that is no
    // use in the slot but equals a literal further on moves the cursor past that
    // literal (typing "." in an address jumps to its next group).
    int type(int cursor, QChar c);
    // Types each character in turn; refused ones are skipped.
    int typeText(int cursor, QStringView text);
    // Empties the slot before the cursor; returns the new cursor.
    int backspace(int cursor);
    // Empties the slots in [from, to); returns `from`.
    int clear(int from, int to);
    void clearAll() { clear(0, m_mask.size()); }

private:
    EditMask m_mask;
    QString m_cells;
};

} // namespace text
