#pragma once
// The rows of one table instance: the root table, or the child rows that one parent
// row holds in one nested field. Values are kept in typed column vectors (no QVariant
// per value); texts sit in a per-column pool, one byte per character when they allow it.
//
// Cursors (DataSet) show a Store; the Store tells them of every change so their views
// stay current. Direct Store access is the low-level door for the data-packet reader
// and writer: it runs no events, no range or read-only checks and no change handlers.
//
// Walking every row of every level, for a writer:
//   void write(const ds::Store &s) {
//       for (int i = 0; i < s.rowCount(); ++i) {        // insertion order
//           ds::RowId r = s.rowAt(i);
//           for (int f = 0; f < s.def().fieldCount(); ++f)
//               if (s.def().field(f).type == ds::FieldType::Nested) {
//                   if (const ds::Store *c = s.nestedIfAny(r, f)) write(*c); // else: no child rows
//               } else if (s.isNull(r, f)) ... else ... s.value(r, f) / s.intValue(r, f) ...
//       }
//   }
// Building, for a reader (cursors are told once, at the end):
//   root.load([&](ds::Store &s) { ds::RowId r = s.appendRow(); s.setValue(r, 0, 7);
//                                 ds::Store &c = s.nested(r, 1); ... });
#include "TableDef.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ds {

using RowId = std::uint32_t; // a slot in the store; stable while the row lives

class StoreListener;

class Store {
public:
    explicit Store(std::shared_ptr<const TableDef> def);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    const TableDef &def() const { return *m_def; }
    std::shared_ptr<const TableDef> defPtr() const { return m_def; }
    std::uint64_t serial() const { return m_serial; } // unique per store for the whole run

    int rowCount() const { return int(m_natural.size()); }
    RowId rowAt(int naturalIndex) const { return m_natural[size_t(naturalIndex)]; }
    bool isLive(RowId r) const { return r < m_gen.size() && (m_gen[r] & 1); }
    std::uint32_t generation(RowId r) const { return r < m_gen.size() ? m_gen[r] >> 1 : 0; }

    // Values. Type conversions follow the field's type; no range, size or read-only check.
    bool isNull(RowId r, int f) const;
    QVariant value(RowId r, int f) const;
    qint64 intValue(RowId r, int f) const;   // integer kinds, Boolean, Date (Julian day), Time (ms of day),
                                             // DateTime (ms since Julian day 0)
    double floatValue(RowId r, int f) const;
    QString textValue(RowId r, int f) const;
    QByteArray bytesValue(RowId r, int f) const;
    void setValue(RowId r, int f, const QVariant &v);
    void setNull(RowId r, int f);
    void setInt(RowId r, int f, qint64 v);
    void setFloat(RowId r, int f, double v);
    void setText(RowId r, int f, QStringView v);
    void setBytes(RowId r, int f, const QByteArray &v);

    // Child rows of row r in nested field f. nested() makes the (empty) child store on
    // first use; nestedIfAny() returns null when it was never made (no child rows).
    Store &nested(RowId r, int f);
    const Store *nestedIfAny(RowId r, int f) const;
    Store *nestedIfAny(RowId r, int f);

    // Row management; cursors showing this store are told.
    RowId appendRow();                  // all values null
    void removeRow(RowId r);            // with every child row it holds
    // A row made without telling cursors, to be filled and then announced with
    // notifyInserted (posting a new row does this).
    RowId addRowQuiet(RowId before, bool atEnd);
    void notifyInserted(RowId r);
    void clear();
    // Replaces every row with a copy of from's rows, child rows at every depth included,
    // for many equal tables made cheaply (a prepared database copied per test input).
    // from has the same structure (its TableDef may be another instance); the copy keeps
    // this store's definitions. Cursors showing this store are told as for clear().
    void copyRows(const Store &from);
    // n rows at the end, all values null, made at once (a reader that knows the count
    // before the rows): rowAt(rowCount() - n) .. rowAt(rowCount() - 1).
    void appendRows(qsizetype n);

    // Tells listeners once at the end instead of per change (loading).
    void beginBulk();
    void endBulk();
    bool inBulk() const { return m_bulk > 0; }

    // Notifies listeners around a change of row r made through the set... calls
    // (the dataset does this on post).
    void notifyAboutToChange(RowId r);
    void notifyChanged(RowId r);

    // Internal: cursors register here.
    void addListener(StoreListener *l);
    void removeListener(StoreListener *l);
    // Natural (insertion order) rank of a live row, for stable ordering.
    std::uint32_t rank(RowId r) const;

    // Typed column access for fast comparisons.
    struct TextRef {
        const char *data;
        std::uint32_t len;
        bool wide;
    };
    TextRef textRef(RowId r, int f) const;

private:
    struct Column;
    RowId allocSlot();
    void addNullBlock();
    void freeSlot(RowId r);
    void rebuildRanks() const;
    bool nullBit(RowId r, int f) const;
    void setNullBit(RowId r, int f, bool n);

    std::shared_ptr<const TableDef> m_def;
    std::uint64_t m_serial;
    std::vector<Column> m_cols;
    std::vector<std::uint64_t> m_nulls; // bit set: null; one word per field for each 64 slots
    std::vector<std::uint32_t> m_gen; // per slot: generation << 1 | live
    std::vector<RowId> m_free;
    std::vector<RowId> m_natural;
    mutable std::vector<std::uint32_t> m_rank;
    mutable bool m_rankValid = true;
    std::vector<StoreListener *> m_listeners;
    int m_bulk = 0;
    bool m_bulkDirty = false;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void storeRowInserted(Store &, RowId) = 0;
    virtual void storeRowAboutToBeRemoved(Store &, RowId) = 0;
    virtual void storeRowAboutToChange(Store &, RowId) = 0;
    virtual void storeRowChanged(Store &, RowId) = 0;
    virtual void storeReset(Store &) = 0;
    virtual void storeDestroyed(Store &) = 0;
};

} // namespace ds
