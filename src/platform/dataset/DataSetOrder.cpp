// Which rows a cursor shows and in what order: the index it sorts on, the range on the
// sort key, the filter, the comparisons of two rows and a row's place in the view.
#include "DataSet.h"

#include "Cell.h"
#include "Filter.h"

#include <algorithm>
#include <cstring>

namespace ds {

// Turns the chosen order into m_key, which the row comparisons, the range and the sort read. A
// named index wins over m_indexFieldNames, and its flags apply to each of its fields. "_A;_B"
// gives _A first, then _B; no fields give an empty key, meaning the store's own order. A bad field
// throws with the key cleared or half filled, so callers check beforehand or restore it.
void DataSet::resolveIndex()
{
    m_key.clear();
    QString fields = m_indexFieldNames;
    bool desc = false;
    bool ci = false;
    if (!m_indexName.isEmpty()) {
        for (const IndexDef &i : m_indexes)
            if (i.name.compare(m_indexName, Qt::CaseInsensitive) == 0) {
                fields = i.fields;
                desc = i.descending;
                ci = i.caseInsensitive;
            }
    }
    for (const QString &raw : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString n = raw.trimmed();
        const int f = m_def->indexOf(n);
        if (f < 0)
            throw error(QStringLiteral("cannot order on '%1': no such field").arg(n));
        if (m_def->field(f).type == FieldType::Nested)
            throw error(QStringLiteral("cannot order on nested table field '%1'").arg(n));
        m_key.push_back({f, desc, ci});
    }
}

QString DataSet::indexFieldNames() const
{
    if (!m_indexName.isEmpty())
        for (const IndexDef &i : m_indexes)
            if (i.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
                return i.fields;
    return m_indexFieldNames;
}

void DataSet::setIndexFieldNames(const QString &fields)
{
    requireActiveOrInactive();
    checkBrowseMode();
    const QString oldFields = m_indexFieldNames;
    const QString oldName = m_indexName;
    m_indexFieldNames = fields;
    // resolveIndex() prefers a named index, so with the name kept the new field list would have no
    // effect.
    m_indexName.clear();
    try {
        resolveIndex();
    } catch (...) {
        m_indexFieldNames = oldFields;
        m_indexName = oldName;
        // The failed call has already cleared m_key; resolving the old order again makes it match
        // m_rows, which is still sorted that way.
        resolveIndex();
        throw;
    }
    // The limits belong to the old key's fields by position; left on, they would be compared with
    // other fields.
    m_rangeOn = false;
    rebuildView(ResetReason::Reordered, true);
}

// Checks the fields now, so that choosing the index later does not fail in resolveIndex(). Lookups
// by name ignore case, so names must differ by more than case.
void DataSet::addIndex(const IndexDef &index)
{
    if (index.name.isEmpty())
        throw error(QStringLiteral("an index needs a name"));
    if (hasIndex(index.name))
        throw error(QStringLiteral("an index named '%1' exists already").arg(index.name));
    for (const QString &raw : index.fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int f = m_def->indexOf(raw.trimmed());
        if (f < 0 || m_def->field(f).type == FieldType::Nested)
            throw error(QStringLiteral("index '%1': no field '%2' to order on").arg(index.name, raw.trimmed()));
    }
    m_indexes.push_back(index);
}

void DataSet::addIndex(const QString &name, const QString &fields, bool descending)
{
    addIndex(IndexDef{name, fields, descending, false});
}

bool DataSet::hasIndex(const QString &name) const
{
    return std::any_of(m_indexes.begin(), m_indexes.end(),
                       [&](const IndexDef &i) { return i.name.compare(name, Qt::CaseInsensitive) == 0; });
}

void DataSet::setIndexName(const QString &name)
{
    if (!name.isEmpty() && !hasIndex(name))
        throw error(QStringLiteral("no index named '%1'").arg(name));
    requireActiveOrInactive();
    checkBrowseMode();
    m_indexName = name;
    if (!name.isEmpty())
        m_indexFieldNames.clear();
    resolveIndex();
    m_rangeOn = false;
    rebuildView(ResetReason::Reordered, true);
}

// A closed cursor passes: its order may be set, and fillRows() simply gives it no rows.
void DataSet::requireActiveOrInactive() const
{
    if (m_state == State::Opening)
        throw error(QStringLiteral("cannot change the view while the table is being opened"));
}

void DataSet::setRange(const QVariant &low, const QVariant &high)
{
    setRange(QVariantList{low}, QVariantList{high});
}

// Limits match the key from its front: on "_A;_B", setRange(5, 5) limits _A and leaves _B free.
// There may not be more limits than key fields, because inRange() uses one index for both lists.
void DataSet::setRange(const QVariantList &low, const QVariantList &high)
{
    if (m_key.empty())
        throw error(QStringLiteral("a range needs an order: set the index first"));
    if (low.size() != high.size() || low.isEmpty() || size_t(low.size()) > m_key.size())
        throw error(QStringLiteral("a range takes one low and one high value per ordered field"));
    std::vector<Cell> lo, hi;
    for (qsizetype i = 0; i < low.size(); ++i) {
        const FieldDef &d = m_def->field(m_key[size_t(i)].field);
        FieldDef plain = d; // limits of a range are not field values: no range check
        plain.minValue.reset();
        plain.maxValue.reset();
        plain.size = 0;
        lo.push_back(toCell(m_def->name, plain, low[i]));
        hi.push_back(toCell(m_def->name, plain, high[i]));
    }
    // Both limits are converted by now, so a value that cannot be converted throws with the old
    // range and a pending edit untouched.
    checkBrowseMode();
    m_rangeLow = std::move(lo);
    m_rangeHigh = std::move(hi);
    m_rangeOn = true;
    rebuildView(ResetReason::ViewChanged, false);
}

void DataSet::cancelRange()
{
    if (!m_rangeOn)
        return;
    checkBrowseMode();
    m_rangeOn = false;
    rebuildView(ResetReason::ViewChanged, false);
}

// Parses before changing anything, so a bad text leaves the old filter in place. A blank text
// leaves m_filter null, and passes() then rejects no row on its account even while m_filtered is
// on.
void DataSet::setFilter(const QString &text)
{
    std::shared_ptr<const Filter> f;
    if (!text.trimmed().isEmpty())
        f = Filter::parse(*m_def, text);
    if (m_filtered)
        checkBrowseMode();
    m_filterText = text;
    m_filter = std::move(f);
    if (m_filtered)
        rebuildView(ResetReason::ViewChanged, false);
}

void DataSet::setFiltered(bool on)
{
    if (m_filtered == on)
        return;
    checkBrowseMode();
    m_filtered = on;
    rebuildView(ResetReason::ViewChanged, false);
}

// A later field counts only while those before it tie. With limits {1, 3} and {2, 1}, row (1, 9)
// is in: 9 is above 3, and 1 is already below the high 2. Row (2, 4) is out: 2 ties with the high
// 2 and 4 is above 1. The descending flag is not used, so low is the smaller value in either
// direction.
bool DataSet::inRange(RowId r) const
{
    // Lexicographic: low <= (key fields of r) <= high.
    int cl = 0;
    for (size_t i = 0; i < m_rangeLow.size() && cl == 0; ++i)
        cl = compareStoreCell(*m_store, r, m_key[i].field, m_rangeLow[i], m_key[i].caseInsensitive);
    if (cl < 0)
        return false;
    int ch = 0;
    for (size_t i = 0; i < m_rangeHigh.size() && ch == 0; ++i)
        ch = compareStoreCell(*m_store, r, m_key[i].field, m_rangeHigh[i], m_key[i].caseInsensitive);
    return ch <= 0;
}

bool DataSet::passes(RowId r) const
{
    if (m_rangeOn && !inRange(r))
        return false;
    if (m_filtered && m_filter && !m_filter->matches(*m_store, r))
        return false;
    return true;
}

int DataSet::compareKey(RowId a, RowId b) const
{
    for (const KeyField &k : m_key) {
        int c = compareStoreStore(*m_store, a, b, k.field, k.caseInsensitive);
        if (c)
            return k.descending ? -c : c;
    }
    return 0;
}

// Equal keys fall back to the store's rank, which is not reversed for a descending key, so
// duplicates stand in the same order either way. The binary search in lowerPos() needs this to
// agree with the order sortRows() leaves.
int DataSet::compareRows(RowId a, RowId b) const
{
    if (a == b)
        return 0;
    const int c = compareKey(a, b);
    if (c)
        return c;
    const auto ra = m_store->rank(a);
    const auto rb = m_store->rank(b);
    return ra < rb ? -1 : (rb < ra ? 1 : 0);
}

// Needs m_rows sorted by compareRows(). With keys 10, 20, 30, a new row with 40 gets position 3
// from the first test alone; a new 20 of later rank gets 2.
int DataSet::lowerPos(RowId r) const
{
    if (m_rows.empty())
        return 0;
    // Appending in order is the common case.
    if (compareRows(m_rows.back(), r) < 0)
        return int(m_rows.size());
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), r,
                               [&](RowId x, RowId y) { return compareRows(x, y) < 0; });
    return int(it - m_rows.begin());
}

