#include "Store.h"

#include "Cell.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace ds {

namespace {
constexpr std::uint32_t kWide = 0x80000000u;
std::atomic<std::uint64_t> g_storeSerial{0};

// Calls each listener registered now, skipping any that an earlier call removed.
template <class Call>
void tellListeners(const std::vector<StoreListener *> &listeners, Call call)
{
    const auto now = listeners;
    for (StoreListener *l : now)
        if (std::find(listeners.begin(), listeners.end(), l) != listeners.end())
            call(l);
}
} // namespace

struct Store::Column {
    StorageKind kind;
    std::vector<std::uint64_t> nulls; // bit set: null
    std::vector<std::int32_t> i32;
    std::vector<std::int64_t> i64;
    std::vector<double> f64;
    std::vector<std::uint8_t> u8;
    std::vector<std::uint32_t> off; // text: byte offset in arena
    std::vector<std::uint32_t> len; // text: characters, kWide set for 16-bit characters
    std::vector<char> arena;
    size_t garbage = 0;
    std::vector<QByteArray> bytes;
    std::vector<std::unique_ptr<Store>> nested;

    explicit Column(StorageKind k) : kind(k) {}

    // One more slot, at index n - 1.
    void growOne(size_t n)
    {
        if (nulls.size() * 64 < n)
            nulls.push_back(0);
        switch (kind) {
        case StorageKind::Int32: i32.push_back(0); break;
        case StorageKind::Int64: i64.push_back(0); break;
        case StorageKind::Float: f64.push_back(0); break;
        case StorageKind::Bool: u8.push_back(0); break;
        case StorageKind::Text: off.push_back(0); len.push_back(0); break;
        case StorageKind::Bytes: bytes.emplace_back(); break;
        case StorageKind::Nested: nested.emplace_back(); break;
        }
    }
    bool isNull(RowId r) const { return kind != StorageKind::Nested && (nulls[r >> 6] >> (r & 63)) & 1; }
    void setNullBit(RowId r, bool n)
    {
        if (n)
            nulls[r >> 6] |= (std::uint64_t(1) << (r & 63));
        else
            nulls[r >> 6] &= ~(std::uint64_t(1) << (r & 63));
    }
    size_t textBytes(RowId r) const
    {
        const std::uint32_t l = len[r];
        return (l & kWide) ? size_t(l & ~kWide) * 2 : size_t(l);
    }
    void dropText(RowId r)
    {
        garbage += textBytes(r);
        len[r] = 0;
        off[r] = 0;
    }
    void compact(const std::vector<bool> &live)
    {
        std::vector<char> fresh;
        fresh.reserve(arena.size() - garbage + 16);
        for (size_t r = 0; r < len.size(); ++r) {
            if (!live[r] || len[r] == 0)
                continue;
            const size_t nb = textBytes(RowId(r));
            if (len[r] & kWide)
                while (fresh.size() & 1)
                    fresh.push_back(0);
            const size_t at = fresh.size();
            fresh.insert(fresh.end(), arena.begin() + off[r], arena.begin() + off[r] + nb);
            off[r] = std::uint32_t(at);
        }
        arena.swap(fresh);
        garbage = 0;
    }
    void setText(RowId r, QStringView v, const std::vector<bool> &live)
    {
        bool narrow = true;
        for (QChar ch : v)
            if (ch.unicode() > 0xFF) {
                narrow = false;
                break;
            }
        const size_t nb = narrow ? size_t(v.size()) : size_t(v.size()) * 2;
        const size_t old = textBytes(r);
        const bool oldWide = len[r] & kWide;
        size_t at;
        if (old > 0 && nb <= old && oldWide == !narrow) {
            at = off[r];
            garbage += old - nb;
        } else {
            garbage += old;
            if (garbage > 65536 && garbage > arena.size() / 2) {
                len[r] = 0;
                compact(live);
            }
            if (!narrow)
                while (arena.size() & 1)
                    arena.push_back(0);
            at = arena.size();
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
        off[r] = std::uint32_t(at);
        len[r] = std::uint32_t(v.size()) | (narrow ? 0 : kWide);
    }
};

Store::Store(std::shared_ptr<const TableDef> def) : m_def(std::move(def)), m_serial(++g_storeSerial)
{
    for (const FieldDef &f : m_def->fields)
        m_cols.push_back(std::make_unique<Column>(storageKind(f.type)));
}

Store::~Store()
{
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeDestroyed(*this); });
}

