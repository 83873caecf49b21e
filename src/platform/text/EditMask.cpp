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
    case Kind::Any: return c.isPrint() && (c != u' ' || p.required);
    }
    return false;
}

QString EditMask::cellsFromStored(QStringView stored) const
{
    QString cells = placeStored(stored);
    dropTrailingSpaces(cells);
    return cells;
}

QString EditMask::placeStored(QStringView stored) const
{
    const int n = size();
    QString cells(n, QChar(kEmpty));
    for (int i = 0; i < n; ++i) {
        if (!isSlot(i))
            cells[i] = at(i).literal;
    }
    if (stored.isEmpty())
        return cells;
    auto slotsOf = [&](int from, int to) {
        std::vector<int> runSlots;
        for (int i = from; i < to; ++i) {
            if (isSlot(i))
                runSlots.push_back(i);
        }
        return runSlots;
    };

    if (!m_saveLiterals) {
        // storedText writes every run at its full length, blanks included, except
        // the trailing blanks of the whole text without !: put back, each run's share
        // is known by position.
        const qsizetype slotCount = qsizetype(slotsOf(0, n).size());
        if (stored.size() > slotCount) {
            fillRun(cells, slotsOf(0, n), stored);
            return cells;
        }
        const QString pad(slotCount - stored.size(), u' ');
        const QString full = m_leadingBlanks ? pad + stored.toString() : stored.toString() + pad;
        qsizetype p = 0;
        for (int i = 0; i < n;) {
            int end = i;
            while (end < n && isSlot(end))
                ++end;
            if (end == i) {
                ++i;
                continue;
            }
            const std::vector<int> run = slotsOf(i, end);
            fillRun(cells, run, QStringView(full).mid(p, qsizetype(run.size())));
            p += qsizetype(run.size());
            i = end;
        }
        return cells;
    }

    // The stored text lines up with the mask when every literal stands in its place;
    // only trailing blanks may be missing (storedText drops them). The runs are then
    // read by position, never by looking for a literal, which a slot may hold too.
    bool lined = stored.size() <= n && (!m_leadingBlanks || stored.size() == n);
    for (int i = 0; lined && i < n; ++i)
        lined = isSlot(i) || (i < stored.size() ? stored[i] : QChar(u' ')) == at(i).literal;
    if (lined) {
        for (int i = 0; i < n;) {
            if (!isSlot(i)) {
                ++i;
                continue;
            }
            int end = i;
            while (end < n && isSlot(end))
                ++end;
            fillRun(cells, slotsOf(i, end), stored.mid(i, std::max<qsizetype>(0, std::min<qsizetype>(end, stored.size()) - i)));
            i = end;
        }
        return cells;
    }

    // A text that does not line up with the mask (typed elsewhere, or written by the
    // panel without its literals): match it run by run, each run of slots taking what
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
        fillRun(cells, runSlots, stored.mid(p, take));
        p = i < n && end < stored.size() ? end : p + take;
    }
    return cells;
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(EditMask::kEmpty);
}

} // namespace

QStringView EditMask::runCharacters(QStringView chunk, qsizetype runLength) const
{
    if (m_leadingBlanks) {
        while (!chunk.isEmpty() && isBlank(chunk.front()))
            chunk = chunk.sliced(1);
    } else {
        while (!chunk.isEmpty() && isBlank(chunk.back()))
            chunk.chop(1);
    }
    return chunk.first(std::min(chunk.size(), runLength));
}

qsizetype EditMask::placeRun(const std::vector<int> &runSlots, QStringView chars) const
{
    const qsizetype len = qsizetype(runSlots.size());
    const qsizetype k = chars.size();
    auto fits = [&](qsizetype o) {
        for (qsizetype j = 0; j < len; ++j) {
            const QChar c = j >= o && j < o + k ? chars[j - o] : QChar(kEmpty);
            if (isBlank(c) ? at(runSlots[size_t(j)]).required : !accepts(runSlots[size_t(j)], c))
                return false;
        }
        return true;
    };
    const qsizetype home = m_leadingBlanks ? len - k : 0;
    for (qsizetype step = 0; step <= len - k; ++step) {
        const qsizetype o = m_leadingBlanks ? home - step : home + step;
        if (fits(o))
            return o;
    }
    return -1;
}

