/*
 * Keeps the rows of one table in memory by column: a row is a slot number, and each column has one
 * entry per slot. m_gen tells used slots from free ones, m_natural lists the used slots in row
 * order, and m_rank is its cached inverse. Freed slots wait in m_free and are taken before new
 * ones, so slot numbers say nothing about row order. Adding and removing rows tells the listeners,
 * but setters such as setInt do not: callers put notifyAboutToChange and notifyChanged around the
 * write. Between beginBulk and endBulk these messages give way to one storeReset.
 */
#include "Store.h"

#include "Cell.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>
#include <variant>

namespace ds {

namespace {
// The top bit of Slot::len. The other 31 bits are the count, so it must be masked off first:
// 0x80000005 is five characters in ten bytes.
constexpr std::uint32_t kWide = 0x80000000u;
std::atomic<std::uint64_t> g_storeSerial{0};

// Calls each listener registered now, skipping any that an earlier call removed.
template <class Call>
void tellListeners(const std::vector<StoreListener *> &listeners, Call call)
{
    // A copy, because a listener may add or remove listeners during its call and so change the
    // vector being walked. One added meanwhile is not called this time.
    const auto now = listeners;
    for (StoreListener *l : now)
        if (std::find(listeners.begin(), listeners.end(), l) != listeners.end())
            call(l);
}
} // namespace

// Text of one column: each slot points into one byte pool per column.
struct TextColumn {
    struct Slot {
        std::uint32_t off; // byte offset in arena
        std::uint32_t len; // characters, kWide set for 16-bit characters
    };
    std::vector<Slot> pieces;
    std::vector<char> arena;
    // Bytes of the arena given up by replaced or dropped texts. Padding before wide texts is not
    // counted.
    size_t garbage = 0;

    size_t textBytes(RowId r) const
    {
        const std::uint32_t l = pieces[r].len;
        return (l & kWide) ? size_t(l & ~kWide) * 2 : size_t(l);
    }
    void dropText(RowId r)
    {
        // Dropping a slot twice adds nothing the second time, as its length is 0 by then; a null
        // text whose row is removed takes that path.
        garbage += textBytes(r);
        pieces[r] = {0, 0};
    }
    // Copies the texts still in use, in slot order, into a new pool. Their offsets change, so a
    // pointer got from textRef() earlier is no longer valid.
    void compact()
    {
        std::vector<char> fresh;
        fresh.reserve(arena.size() - garbage + 16);
        for (size_t r = 0; r < pieces.size(); ++r) {
            if (pieces[r].len == 0) // dead slots hold no text
                continue;
            const size_t nb = textBytes(RowId(r));
            // A wide text must start at an even offset, because textValue() reads it in place as
            // 16-bit characters.
            if (pieces[r].len & kWide)
                while (fresh.size() & 1)
                    fresh.push_back(0);
            const size_t at = fresh.size();
            fresh.insert(fresh.end(), arena.begin() + pieces[r].off, arena.begin() + pieces[r].off + nb);
            pieces[r].off = std::uint32_t(at);
        }
        arena.swap(fresh);
        garbage = 0;
    }
    void setText(RowId r, QStringView v)
    {
        // One character above 0xFF makes the whole text wide: "abc" takes 3 bytes, and with a euro
        // sign added it takes 8.
        bool narrow = true;
        for (QChar ch : v)
            if (ch.unicode() > 0xFF) {
                narrow = false;
                break;
            }
        const size_t nb = narrow ? size_t(v.size()) : size_t(v.size()) * 2;
        const size_t old = textBytes(r);
        const bool oldWide = pieces[r].len & kWide;
        size_t at;
        // Rewrites in place when the new text fits and has the same width, which also keeps a wide
        // text's even offset. Putting 4 bytes over 10 leaves 6 as garbage.
        if (old > 0 && nb <= old && oldWide == !narrow) {
            at = pieces[r].off;
            garbage += old - nb;
        } else {
            garbage += old;
            // Small pools are left alone, and larger ones are copied when more than half is
            // garbage, which spreads the cost over many writes.
            if (garbage > 65536 && garbage > arena.size() / 2) {
                // The old text is already counted as garbage; with its length left in place,
                // compact() would carry it over.
                pieces[r].len = 0;
                compact();
            }
            if (!narrow)
                while (arena.size() & 1)
                    arena.push_back(0);
            at = arena.size();
            // Offsets have 32 bits, so the pool must end within them.
            if (at + nb > 0xFFFFFFFFu)
                throw Error(QStringLiteral("text storage of a column is full"));
            arena.resize(at + nb);
        }
        if (narrow) {
            char *p = arena.data() + at;
            for (qsizetype i = 0; i < v.size(); ++i)
                p[i] = char(v[i].unicode());
        } else if (nb) {
            std::memcpy(arena.data() + at, v.data(), nb);
        }
        // An empty text has length 0, just like a dropped one; the null bit alone tells them
        // apart.
        pieces[r] = {std::uint32_t(at), std::uint32_t(v.size()) | (narrow ? 0 : kWide)};
    }
};

// Only the storage of the column's kind; the alternatives follow StorageKind's order.
struct Store::Column {
    std::variant<std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<double>,
                 std::vector<std::uint8_t>, TextColumn, std::vector<QByteArray>,
                 std::vector<std::unique_ptr<Store>>>
        data;