int Store::naturalIndexOf(RowId r) const
{
    if (!isLive(r))
        return -1;
    return int(rank(r));
}

std::uint32_t Store::rank(RowId r) const
{
    if (!m_rankValid)
        rebuildRanks();
    return m_rank[r];
}

void Store::rebuildRanks() const
{
    m_rank.assign(m_live.size(), 0);
    for (size_t i = 0; i < m_natural.size(); ++i)
        m_rank[m_natural[i]] = std::uint32_t(i);
    m_rankValid = true;
}

bool Store::isNull(RowId r, int f) const
{
    return m_cols[size_t(f)]->isNull(r);
}

qint64 Store::intValue(RowId r, int f) const
{
    const Column &c = *m_cols[size_t(f)];
    switch (c.kind) {
    case StorageKind::Int32: return c.i32[r];
    case StorageKind::Int64: return c.i64[r];
    case StorageKind::Bool: return c.u8[r];
    case StorageKind::Float: return qint64(c.f64[r]);
    default: return 0;
    }
}

double Store::floatValue(RowId r, int f) const
{
    const Column &c = *m_cols[size_t(f)];
    if (c.kind == StorageKind::Float)
        return c.f64[r];
    return double(intValue(r, f));
}

Store::TextRef Store::textRef(RowId r, int f) const
{
    const Column &c = *m_cols[size_t(f)];
    if (c.kind != StorageKind::Text || c.len[r] == 0)
        return {"", 0, false};
    return {c.arena.data() + c.off[r], c.len[r] & ~kWide, bool(c.len[r] & kWide)};
}

QString Store::textValue(RowId r, int f) const
{
    const Column &c = *m_cols[size_t(f)];
    if (c.kind != StorageKind::Text)
        return cellToText(m_def->field(f).type, storeCell(*this, r, f));
    const TextRef t = textRef(r, f);
    if (t.wide)
        return QString(reinterpret_cast<const QChar *>(t.data), qsizetype(t.len));
    return QString::fromLatin1(t.data, qsizetype(t.len));
}

QByteArray Store::bytesValue(RowId r, int f) const
{
    const Column &c = *m_cols[size_t(f)];
    return c.kind == StorageKind::Bytes ? c.bytes[r] : QByteArray();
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
    Column &c = *m_cols[size_t(f)];
    if (c.kind == StorageKind::Nested)
        return;
    if (c.kind == StorageKind::Text)
        c.dropText(r);
    else if (c.kind == StorageKind::Bytes)
        c.bytes[r] = QByteArray();
    c.setNullBit(r, true);
}

void Store::setInt(RowId r, int f, qint64 v)
{
    Column &c = *m_cols[size_t(f)];
    switch (c.kind) {
    case StorageKind::Int32: c.i32[r] = std::int32_t(v); break;
    case StorageKind::Int64: c.i64[r] = v; break;
    case StorageKind::Bool: c.u8[r] = v ? 1 : 0; break;
    case StorageKind::Float: c.f64[r] = double(v); break;
    case StorageKind::Text: c.setText(r, QString::number(v), m_live); break;
    default: return;
    }
    c.setNullBit(r, false);
}

void Store::setFloat(RowId r, int f, double v)
{
    Column &c = *m_cols[size_t(f)];
    if (c.kind == StorageKind::Float) {
        c.f64[r] = v;
        c.setNullBit(r, false);
    } else {
        setInt(r, f, qint64(v));
    }
}

