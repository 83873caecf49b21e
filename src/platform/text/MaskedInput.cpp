/*
 * Keeps one cell per mask position and edits the cells in place, so typing and deleting never
 * shift the rest of the text. The mask decides what a slot takes and how a character is converted;
 * this class decides where the cursor goes. Each edit returns the new cursor, which the caller
 * must keep and pass to the next call, as none is stored here.
 */
#include "platform/text/MaskedInput.h"

namespace text {

MaskedInput::MaskedInput(EditMask mask, QStringView stored)
    : m_mask(std::move(mask))
{
    setStored(stored);
}

void MaskedInput::setStored(QStringView stored)
{
    m_cells = m_mask.cellsFromStored(stored);
}

int MaskedInput::nextSlot(int pos) const
{
    int i = std::max(pos, 0);
    while (i < m_mask.size() && !m_mask.isSlot(i))
        ++i;
    return i;
}

int MaskedInput::prevSlot(int pos) const
{
    int i = std::min(pos, m_mask.size()) - 1;
    while (i >= 0 && !m_mask.isSlot(i))
        --i;
    return i;
}

int MaskedInput::type(int cursor, QChar c)
{
    const int slot = nextSlot(cursor);
    if (slot < m_mask.size()) {
        // Tested before accepts, so a space also empties an optional any-character slot; only a
        // required one stores it.
        if (c == u' ' && !m_mask.takesSpace(slot)) {
            m_cells[slot] = QChar(EditMask::kEmpty);
            return nextSlot(slot + 1);
        }
        const QChar k = m_mask.convert(slot, c);
        if (m_mask.accepts(slot, k)) {
            m_cells[slot] = k;
            return nextSlot(slot + 1);
        }
    }
    // At the start of a run the cursor has already passed the literal before it.
    if (slot > 0 && slot < m_mask.size() && !m_mask.isSlot(slot - 1) && m_mask.at(slot - 1).literal == c
        && m_cells[slot] == QChar(EditMask::kEmpty))
        return slot;
    // Starts at the cursor, not the slot, so a literal right under the cursor counts. With
    // "999.999" and the cursor at 1, "." matches position 3 and gives 4; the slots passed over
    // keep their contents.
    for (int i = std::max(cursor, 0); i < m_mask.size(); ++i) {
        if (!m_mask.isSlot(i) && m_mask.at(i).literal == c)
            return nextSlot(i + 1);
    }
    return -1;
}

int MaskedInput::typeText(int cursor, QStringView text)
{
    for (const QChar c : text) {
        const int next = type(cursor, c);
        if (next >= 0)
            cursor = next;
    }
    return cursor;
}

int MaskedInput::backspace(int cursor)
{
    // Literals are stepped over: in "99/99" with the cursor at 3, slot 1 is emptied and becomes
    // the cursor.
    const int slot = prevSlot(cursor);
    if (slot < 0)
        return cursor;
    m_cells[slot] = QChar(EditMask::kEmpty);
    return slot;
}

int MaskedInput::clear(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, m_mask.size());
    for (int i = from; i < to; ++i) {
        if (m_mask.isSlot(i))
            m_cells[i] = QChar(EditMask::kEmpty);
    }
    return from;
}

} // namespace text