    explicit Column(StorageKind k) { reset(k); }

    // The variant's index is the StorageKind, so the alternatives, the enumerators and the numbers
    // in reset() have to change together.
    StorageKind kind() const { return StorageKind(data.index()); }
    void reset(StorageKind k)
    {
        switch (k) {
        case StorageKind::Int32: data.emplace<0>(); break;
        case StorageKind::Int64: data.emplace<1>(); break;
        case StorageKind::Float: data.emplace<2>(); break;
        case StorageKind::Bool: data.emplace<3>(); break;
        case StorageKind::Text: data.emplace<4>(); break;
        case StorageKind::Bytes: data.emplace<5>(); break;
        case StorageKind::Nested: data.emplace<6>(); break;
        }
    }
    // These accessors do not check the kind: with the wrong one they would dereference a null
    // pointer, so callers test kind() first.
    std::vector<std::int32_t> &i32() { return *std::get_if<0>(&data); }
    std::vector<std::int64_t> &i64() { return *std::get_if<1>(&data); }
    std::vector<double> &f64() { return *std::get_if<2>(&data); }
    std::vector<std::uint8_t> &u8() { return *std::get_if<3>(&data); }
    TextColumn &text() { return *std::get_if<4>(&data); }
    std::vector<QByteArray> &bytes() { return *std::get_if<5>(&data); }
    std::vector<std::unique_ptr<Store>> &nested() { return *std::get_if<6>(&data); }
    const std::vector<std::int32_t> &i32() const { return *std::get_if<0>(&data); }
    const std::vector<std::int64_t> &i64() const { return *std::get_if<1>(&data); }
    const std::vector<double> &f64() const { return *std::get_if<2>(&data); }
    const std::vector<std::uint8_t> &u8() const { return *std::get_if<3>(&data); }
    const TextColumn &text() const { return *std::get_if<4>(&data); }
    const std::vector<QByteArray> &bytes() const { return *std::get_if<5>(&data); }
    const std::vector<std::unique_ptr<Store>> &nested() const { return *std::get_if<6>(&data); }

    // One more slot at the end.
    void growOne()
    {
        // A nested column gets an empty pointer here; the child store is made later, by nested().
        std::visit(
            [](auto &v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TextColumn>)
                    v.pieces.push_back({0, 0});
                else
                    v.emplace_back();
            },
            data);
    }
};

// The serial comes from one counter for the process, so two stores differ in it even when one is
// built at the address of another already destroyed.
Store::Store(std::shared_ptr<const TableDef> def) : m_def(std::move(def)), m_serial(++g_storeSerial)
{
    m_cols.reserve(m_def->fields.size());
    for (const FieldDef &f : m_def->fields)
        m_cols.emplace_back(storageKind(f.type));
}

Store::~Store()
{
    // Runs while the members still exist. Child stores are destroyed afterwards, with the columns,
    // and tell their own listeners then.
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeDestroyed(*this); });
}