bool EditMask::runTakesSpace(const std::vector<int> &runSlots) const
{
    for (const int slot : runSlots)
        if (takesSpace(slot))
            return true;
    return false;
}

void EditMask::dropTrailingSpaces(QString &cells) const
{
    for (int i = int(cells.size()) - 1; i >= 0; --i) {
        if (!isSlot(i) || cells[i] == QChar(kEmpty))
            continue;
        if (cells[i] != u' ' || !takesSpace(i))
            return;
        cells[i] = QChar(kEmpty);
    }
}

void EditMask::fillRun(QString &cells, const std::vector<int> &runSlots, QStringView chunk) const
{
    // A run with a C slot is stored as it stands (see storedText): each position
    // takes its own character, a blank a space where the slot holds one.
    if (runTakesSpace(runSlots)) {
        for (qsizetype j = 0; j < qsizetype(runSlots.size()) && j < chunk.size(); ++j) {
            const int slot = runSlots[size_t(j)];
            const QChar c = chunk[j];
            if (!isBlank(c) || (c == u' ' && takesSpace(slot)))
                cells[slot] = c;
        }
        return;
    }

    // A run's characters were stored closed up, its empty positions as blanks before
    // them with !, after them without (or in place, when closing up would not open
    // valid: see storedText). They go back to that end of the run, unless a slot there
    // does not take its character or a required slot would stay empty: then to the
    // first placement from that end at which every slot is content ("+39123" in a
    // telephone mask starts with the sign slot, " 7" in "!90" ends in the required slot).
    const qsizetype len = qsizetype(runSlots.size());
    const QStringView chars = runCharacters(chunk, len);
    qsizetype offset = placeRun(runSlots, chars);
    if (offset < 0)
        offset = m_leadingBlanks ? len - chars.size() : 0;
    for (qsizetype j = 0; j < chars.size(); ++j) {
        const int slot = runSlots[size_t(offset + j)];
        if (!isBlank(chars[j]) || (chars[j] == u' ' && takesSpace(slot)))
            cells[slot] = chars[j];
    }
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

QString EditMask::storedText(QStringView given) const
{
    const int n = size();
    QString cells = given.first(std::min<qsizetype>(given.size(), n)).toString();
    cells.resize(n, QChar(kEmpty));
    dropTrailingSpaces(cells);
    bool any = false;
    for (int i = 0; i < n; ++i)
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
        // start with !, to its end without. When the closed-up characters would not
        // open valid again (a gap between slots of different kinds), the run is kept
        // as it stands, its empty positions as blanks in place. So is a run with a C
        // slot: there a blank may be a character, and only its place tells which.
        QString run;
        QString inPlace;
        std::vector<int> runSlots;
        bool valid = true;
        for (; i < n && isSlot(i); ++i) {
            const QChar c = cells[i];
            runSlots.push_back(i);
            inPlace.append(c == QChar(kEmpty) ? QChar(u' ') : c);
            if (c != QChar(kEmpty))
                run.append(c);
            valid = valid && (c == QChar(kEmpty) ? !at(i).required : accepts(i, c));
        }
        if (runTakesSpace(runSlots) || (valid && placeRun(runSlots, run) < 0)) {
            out.append(inPlace);
            continue;
        }
        const QString pad(qsizetype(runSlots.size()) - run.size(), u' ');
        out.append(m_leadingBlanks ? pad + run : run + pad);
    }
    if (!m_leadingBlanks) {
        while (out.endsWith(u' '))
            out.chop(1);
    }
    return out;
}

bool EditMask::filledAfter(QStringView cells, int pos) const
{
    for (int i = pos + 1; i < size() && i < cells.size(); ++i)
        if (isSlot(i) && cells[i] != QChar(kEmpty))
            return true;
    return false;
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
            if (at(i).required && !(takesSpace(i) && !filledAfter(cells, i)))
                return i;
        } else if (!accepts(i, c)) {
            return i;
        }
    }
    return -1;
}

} // namespace text
