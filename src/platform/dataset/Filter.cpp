/*
 * Turns a filter text into a tree once, then walks that tree for each row it is asked about.
 * Parser cuts the text into tokens in its constructor, then builds Node objects by recursive
 * descent with one method per precedence level. Field names become indexes and constants take the
 * type of the field they are compared with, so evaluation neither parses nor looks up names.
 * Filter::matches hands the root to evaluate, which reads the row from the Store and answers true
 * or false; there is no third, unknown result for nulls. Faults in the text surface as Error
 * during parsing, with a position counted from 1.
 */
#include "Filter.h"

#include <QAnyStringView>

namespace ds {

namespace {

enum class Tok { End, Ident, Number, Text, LParen, RParen, Op, Comma };

struct Token {
    Tok kind = Tok::End;
    QString text;
    // Index into the filter text counted from 0; fail adds 1 when it reports it.
    int pos = 0;
};

enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };

} // namespace

// Or and And use both a and b, Not uses only a, and the remaining kinds are leaves. An operand of
// a leaf is a field when its index is 0 or above, otherwise the constant beside it.
struct Filter::Node {
    enum Kind { Or, And, Not, Compare, Like, IsNull, Const } kind;
    std::unique_ptr<Node> a, b;
    Cmp op = Cmp::Eq;
    bool negated = false;
    bool constValue = false;
    // Operands of Compare/Like/IsNull: a field index or a constant.
    int lf = -1, rf = -1;
    // An invalid QVariant is the constant null. It means that only while the matching index is -1;
    // beside a field index the variant is simply not used.
    QVariant lc, rc;
    Cell lcell, rcell; // constants converted to the other side's field type
    bool lconv = false, rconv = false;
    QString pattern;
    QChar escape; // null: no escape character
};

// Defined here, where Node is complete, because the unique_ptr member needs the full type to
// delete it.
Filter::~Filter() = default;

namespace {

// Keeps references to the definition and the text, so both must outlive it; Filter::parse uses it
// as a local for a single call.
class Parser {
public:
    Parser(const TableDef &def, const QString &text)
        : m_def(def), m_text(text)
    {
        lex();
    }

    std::unique_ptr<Filter::Node> parseAll()
    {
        // lex appends an End token to every list, so a lone token means the text was empty or held
        // only blanks.
        if (m_toks.size() == 1)
            fail(0, QStringLiteral("the filter text is empty"));
        auto n = parseOr();
        // parseOr stops at the first token it has no use for. Without this check "a = 1 b = 2"
        // would pass as "a = 1" and the rest would be dropped silently.
        if (peek().kind != Tok::End)
            fail(peek().pos, QStringLiteral("unexpected '%1'").arg(peek().text));
        return n;
    }

private:
    using NodeP = std::unique_ptr<Filter::Node>;

    [[noreturn]] void fail(int pos, const QString &what) const
    {
        throw Error(m_def.name, QString(),
                    QStringLiteral("bad filter text \"%1\" at position %2: %3").arg(m_text).arg(pos + 1).arg(what));
    }