// Gives the position of a live row in row order. Though const, it may rebuild m_rank, so calls
// from several threads need a lock.
std::uint32_t Store::rank(RowId r) const
{
    if (!m_rankValid)
        rebuildRanks();
    return m_rank[r];
}

void Store::rebuildRanks() const
{
    // Sized by slots, not rows: three slots with m_natural {2, 0} give m_rank {1, 0, 0}, where the
    // 0 of free slot 1 is filler.
    m_rank.assign(m_gen.size(), 0);
    for (size_t i = 0; i < m_natural.size(); ++i)
        m_rank[m_natural[i]] = std::uint32_t(i);
    m_rankValid = true;
}

bool Store::nullBit(RowId r, int f) const
{
    // Each block of 64 slots has one word per field. With 3 columns, slot 70 and field 2 use word
    // 1 * 3 + 2 = 5, bit 6.
    return (m_nulls[(r >> 6) * m_cols.size() + size_t(f)] >> (r & 63)) & 1;
}

void Store::setNullBit(RowId r, int f, bool n)
{
    std::uint64_t &w = m_nulls[(r >> 6) * m_cols.size() + size_t(f)];
    if (n)
        w |= (std::uint64_t(1) << (r & 63));
    else
        w &= ~(std::uint64_t(1) << (r & 63));
}

bool Store::isNull(RowId r, int f) const
{
    return m_cols[size_t(f)].kind() != StorageKind::Nested && nullBit(r, f);
}

// Does not look at the null bit, and setNull() leaves a number in place, so test isNull() first.
// Floats lose their fraction (-2.9 gives -2); text, bytes and nested fields give 0.
qint64 Store::intValue(RowId r, int f) const
{
    const Column &c = m_cols[size_t(f)];
    switch (c.kind()) {
    case StorageKind::Int32: return c.i32()[r];
    case StorageKind::Int64: return c.i64()[r];
    case StorageKind::Bool: return c.u8()[r];
    case StorageKind::Float: return qint64(c.f64()[r]);
    default: return 0;
    }
}

double Store::floatValue(RowId r, int f) const
{
    const Column &c = m_cols[size_t(f)];
    if (c.kind() == StorageKind::Float)
        return c.f64()[r];
    return double(intValue(r, f));
}

Store::TextRef Store::textRef(RowId r, int f) const
{
    const Column &c = m_cols[size_t(f)];
    if (c.kind() != StorageKind::Text)
        return {"", 0, false};
    const TextColumn &t = c.text();
    const TextColumn::Slot s = t.pieces[r];
    if (s.len == 0)
        return {"", 0, false};
    // Points into the column's pool, so the next write to that column may move or overwrite the
    // characters. A null text comes out as an empty one.
    return {t.arena.data() + s.off, s.len & ~kWide, bool(s.len & kWide)};
}

QString Store::textValue(RowId r, int f) const
{
    const Column &c = m_cols[size_t(f)];
    if (c.kind() != StorageKind::Text)
        return cellToText(m_def->field(f).type, storeCell(*this, r, f));
    const TextRef t = textRef(r, f);
    if (t.wide)
        return QString(reinterpret_cast<const QChar *>(t.data), qsizetype(t.len));
    return QString::fromLatin1(t.data, qsizetype(t.len));
}

QByteArray Store::bytesValue(RowId r, int f) const
{
    const Column &c = m_cols[size_t(f)];
    return c.kind() == StorageKind::Bytes ? c.bytes()[r] : QByteArray();
}

QVariant Store::value(RowId r, int f) const
{
    return cellToVariant(m_def->field(f).type, storeCell(*this, r, f));
}

void Store::setValue(RowId r, int f, const QVariant &v)
{
    storeSetCell(*this, r, f, toCell(m_def->name, m_def->field(f), v));
}

void Store::setNull(RowId r, int f)
{
    Column &c = m_cols[size_t(f)];
    if (c.kind() == StorageKind::Nested)
        return;
    if (c.kind() == StorageKind::Text)
        c.text().dropText(r);
    else if (c.kind() == StorageKind::Bytes)
        c.bytes()[r] = QByteArray();
    setNullBit(r, f, true);
}