// Searches by the row's present values, so a row whose key changed after it was placed can be
// missed. The live check comes first because the comparison reads the store.
int DataSet::findPos(RowId r) const
{
    if (!m_store || !m_store->isLive(r))
        return -1;
    const int p = lowerPos(r);
    return (p < int(m_rows.size()) && m_rows[size_t(p)] == r) ? p : -1;
}

// Equal keys keep the order they come in, which is the store's. Each branch must order as
// compareKey() does, or the binary searches on the view would miss rows.
void DataSet::sortRows(std::vector<RowId> &rows) const
{
    if (m_key.empty() || rows.size() < 2)
        return;
    // Rows already in order stay as they are, as a stable sort would leave them. A
    // child's rows mostly are (added in key order), and its view is made again at every
    // move of its parent.
    bool ordered = true;
    for (size_t i = 1; ordered && i < rows.size(); ++i)
        ordered = compareKey(rows[i - 1], rows[i]) <= 0;
    if (ordered)
        return;
    if (m_key.size() == 1) {
        const KeyField k = m_key[0];
        const StorageKind kind = storageKind(m_def->field(k.field).type);
        // UInt64 is left out because keys are compared as qint64, where 2^63 and above would turn
        // negative and sort before 0.
        if (kind == StorageKind::Int32 || kind == StorageKind::Bool
            || (kind == StorageKind::Int64 && m_def->field(k.field).type != FieldType::UInt64)) {
            // Nulls first, then values; the position breaks ties so the order is stable.
            struct Key {
                qint64 v;
                bool notNull;
                std::uint32_t pos;
            };
            std::vector<Key> keys(rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                const bool n = m_store->isNull(rows[i], k.field);
                keys[i] = {n ? 0 : m_store->intValue(rows[i], k.field), !n, std::uint32_t(i)};
            }
            auto less = [](const Key &a, const Key &b) {
                if (a.notNull != b.notNull)
                    return !a.notNull;
                return a.v < b.v;
            };
            // Descending swaps the arguments of less() but not the position test: 3, null, 3 at
            // positions 0, 1, 2 come out as 0, 2, 1, with nulls last and the 3s in their old
            // order.
            if (k.descending)
                std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
                    if (less(b, a))
                        return true;
                    if (less(a, b))
                        return false;
                    return a.pos < b.pos;
                });
            else
                std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
                    if (less(a, b))
                        return true;
                    if (less(b, a))
                        return false;
                    return a.pos < b.pos;
                });
            std::vector<RowId> out(rows.size());
            for (size_t i = 0; i < keys.size(); ++i)
                out[i] = rows[keys[i].pos];
            rows.swap(out);
            return;
        }
    }
    if (m_key.size() == 1 && storageKind(m_def->field(m_key[0].field).type) == StorageKind::Text) {
        // Texts are looked up once, not at every comparison.
        const KeyField k = m_key[0];
        struct Key {
            Store::TextRef t;
            bool notNull;
            std::uint32_t pos;
        };
        std::vector<Key> keys(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            keys[i] = {m_store->textRef(rows[i], k.field), !m_store->isNull(rows[i], k.field), std::uint32_t(i)};
        auto view = [](const Store::TextRef &t) -> QAnyStringView {
            if (t.wide)
                return QStringView(reinterpret_cast<const QChar *>(t.data), qsizetype(t.len));
            return QLatin1StringView(t.data, qsizetype(t.len));
        };
        const Qt::CaseSensitivity cs = k.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        auto cmp = [&](const Key &a, const Key &b) {
            if (a.notNull != b.notNull)
                return a.notNull ? 1 : -1;
            if (!a.t.wide && !b.t.wide && cs == Qt::CaseSensitive) {
                // Latin-1 orders by byte value, as its characters do.
                const int c = std::memcmp(a.t.data, b.t.data, std::min(a.t.len, b.t.len));
                if (c)
                    return c;
                // The shared part is equal here, so the shorter text goes first: "AB" before
                // "ABC".
                return a.t.len < b.t.len ? -1 : (b.t.len < a.t.len ? 1 : 0);
            }
            return QAnyStringView::compare(view(a.t), view(b.t), cs);
        };
        std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
            int c = cmp(a, b);
            if (k.descending)
                c = -c;
            // std::sort is not stable, so the position breaks ties, unaffected by the sign change
            // above.
            return c ? c < 0 : a.pos < b.pos;
        });
        std::vector<RowId> out(rows.size());
        for (size_t i = 0; i < keys.size(); ++i)
            out[i] = rows[keys[i].pos];
        rows.swap(out);
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](RowId a, RowId b) { return compareKey(a, b) < 0; });
}

