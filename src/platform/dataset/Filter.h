#pragma once
// A parsed filter text. The language: comparisons = <> != < <= > >= between fields and
// constants (numbers, quoted texts and dates, null, true, false), "is [not] null",
// "[not] like" with % (any run) and _ (any one character), optionally followed by
// escape 'c' (c before a character makes it match itself), not, and, or (and binds
// tighter), parentheses. Field names are found without regard to case; a name may be
// written in [brackets]. Texts compare case-sensitively.
#include "Cell.h"

#include <memory>

namespace ds {

class Filter {
public:
    // Throws Error with the position of the fault for a text that does not parse.
    static std::shared_ptr<const Filter> parse(const TableDef &def, const QString &text);
    bool matches(const Store &s, RowId r) const;

    struct Node;
    ~Filter();

private:
    Filter() = default;
    std::unique_ptr<Node> m_root;
};

// True when text matches a pattern with % and _ wildcards (case-sensitive); with an
// escape character, the character after it is taken literally.
bool likeMatch(QStringView text, QStringView pattern, QChar escape = QChar());

} // namespace ds