void Store::setInt(RowId r, int f, qint64 v)
{
    Column &c = m_cols[size_t(f)];
    switch (c.kind()) {
    case StorageKind::Int32: c.i32()[r] = std::int32_t(v); break;
    case StorageKind::Int64: c.i64()[r] = v; break;
    case StorageKind::Bool: c.u8()[r] = v ? 1 : 0; break;
    case StorageKind::Float: c.f64()[r] = double(v); break;
    case StorageKind::Text: c.text().setText(r, QString::number(v)); break;
    // Bytes and nested fields are left as they were, null bit included.
    default: return;
    }
    setNullBit(r, f, false);
}

void Store::setFloat(RowId r, int f, double v)
{
    Column &c = m_cols[size_t(f)];
    if (c.kind() == StorageKind::Float) {
        c.f64()[r] = v;
        setNullBit(r, f, false);
    } else {
        setInt(r, f, qint64(v));
    }
}

void Store::setText(RowId r, int f, QStringView v)
{
    Column &c = m_cols[size_t(f)];
    if (c.kind() == StorageKind::Text) {
        c.text().setText(r, v);
        setNullBit(r, f, false);
    } else {
        // Other kinds go through the general conversion in setValue().
        setValue(r, f, QVariant(v.toString()));
    }
}

void Store::setBytes(RowId r, int f, const QByteArray &v)
{
    Column &c = m_cols[size_t(f)];
    if (c.kind() == StorageKind::Bytes) {
        c.bytes()[r] = v;
        setNullBit(r, f, false);
    } else if (c.kind() == StorageKind::Text) {
        // Each byte becomes one character, so E9 is stored as U+00E9 and the text stays narrow.
        setText(r, f, QString::fromLatin1(v));
    }
}

// Asking creates the child store; nestedIfAny() looks without creating. The column holds pointers,
// so the reference survives added rows, but it ends when the row is removed or the store is
// cleared or copied over.
Store &Store::nested(RowId r, int f)
{
    Column &c = m_cols[size_t(f)];
    if (c.kind() != StorageKind::Nested)
        throw Error(m_def->name, m_def->field(f).name, QStringLiteral("is not a nested table field"));
    std::unique_ptr<Store> &child = c.nested()[r];
    if (!child)
        child = std::make_unique<Store>(m_def->field(f).child);
    return *child;
}

const Store *Store::nestedIfAny(RowId r, int f) const
{
    const Column &c = m_cols[size_t(f)];
    return c.kind() == StorageKind::Nested ? c.nested()[r].get() : nullptr;
}

Store *Store::nestedIfAny(RowId r, int f)
{
    Column &c = m_cols[size_t(f)];
    return c.kind() == StorageKind::Nested ? c.nested()[r].get() : nullptr;
}

// Null words for a new block of 64 slots: every value null (nested fields have no null
// bit), so a slot made in the block starts out null without a word written per field.
void Store::addNullBlock()
{
    const size_t at = m_nulls.size();
    m_nulls.resize(at + m_cols.size(), 0);
    for (size_t f = 0; f < m_cols.size(); ++f)
        if (m_cols[f].kind() != StorageKind::Nested)
            m_nulls[at + f] = ~std::uint64_t(0);
}

// A reused slot still holds the old row's numbers, so its null bits are set again. Its texts and
// bytes were emptied by freeSlot() and its children by removeRow().
RowId Store::allocSlot()
{
    RowId r;
    if (!m_free.empty()) {
        r = m_free.back();
        m_free.pop_back();
        for (size_t f = 0; f < m_cols.size(); ++f)
            if (m_cols[f].kind() != StorageKind::Nested)
                setNullBit(r, int(f), true);
    } else {
        r = RowId(m_gen.size());
        m_gen.push_back(0);
        // While valid, m_rank has one entry per slot. The 0 holds the place until addRowQuiet()
        // writes the rank or marks the cache invalid.
        if (m_rankValid)
            m_rank.push_back(0);
        if ((r & 63) == 0)
            addNullBlock();
        for (Column &c : m_cols)
            c.growOne();
    }
    // A generation is odd while the slot is in use and even while it is free: 0 becomes 1 when
    // first taken, 2 when freed, 3 when reused. A number noted before the removal then no longer
    // matches.
    m_gen[r] |= 1;
    return r;
}