    // Splits the whole text before any grammar rule runs, so an unreadable character near the end
    // is reported ahead of a grammar fault near the start. Each branch must move i past what it
    // took, or the loop would not end.
    void lex()
    {
        int i = 0;
        const int n = int(m_text.size());
        while (i < n) {
            const QChar c = m_text[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.pos = i;
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                const QChar q = c;
                ++i;
                QString s;
                bool closed = false;
                while (i < n) {
                    if (m_text[i] == q) {
                        // A doubled quote stands for one quote inside the text: 'it''s' gives
                        // it's. The other kind of quote needs no doubling, so "it's" gives the
                        // same.
                        if (i + 1 < n && m_text[i + 1] == q) {
                            s += q;
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    s += m_text[i++];
                }
                if (!closed)
                    fail(t.pos, QStringLiteral("unterminated quoted text"));
                t.kind = Tok::Text;
                t.text = s;
            } else if (c == QLatin1Char('[')) {
                // Everything up to the next ']' belongs to the name, blanks and operator
                // characters included.
                const int close = int(m_text.indexOf(QLatin1Char(']'), i));
                if (close < 0)
                    fail(i, QStringLiteral("missing ']'"));
                t.kind = Tok::Ident;
                t.text = m_text.mid(i + 1, close - i - 1);
                i = close + 1;
            } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && m_text[i + 1].isDigit())) {
                int j = i;
                // Any number of points is taken here: "1.2.3" becomes one token, which
                // parseOperand then refuses as not a number.
                while (j < n && (m_text[j].isDigit() || m_text[j] == QLatin1Char('.')))
                    ++j;
                if (j < n && (m_text[j] == QLatin1Char('e') || m_text[j] == QLatin1Char('E'))) {
                    int k = j + 1;
                    if (k < n && (m_text[k] == QLatin1Char('+') || m_text[k] == QLatin1Char('-')))
                        ++k;
                    // The exponent joins the number only when a digit follows: "1e5" is one token,
                    // while "2e" leaves the number 2 and the word e.
                    if (k < n && m_text[k].isDigit()) {
                        j = k;
                        while (j < n && m_text[j].isDigit())
                            ++j;
                    }
                }
                t.kind = Tok::Number;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                int j = i;
                while (j < n && (m_text[j].isLetterOrNumber() || m_text[j] == QLatin1Char('_')))
                    ++j;
                t.kind = Tok::Ident;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else if (c == QLatin1Char('(')) {
                t.kind = Tok::LParen;
                t.text = c;
                ++i;
            } else if (c == QLatin1Char(')')) {
                t.kind = Tok::RParen;
                t.text = c;
                ++i;
            } else if (c == QLatin1Char(',')) {
                t.kind = Tok::Comma;
                t.text = c;
                ++i;
            } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=') || c == QLatin1Char('!')) {
                QString op(c);
                if (i + 1 < n) {
                    const QChar d = m_text[i + 1];
                    // The longer operator is tried first; otherwise "<=" would split into "<" and
                    // "=", and the second would be refused as an operand.
                    if ((c == QLatin1Char('<') && (d == QLatin1Char('=') || d == QLatin1Char('>')))
                        || (c == QLatin1Char('>') && d == QLatin1Char('='))
                        || (c == QLatin1Char('!') && d == QLatin1Char('=')))
                        op += d;
                }
                if (op == QLatin1String("!"))
                    fail(i, QStringLiteral("unexpected '!'"));
                t.kind = Tok::Op;
                t.text = op;
                i += int(op.size());
            } else if (c == QLatin1Char('-') && i + 1 < n && (m_text[i + 1].isDigit() || m_text[i + 1] == QLatin1Char('.'))) {
                // The language has no subtraction, so a minus is accepted only as the sign
                // directly in front of a digit or point.
                int j = i + 1;
                while (j < n && (m_text[j].isDigit() || m_text[j] == QLatin1Char('.')))
                    ++j;
                t.kind = Tok::Number;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else {
                fail(i, QStringLiteral("unexpected '%1'").arg(c));
            }
            m_toks.push_back(t);
        }
        // The End token lets peek work without a bounds check, and its position, the text's
        // length, places faults of the kind "ends too early".
        Token end;
        end.pos = n;
        m_toks.push_back(end);
    }

    const Token &peek() const { return m_toks[size_t(m_at)]; }
    // Moves past the token, even past End. After that peek would read beyond the list, so a caller
    // that may take End has to leave through fail, as parseOperand and the like branch do.
    Token take() { return m_toks[size_t(m_at++)]; }
    bool isWord(const Token &t, const char *w) const
    {
        // Keywords reach the parser as ordinary Ident tokens and are told apart here by their
        // text, without regard to case.
        return t.kind == Tok::Ident && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool acceptWord(const char *w)
    {
        if (isWord(peek(), w)) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Loops on the left side, so "a or b or c" becomes ((a or b) or c). Operands come from
    // parseAnd, which is what makes "a or b and c" mean a or (b and c).
    NodeP parseOr()
    {
        NodeP left = parseAnd();
        while (acceptWord("or")) {
            auto n = std::make_unique<Filter::Node>();
            n->kind = Filter::Node::Or;
            n->a = std::move(left);
            n->b = parseAnd();
            left = std::move(n);
        }
        return left;
    }

    NodeP parseAnd()
    {
        NodeP left = parseNot();
        while (acceptWord("and")) {
            auto n = std::make_unique<Filter::Node>();
            n->kind = Filter::Node::And;
            n->a = std::move(left);
            n->b = parseNot();
            left = std::move(n);
        }
        return left;
    }

    // The operand is another parseNot, not a parseAnd: "not a and b" means (not a) and b, and "not
    // not a" is accepted.
    NodeP parseNot()
    {
        if (acceptWord("not")) {
            auto n = std::make_unique<Filter::Node>();
            n->kind = Filter::Node::Not;
            n->a = parseNot();
            return n;
        }
        return parsePrimary();
    }

    // An operand: sets field index or constant.
    void parseOperand(int &field, QVariant &constant)
    {
        // A constant leaves the caller's field index at -1; a field leaves the constant invalid.
        // The later steps rely on that to tell the two apart.
        const Token t = take();
        switch (t.kind) {
        case Tok::Ident: {
            if (isWord(t, "null")) {
                constant = QVariant();
                return;
            }
            if (isWord(t, "true") || isWord(t, "false")) {
                constant = QVariant(isWord(t, "true"));
                return;
            }
            const int f = m_def.indexOf(t.text);
            if (f < 0)
                fail(t.pos, QStringLiteral("no field named '%1'").arg(t.text));
            // A nested table has no single value that could be compared.
            if (m_def.field(f).type == FieldType::Nested)
                fail(t.pos, QStringLiteral("'%1' is a nested table").arg(t.text));
            field = f;
            return;
        }
        case Tok::Number: {
            bool ok = false;
            // Whole numbers stay 64-bit integers. Text that toLongLong refuses, such as 1.5, 1e3
            // or a number past the 64-bit range, goes on to double.
            const qlonglong i = t.text.toLongLong(&ok);
            if (ok) {
                constant = QVariant(i);
                return;
            }
            const double d = t.text.toDouble(&ok);
            if (!ok)
                fail(t.pos, QStringLiteral("'%1' is not a number").arg(t.text));
            constant = QVariant(d);
            return;
        }
        case Tok::Text:
            constant = QVariant(t.text);
            return;
        case Tok::End:
            fail(t.pos, QStringLiteral("the text ends too early"));
        default:
            fail(t.pos, QStringLiteral("unexpected '%1'").arg(t.text));
        }
    }

    void convertConstant(int field, const QVariant &c, Cell &cell, bool &converted, int pos)
    {
        // No field on the other side means no type to convert to; the constant stays a plain
        // QVariant for compareVariants.
        if (field < 0)
            return;
        if (!c.isValid())
            return; // null handled by the comparison
        // Converting while parsing reports a constant that does not fit once, with its position,
        // instead of failing at the first row evaluated.
        try {
            cell = toCell(m_def.name, m_def.field(field), c);
            converted = true;
        } catch (const Error &) {
            fail(pos, QStringLiteral("'%1' does not fit field %2").arg(c.toString(), m_def.field(field).name));
        }
    }

    NodeP parsePrimary()
    {
        if (peek().kind == Tok::LParen) {
            // Starting again at the lowest precedence is how parentheses override it. No node of
            // their own is made for them.
            take();
            NodeP n = parseOr();
            if (peek().kind != Tok::RParen)
                fail(peek().pos, QStringLiteral("missing ')'"));
            take();
            return n;
        }
        auto n = std::make_unique<Filter::Node>();
        const int startPos = peek().pos;
        parseOperand(n->lf, n->lc);
        const Token t = peek();
        if (isWord(t, "is")) {
            take();
            n->kind = Filter::Node::IsNull;
            n->negated = acceptWord("not");
            if (!acceptWord("null"))
                fail(peek().pos, QStringLiteral("'null' expected after 'is'"));
            return n;
        }
        bool notLike = false;
        // Looks two tokens ahead, so that not is consumed only when like follows it; a not in any
        // other place after an operand ends in the "comparison is expected" fault below.
        if (isWord(t, "not") && m_at + 1 < int(m_toks.size()) && isWord(m_toks[size_t(m_at + 1)], "like")) {
            take();
            notLike = true;
        }
        if (isWord(peek(), "like")) {
            take();
            const Token p = take();
            if (p.kind != Tok::Text)
                fail(p.pos, QStringLiteral("a quoted pattern is expected after 'like'"));
            n->kind = Filter::Node::Like;
            n->negated = notLike;
            n->pattern = p.text;
            if (acceptWord("escape")) {
                const Token e = take();
                // Exactly one QChar, because likeMatch compares the escape with single pattern
                // units.
                if (e.kind != Tok::Text || e.text.size() != 1)
                    fail(e.pos, QStringLiteral("one quoted character is expected after 'escape'"));
                n->escape = e.text.front();
            }
            return n;
        }
        // The token was only peeked at, so for a condition such as "true and a = 1" the word and
        // is still there for parseAnd.
        if (t.kind != Tok::Op) {
            if (n->lf < 0 && n->lc.metaType().id() == QMetaType::Bool) {
                n->kind = Filter::Node::Const;
                n->constValue = n->lc.toBool();
                return n;
            }
            if (n->lf >= 0 && m_def.field(n->lf).type == FieldType::Boolean) {
                // A Boolean field alone is a condition.
                n->kind = Filter::Node::Compare;
                // Built as "field = true", so evaluate needs no case of its own and a null field
                // counts as not true.
                n->op = Cmp::Eq;
                n->rc = QVariant(true);
                convertConstant(n->lf, n->rc, n->rcell, n->rconv, startPos);
                return n;
            }
            fail(t.pos, t.kind == Tok::End ? QStringLiteral("a comparison is expected at the end")
                                           : QStringLiteral("a comparison is expected before '%1'").arg(t.text));
        }
        take();
        n->kind = Filter::Node::Compare;
        const QString op = t.text;
        if (op == QLatin1String("="))
            n->op = Cmp::Eq;
        else if (op == QLatin1String("<>") || op == QLatin1String("!="))
            n->op = Cmp::Ne;
        else if (op == QLatin1String("<"))
            n->op = Cmp::Lt;
        else if (op == QLatin1String("<="))
            n->op = Cmp::Le;
        else if (op == QLatin1String(">"))
            n->op = Cmp::Gt;
        else
            n->op = Cmp::Ge;
        // Noted before the operand is consumed, so that a conversion fault points at the constant
        // and not behind it.
        const int rpos = peek().pos;
        parseOperand(n->rf, n->rc);
        // At most one of these two calls converts something, as it takes a field on one side and a
        // non-null constant on the other.
        convertConstant(n->lf, n->rc, n->rcell, n->rconv, rpos);
        convertConstant(n->rf, n->lc, n->lcell, n->lconv, startPos);
        return n;
    }

    const TableDef &m_def;
    const QString &m_text;
    std::vector<Token> m_toks;
    int m_at = 0;
};

// Here c is a three-way result of which only the sign matters.
bool applyCmp(Cmp op, int c)
{
    switch (op) {
    case Cmp::Eq: return c == 0;
    case Cmp::Ne: return c != 0;
    case Cmp::Lt: return c < 0;
    case Cmp::Le: return c <= 0;
    case Cmp::Gt: return c > 0;
    case Cmp::Ge: return c >= 0;
    }
    return false;
}

// Values that Qt calls unordered are compared by their texts, so two constants still get a
// definite result.
int compareVariants(const QVariant &a, const QVariant &b)
{
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    if (o == QPartialOrdering::Equivalent)
        return 0;
    return a.toString().compare(b.toString());
}

// Judged by how the value is stored, not by the field's declared type.
bool isNumericKind(FieldType t)
{
    const StorageKind k = storageKind(t);
    return k == StorageKind::Int32 || k == StorageKind::Int64 || k == StorageKind::Float || k == StorageKind::Bool;
}

// Null works with two values only: for a null field a, both "a = 1" and "a <> 1" are false, yet
// "not (a = 1)" is true because Not just inverts.
bool evaluate(const Filter::Node &n, const Store &s, RowId r)
{
    using N = Filter::Node;
    switch (n.kind) {
    case N::Or: return evaluate(*n.a, s, r) || evaluate(*n.b, s, r);
    case N::And: return evaluate(*n.a, s, r) && evaluate(*n.b, s, r);
    case N::Not: return !evaluate(*n.a, s, r);
    case N::Const: return n.constValue;
    case N::IsNull: {
        const bool isNull = n.lf >= 0 ? s.isNull(r, n.lf) : !n.lc.isValid();
        return isNull != n.negated;
    }
    case N::Like: {
        if (n.lf >= 0 && s.isNull(r, n.lf))
            return false; // a null matches no pattern, and fails "not like" too
        // The pattern is tried against the field's textValue, whatever type the field has.
        const QString text = n.lf >= 0 ? s.textValue(r, n.lf) : n.lc.toString();
        return likeMatch(text, n.pattern, n.escape) != n.negated;
    }
    case N::Compare: {
        if (n.lf >= 0 && n.rf < 0) {
            // Against the constant null, = and <> act as "is null" and "is not null"; the ordering
            // operators give false.
            if (!n.rc.isValid()) {
                const bool isNull = s.isNull(r, n.lf);
                return n.op == Cmp::Eq ? isNull : (n.op == Cmp::Ne ? !isNull : false);
            }
            if (s.isNull(r, n.lf))
                return false;
            return applyCmp(n.op, compareStoreCell(s, r, n.lf, n.rcell, false));
        }
        if (n.lf < 0 && n.rf >= 0) {
            if (!n.lc.isValid()) {
                const bool isNull = s.isNull(r, n.rf);
                return n.op == Cmp::Eq ? isNull : (n.op == Cmp::Ne ? !isNull : false);
            }
            if (s.isNull(r, n.rf))
                return false;
            // The field is compared first although it stands on the right, so the sign is turned.
            // For "5 < a" with a = 7 the comparison of 7 with 5 is positive, its negation is
            // negative, and Lt holds.
            return applyCmp(n.op, -compareStoreCell(s, r, n.rf, n.lcell, false));
        }
        if (n.lf >= 0 && n.rf >= 0) {
            if (s.isNull(r, n.lf) || s.isNull(r, n.rf))
                return false;
            const FieldType lt = s.def().field(n.lf).type;
            const FieldType rt = s.def().field(n.rf).type;
            if (lt == rt)
                return applyCmp(n.op, compareCells(lt, storeCell(s, r, n.lf), storeCell(s, r, n.rf), false));
            if (isNumericKind(lt) && isNumericKind(rt)) {
                // Two numeric fields of different types meet as doubles: an integer 3 against a
                // float 2.5 gives 1.
                const double a = s.floatValue(r, n.lf);
                const double b = s.floatValue(r, n.rf);
                return applyCmp(n.op, a < b ? -1 : (b < a ? 1 : 0));
            }
            // What is left are fields of different types that are not both numeric; they are
            // ordered by their texts.
            return applyCmp(n.op, s.textValue(r, n.lf).compare(s.textValue(r, n.rf)));
        }
        // Two constants with at least one null: "null = null" and "null <> 5" are true, "null = 5"
        // is false, and so is any ordering operator.
        if (!n.lc.isValid() || !n.rc.isValid())
            return n.op == Cmp::Eq ? (n.lc.isValid() == n.rc.isValid()) : (n.op == Cmp::Ne && n.lc.isValid() != n.rc.isValid());
        return applyCmp(n.op, compareVariants(n.lc, n.rc));
    }
    }
    return false;
}

} // namespace

std::shared_ptr<const Filter> Filter::parse(const TableDef &def, const QString &text)
{
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Filter> f(new Filter);
    Parser p(def, text);
    f->m_root = p.parseAll();
    return f;
}

bool Filter::matches(const Store &s, RowId r) const
{
    return evaluate(*m_root, s, r);
}

bool likeMatch(QStringView text, QStringView pattern, QChar escape)
{
    // Greedy match with backtracking to the last %; an escaped character matches itself.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    // Tracing "abcbd" against "a%bd": after a the % notes starP = 1 and starT = 1, b matches, but
    // c is not d. The match resumes behind the % with starT 2, then 3, where b and d fit and the
    // text is used up.
    while (t < text.size()) {
        // An escape character that ends the pattern has nothing to escape and counts as an
        // ordinary character. With '!' as escape, "50!%" matches only the text "50%".
        const bool escaped = !escape.isNull() && p + 1 < pattern.size() && pattern[p] == escape;
        if (!escaped && p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            starP = p++;
            starT = t;
        } else if (escaped && pattern[p + 1] == text[t]) {
            p += 2;
            ++t;
        } else if (!escaped && p < pattern.size() && (pattern[p] == QLatin1Char('_') || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            // Lets the last % swallow one more character and retries behind it. Earlier % signs
            // need no second look, since the last one can absorb whatever they would have taken.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // A % also matches an empty run, so "ab" fits "ab%%"; anything else left in the pattern is a
    // mismatch.
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

} // namespace ds
