#include "platform/text/EditMask.h"

namespace text {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Index of the first unescaped ';' at or after `from`, or -1.
qsizetype findSeparator(QStringView s, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] == u'\\') {
            ++i;
            continue;
        }
        if (s[i] == u';')
            return i;
    }
    return -1;
}

} // namespace

EditMask::EditMask(QStringView mask, LocaleSeparators separators)
    : m_source(mask.toString())
{
    const qsizetype first = findSeparator(mask, 0);
    const QStringView body = first < 0 ? mask : mask.left(first);
    if (first >= 0) {
        const QStringView rest = mask.mid(first + 1);
        const qsizetype second = rest.indexOf(u';');
        const QStringView save = second < 0 ? rest : rest.left(second);
        m_saveLiterals = save != u"0";
        if (second >= 0 && second + 1 < rest.size())
            m_blank = rest[second + 1];
    }

    Case letterCase = Case::AsTyped;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        Position p;
        p.letterCase = letterCase;
        switch (c.unicode()) {
        case u'!':
            m_leadingBlanks = true;
            continue;
        case u'>':
            letterCase = Case::Upper;
            continue;
        case u'<':
            if (i + 1 < body.size() && body[i + 1] == u'>') {
                letterCase = Case::AsTyped;
                ++i;
            } else {
                letterCase = Case::Lower;
            }
            continue;
        case u'\\':
            if (i + 1 >= body.size())
                continue;
            p.literal = body[++i];
            break;
        case u'9': p.kind = Kind::Digit; break;
        case u'0': p.kind = Kind::Digit; p.required = true; break;
        case u'#': p.kind = Kind::DigitOrSign; break;
        case u'a': p.kind = Kind::LetterOrDigit; break;
        case u'A': p.kind = Kind::LetterOrDigit; p.required = true; break;
        case u'l': p.kind = Kind::Letter; break;
        case u'L': p.kind = Kind::Letter; p.required = true; break;
        case u'c': p.kind = Kind::Any; break;
        case u'C': p.kind = Kind::Any; p.required = true; break;
        case u':': p.literal = separators.time; break;
        case u'/': p.literal = separators.date; break;
        default: p.literal = c; break;
        }
        m_positions.push_back(p);
    }
}

QChar EditMask::convert(int pos, QChar c) const
{
    switch (at(pos).letterCase) {
    case Case::Upper: return c.toUpper();
    case Case::Lower: return c.toLower();
    case Case::AsTyped: break;
    }
    return c;
}

bool EditMask::accepts(int pos, QChar c) const
{
    const Position &p = at(pos);
    switch (p.kind) {
    case Kind::Literal: return c == p.literal;
    case Kind::Digit: return isAsciiDigit(c);
    case Kind::DigitOrSign: return isAsciiDigit(c) || c == u'+' || c == u'-';
    case Kind::LetterOrDigit: return isAsciiDigit(c) || c.isLetter();
    case Kind::Letter: return c.isLetter();
    case Kind::Any: return c.isPrint() && c != u' ';
    }
    return false;
}

QString EditMask::cellsFromStored(QStringView stored) const
{
    const int n = size();
    QString cells(n, QChar(kEmpty));
    for (int i = 0; i < n; ++i) {
        if (!isSlot(i))
            cells[i] = at(i).literal;
    }
    auto put = [&](int pos, QChar c) {
        if (c != u' ' && c != QChar(kEmpty))
            cells[pos] = c;
    };
    // Places `chunk` into the runSlots [from, to), aligned as the ! flag says.
    auto fill = [&](const std::vector<int> &runSlots, QStringView chunk) {
        const qsizetype k = std::min<qsizetype>(chunk.size(), qsizetype(runSlots.size()));
        const qsizetype offset = m_leadingBlanks ? qsizetype(runSlots.size()) - k : 0;
        for (qsizetype j = 0; j < k; ++j)
            put(runSlots[size_t(offset + j)], chunk[j]);
    };
    if (stored.isEmpty())
        return cells;

    if (!m_saveLiterals) {
        std::vector<int> runSlots;
        for (int i = 0; i < n; ++i) {
            if (isSlot(i))
                runSlots.push_back(i);
        }
        fill(runSlots, stored);
        return cells;
    }

    bool exact = stored.size() == n;
    for (int i = 0; exact && i < n; ++i)
        exact = isSlot(i) || stored[i] == at(i).literal;
    if (exact) {
        for (int i = 0; i < n; ++i) {
            if (isSlot(i))
                put(i, stored[i]);
        }
        return cells;
    }

    // A text that does not line up with the mask (typed elsewhere, or written by the
    // panel without its literals): match it run by run, each run of runSlots taking what
    // stands before the literal that follows it.
    qsizetype p = 0;
    int i = 0;
    while (i < n) {
        if (!isSlot(i)) {
            if (p < stored.size() && stored[p] == at(i).literal)
                ++p;
            ++i;
            continue;
        }
        std::vector<int> runSlots;
        while (i < n && isSlot(i))
            runSlots.push_back(i++);
        qsizetype end = stored.size();
        if (i < n) {
            const qsizetype q = stored.indexOf(at(i).literal, p);
            if (q >= 0)
                end = q;
        }
        const qsizetype take = std::min<qsizetype>(end - p, qsizetype(runSlots.size()));
        fill(runSlots, stored.mid(p, take));
        p = i < n && end < stored.size() ? end : p + take;
    }
    return cells;
}

QString EditMask::editText(QStringView cells) const
{
    QString out = cells.toString();
    for (QChar &c : out) {
        if (c == QChar(kEmpty))
            c = m_blank;
    }
    return out;
}

QString EditMask::storedText(QStringView cells) const
{
    const int n = size();
    bool any = false;
    for (int i = 0; i < n && i < cells.size(); ++i)
        any = any || (isSlot(i) && cells[i] != QChar(kEmpty));
    if (!any)
        return {};

    QString out;
    out.reserve(n);
    int i = 0;
    while (i < n) {
        if (!isSlot(i)) {
            if (m_saveLiterals)
                out.append(at(i).literal);
            ++i;
            continue;
        }
        // Within a run the filled characters close up; the empty ones go to the run's
        // start with !, to its end without.
        QString run;
        int len = 0;
        for (; i < n && isSlot(i); ++i, ++len) {
            const QChar c = i < cells.size() ? cells[i] : QChar(kEmpty);
            if (c != QChar(kEmpty))
                run.append(c);
        }
        const QString pad(len - run.size(), u' ');
        out.append(m_leadingBlanks ? pad + run : run + pad);
    }
    if (!m_leadingBlanks) {
        while (out.endsWith(u' '))
            out.chop(1);
    }
    return out;
}

int EditMask::firstInvalid(QStringView cells) const
{
    const int n = size();
    bool any = false;
    for (int i = 0; i < n && i < cells.size(); ++i)
        any = any || (isSlot(i) && cells[i] != QChar(kEmpty));
    if (!any)
        return -1;
    for (int i = 0; i < n; ++i) {
        if (!isSlot(i))
            continue;
        const QChar c = i < cells.size() ? cells[i] : QChar(kEmpty);
        if (c == QChar(kEmpty)) {
            if (at(i).required)
                return i;
        } else if (!accepts(i, c)) {
            return i;
        }
    }
    return -1;
}

} // namespace text