void Store::appendRows(qsizetype n)
{
    if (n <= 0)
        return;
    // The quick way below needs one unbroken run of new slots, so free ones are used up row by row
    // instead.
    if (!m_free.empty()) {
        for (qsizetype i = 0; i < n; ++i)
            appendRow();
        return;
    }
    // Slots first..first+n-1, every column grown once.
    const size_t first = m_gen.size();
    const size_t total = first + size_t(n);
    m_gen.resize(total, 1);
    // Growing from 60 slots to 70 needs (70 + 63) / 64 = 2 blocks. Slots 60 to 63 are null
    // already, from when the first block was made.
    while (m_nulls.size() < (total + 63) / 64 * m_cols.size())
        addNullBlock();
    for (Column &c : m_cols)
        std::visit(
            [&](auto &v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TextColumn>)
                    v.pieces.resize(total, {0, 0});
                else
                    v.resize(total);
            },
            c.data);
    m_natural.reserve(m_natural.size() + size_t(n));
    for (size_t r = first; r < total; ++r) {
        m_natural.push_back(RowId(r));
        if (m_rankValid)
            m_rank.push_back(std::uint32_t(m_natural.size() - 1));
    }
    if (m_bulk) {
        m_bulkDirty = true;
        return;
    }
    // Told after all the rows are in, so the first message already finds the store at its full
    // length.
    for (size_t r = first; r < total; ++r)
        tellListeners(m_listeners, [&](StoreListener *l) { l->storeRowInserted(*this, RowId(r)); });
}

void Store::freeSlot(RowId r)
{
    for (Column &c : m_cols) {
        switch (c.kind()) {
        case StorageKind::Text: c.text().dropText(r); break;
        case StorageKind::Bytes: c.bytes()[r] = QByteArray(); break;
        default: break;
        }
    }
    m_gen[r] = (m_gen[r] | 1) + 1; // dead, next generation
    m_free.push_back(r);
}

RowId Store::addRowQuiet(RowId before, bool atEnd)
{
    // A row that is no longer live cannot mark a place, so the new one goes to the end.
    if (atEnd || !isLive(before)) {
        const RowId r = allocSlot();
        m_natural.push_back(r);
        if (m_rankValid)
            m_rank[r] = std::uint32_t(m_natural.size() - 1);
        return r;
    }
    const std::uint32_t at = rank(before);
    const RowId r = allocSlot();
    m_natural.insert(m_natural.begin() + at, r);
    // The rows behind the new one have all moved by one. The next rank() call does the rebuild, so
    // a series of inserts before given rows costs a pass over all rows each time.
    m_rankValid = false;
    return r;
}

void Store::notifyInserted(RowId r)
{
    if (m_bulk) {
        m_bulkDirty = true;
        return;
    }
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeRowInserted(*this, r); });
}

RowId Store::appendRow()
{
    const RowId r = addRowQuiet(0, true);
    notifyInserted(r);
    return r;
}

void Store::removeRow(RowId r)
{
    if (!isLive(r))
        return;
    if (m_bulk) {
        m_bulkDirty = true;
    } else {
        // Sent before anything changes, so listeners can still read the row and find its
        // neighbours.
        tellListeners(m_listeners, [&](StoreListener *l) { l->storeRowAboutToBeRemoved(*this, r); });
    }
    const std::uint32_t at = rank(r);
    m_natural.erase(m_natural.begin() + at);
    // Removing the last row moves no other: of five rows, at is 4 and the new size is 4, so the
    // cache stays valid.
    if (at != m_natural.size())
        m_rankValid = false;
    // Children go after the cursors have moved off the row.
    for (Column &c : m_cols)
        if (c.kind() == StorageKind::Nested)
            c.nested()[r].reset();
    freeSlot(r);
}