void Store::setText(RowId r, int f, QStringView v)
{
    Column &c = *m_cols[size_t(f)];
    if (c.kind == StorageKind::Text) {
        c.setText(r, v, m_live);
        c.setNullBit(r, false);
    } else {
        setValue(r, f, QVariant(v.toString()));
    }
}

void Store::setBytes(RowId r, int f, const QByteArray &v)
{
    Column &c = *m_cols[size_t(f)];
    if (c.kind == StorageKind::Bytes) {
        c.bytes[r] = v;
        c.setNullBit(r, false);
    } else if (c.kind == StorageKind::Text) {
        setText(r, f, QString::fromLatin1(v));
    }
}

Store &Store::nested(RowId r, int f)
{
    Column &c = *m_cols[size_t(f)];
    if (c.kind != StorageKind::Nested)
        throw Error(m_def->name, m_def->field(f).name, QStringLiteral("is not a nested table field"));
    if (!c.nested[r])
        c.nested[r] = std::make_unique<Store>(m_def->field(f).child);
    return *c.nested[r];
}

const Store *Store::nestedIfAny(RowId r, int f) const
{
    const Column &c = *m_cols[size_t(f)];
    return c.kind == StorageKind::Nested ? c.nested[r].get() : nullptr;
}

Store *Store::nestedIfAny(RowId r, int f)
{
    Column &c = *m_cols[size_t(f)];
    return c.kind == StorageKind::Nested ? c.nested[r].get() : nullptr;
}

RowId Store::allocSlot()
{
    RowId r;
    if (!m_free.empty()) {
        r = m_free.back();
        m_free.pop_back();
    } else {
        r = RowId(m_live.size());
        m_live.push_back(false);
        m_gen.push_back(0);
        if (m_rankValid)
            m_rank.push_back(0);
        for (auto &c : m_cols)
            c->growOne(m_live.size());
    }
    m_live[r] = true;
    for (auto &c : m_cols)
        if (c->kind != StorageKind::Nested)
            c->setNullBit(r, true);
    return r;
}

void Store::freeSlot(RowId r)
{
    for (auto &c : m_cols) {
        switch (c->kind) {
        case StorageKind::Text: c->dropText(r); break;
        case StorageKind::Bytes: c->bytes[r] = QByteArray(); break;
        default: break;
        }
    }
    m_live[r] = false;
    ++m_gen[r];
    m_free.push_back(r);
}

RowId Store::addRowQuiet(RowId before, bool atEnd)
{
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

RowId Store::insertRowBefore(RowId before)
{
    const RowId r = addRowQuiet(before, false);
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
        tellListeners(m_listeners, [&](StoreListener *l) { l->storeRowAboutToBeRemoved(*this, r); });
    }
    const std::uint32_t at = rank(r);
    m_natural.erase(m_natural.begin() + at);
    if (at != m_natural.size())
        m_rankValid = false;
    // Children go after the cursors have moved off the row.
    for (auto &c : m_cols)
        if (c->kind == StorageKind::Nested)
            c->nested[r].reset();
    freeSlot(r);
}

void Store::clear()
{
    for (auto &c : m_cols)
        if (c->kind == StorageKind::Nested)
            for (auto &n : c->nested)
                n.reset();
    m_natural.clear();
    m_live.clear();
    m_gen.clear();
    m_free.clear();
    m_rank.clear();
    m_rankValid = true;
    for (auto &c : m_cols)
        c = std::make_unique<Column>(c->kind);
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
    if (m_bulk == 0 || --m_bulk > 0 || !m_bulkDirty)
        return;
    m_bulkDirty = false;
    tellListeners(m_listeners, [&](StoreListener *l) { l->storeReset(*this); });
}

void Store::notifyAboutToChange(RowId r)
{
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

void Store::addListener(StoreListener *l)
{
    if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end())
        m_listeners.push_back(l);
}

void Store::removeListener(StoreListener *l)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), l), m_listeners.end());
}

} // namespace ds