// Makes m_rows anew and places the cursor. The current row is noted by id before the list is
// cleared, since its old position means nothing afterwards. If it is to be kept and still passes,
// the cursor follows it; otherwise it goes to position 0. Without a store, or when inactive, there
// are no rows and both bof and eof are set.
void DataSet::fillRows(bool keepCurrent)
{
    const bool had = m_store && m_cur >= 0 && m_cur < int(m_rows.size());
    const RowId keep = had ? m_rows[size_t(m_cur)] : 0;
    m_rows.clear();
    if (m_store && m_state != State::Inactive) {
        const int n = m_store->rowCount();
        m_rows.reserve(size_t(n));
        const bool all = !m_rangeOn && !(m_filtered && m_filter);
        for (int i = 0; i < n; ++i) {
            const RowId r = m_store->rowAt(i);
            if (all || passes(r))
                m_rows.push_back(r);
        }
        sortRows(m_rows);
    }
    int pos = 0;
    if (keepCurrent && had) {
        const int p = findPos(keep);
        pos = p >= 0 ? p : 0;
    }
    moveTo(pos);
    // Only a kept row below the first clears bof: one found at position 3 does, one found at 0 or
    // lost does not.
    m_bof = !(keepCurrent && had && pos > 0);
    m_eof = m_rows.empty();
    // The new row was to stand before m_insertBefore; once that row has left the view, the new one
    // goes to the end.
    if (m_state == State::Insert && !m_insertAtEnd && findPos(m_insertBefore) < 0)
        m_insertAtEnd = true;
}

} // namespace ds
