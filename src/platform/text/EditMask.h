#pragma once
// The edit masks that fields carry: "mask;save;blank".
//
// Mask characters: 9 optional digit, 0 required digit, a optional letter or digit,
// A required letter or digit, l optional letter, L required letter, c optional
// character, C required character (a space included, but only before a later
// character: the text may end before the last C), # optional digit or sign;
// > upper-cases what follows, < lower-cases it, <> ends either; ! puts the empty
// positions of a run at its start in the stored text (a run with a C slot is stored
// as it stands, since only its place tells a blank from a space); \ takes the next
// character as a literal; : and / are the locale's time and date separators;
// anything else is a literal.
// The second part "0" drops the literals from the stored text (anything else keeps
// them); the third part's first character is shown for an empty position ("_" when
// absent).
//
// Three texts meet here. The stored text is what the field holds. The cells are one
// character per mask position, literals included, U+0000 for an empty position; the
// edit text is the cells with the blank character in the empty positions.

#include "platform/text/LocaleSeparators.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace text {

class EditMask {
public:
    enum class Kind { Literal, Digit, DigitOrSign, LetterOrDigit, Letter, Any };
    enum class Case { AsTyped, Upper, Lower };
    struct Position {
        Kind kind = Kind::Literal;
        bool required = false;
        Case letterCase = Case::AsTyped;
        QChar literal;
    };

    static constexpr char16_t kEmpty = 0;

    EditMask() = default;
    explicit EditMask(QStringView mask, LocaleSeparators separators = LocaleSeparators::current());

    bool isEmpty() const { return m_positions.empty(); }
    const QString &source() const { return m_source; }
    int size() const { return int(m_positions.size()); }
    const Position &at(int pos) const { return m_positions[size_t(pos)]; }
    bool isSlot(int pos) const { return at(pos).kind != Kind::Literal; }
    // A required any-character slot (C) holds a space as a character: names and words
    // have blanks inside them, and end before their last place.
    bool takesSpace(int pos) const { return at(pos).kind == Kind::Any && at(pos).required; }
    bool savesLiterals() const { return m_saveLiterals; }
    bool leadingBlanks() const { return m_leadingBlanks; }
    QChar blank() const { return m_blank; }

    // The character as it would be kept in slot `pos` (case applied), and whether
    // the slot takes it.
    QChar convert(int pos, QChar c) const;
    bool accepts(int pos, QChar c) const;

    QString cellsFromStored(QStringView stored) const;
    QString editText(QStringView cells) const;
    QString storedText(QStringView cells) const;
    // The first position that keeps the cells from being stored: a required slot left
    // empty (but for C slots after the last character), or a character the slot does
    // not take. -1 when they may be stored; cells with every slot empty may always be
    // stored (the field becomes empty).
    int firstInvalid(QStringView cells) const;

    // The text a grid cell or a label shows for a stored value.
    QString format(QStringView stored) const { return editText(cellsFromStored(stored)); }

private:
    QString placeStored(QStringView stored) const;
    bool runTakesSpace(const std::vector<int> &runSlots) const;
    // A space in a C slot is a character only before a later one: the text may end
    // before its last C, and blanks at its end are no part of it.
    void dropTrailingSpaces(QString &cells) const;
    // Puts a run's share of a stored text into its slots.
    void fillRun(QString &cells, const std::vector<int> &runSlots, QStringView chunk) const;
    // Whether a slot after `pos` holds a character.
    bool filledAfter(QStringView cells, int pos) const;
    // A run's share without the blanks storedText pads it with, at most the run's length.
    QStringView runCharacters(QStringView chunk, qsizetype runLength) const;
    // Where closed-up characters go in a run so that it is valid; -1 when nowhere.
    qsizetype placeRun(const std::vector<int> &runSlots, QStringView chars) const;

    QString m_source;
    std::vector<Position> m_positions;
    bool m_saveLiterals = true;
    bool m_leadingBlanks = false;
    QChar m_blank = u'_';
};

} // namespace text