void Store::clear()
{
    // Children are destroyed while this store's own arrays are still whole.
    for (Column &c : m_cols)
        if (c.kind() == StorageKind::Nested)
            for (auto &n : c.nested())
                n.reset();
    m_natural.clear();
    m_gen.clear();
    m_free.clear();
    m_rank.clear();
    // An empty cache is right for an empty store, and appended rows then extend it without a
    // rebuild.
    m_rankValid = true;
    m_nulls.clear();
    // Putting in fresh storage of the same kind drops the text pool too, not just the slots.
    for (Column &c : m_cols)
        c.reset(c.kind());
    if (m_bulk) {
        m_bulkDirty = true;
        return;
    }
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeReset(*this); });
}

void Store::copyRows(const Store &from)
{
    if (&from == this)
        return;
    if (from.m_cols.size() != m_cols.size())
        throw Error(m_def->name, QString(), QStringLiteral("rows of a table of another structure cannot be copied"));
    // Storage kinds are compared, not names or field types, so two types stored alike can be
    // copied.
    for (size_t f = 0; f < m_cols.size(); ++f)
        if (from.m_cols[f].kind() != m_cols[f].kind())
            throw Error(m_def->name, m_def->field(int(f)).name,
                        QStringLiteral("rows of a table of another structure cannot be copied"));
    // Built aside, so a nested table of another structure throws before this store has changed.
    std::vector<Column> cols;
    cols.reserve(m_cols.size());
    for (size_t f = 0; f < m_cols.size(); ++f) {
        const Column &src = from.m_cols[f];
        Column &c = cols.emplace_back(src.kind());
        switch (src.kind()) {
        case StorageKind::Int32: c.i32() = src.i32(); break;
        case StorageKind::Int64: c.i64() = src.i64(); break;
        case StorageKind::Float: c.f64() = src.f64(); break;
        case StorageKind::Bool: c.u8() = src.u8(); break;
        case StorageKind::Text: c.text() = src.text(); break;
        case StorageKind::Bytes: c.bytes() = src.bytes(); break;
        case StorageKind::Nested: {
            const auto &children = src.nested();
            auto &to = c.nested();
            to.resize(children.size());
            for (size_t r = 0; r < children.size(); ++r)
                if (children[r]) {
                    // The copy gets this store's definition of the child table; the recursive call
                    // checks that the structures agree.
                    to[r] = std::make_unique<Store>(m_def->field(int(f)).child);
                    to[r]->copyRows(*children[r]);
                }
            break;
        }
        }
    }
    // The old child rows go first, as in clear(): their cursors are told.
    for (Column &c : m_cols)
        if (c.kind() == StorageKind::Nested)
            for (auto &n : c.nested())
                n.reset();
    m_cols = std::move(cols);
    // Free slots, generations and order are copied as they are, so a RowId of the source names the
    // same row here. The listeners and the serial remain this store's own.
    m_nulls = from.m_nulls;
    m_gen = from.m_gen;
    m_free = from.m_free;
    m_natural = from.m_natural;
    m_rank = from.m_rank;
    m_rankValid = from.m_rankValid;
    if (m_bulk) {
        m_bulkDirty = true;
        return;
    }
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeReset(*this); });
}

void Store::beginBulk()
{
    ++m_bulk;
}

void Store::endBulk()
{
    // The first test keeps an unmatched call from taking the count below 0. With two nested bulks
    // the inner end returns at count 1, and the outer one sends the reset if something changed.
    if (m_bulk == 0 || --m_bulk > 0 || !m_bulkDirty)
        return;
    // Cleared before the call, so a bulk change that a listener makes during the reset is noted
    // and told by itself.
    m_bulkDirty = false;
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeReset(*this); });
}

void Store::notifyAboutToChange(RowId r)
{
    // Nothing is marked here; notifyChanged() does that once the write has been made.
    if (m_bulk)
        return;
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeRowAboutToChange(*this, r); });
}

void Store::notifyChanged(RowId r)
{
    if (m_bulk) {
        m_bulkDirty = true;
        return;
    }
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeRowChanged(*this, r); });
}

// A listener added twice is still called once. The store does not own it, so it has to be removed
// before it is destroyed.
void Store::addListener(StoreListener *l)
{
    if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end())
        m_listeners.push_back(l);
}

void Store::removeListener(StoreListener *l)
{
    // Removing one that is not registered does nothing. During a round of messages, a removed
    // listener not yet reached is skipped.
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), l), m_listeners.end());
}

} // namespace ds
