#pragma once
// Private to the packet reader and writer: how the rows of each level are coded, worked
// out once from the metadata, and the failure the coders throw inside (DataPacket turns
// it into a PacketResult; it never leaves this layer).
#include "DataPacket.h"

#include <memory>
#include <vector>

namespace ds::packet {

using Failure = platform::Error<PacketError>;

[[noreturn]] void fail(PacketError code, const QString &message);

struct LevelPlan;

struct FieldPlan {
    ValueKind kind = ValueKind::Int;
    int size = 0;       // value bytes, or length-prefix bytes
    int width = 0;      // WIDTH parameter: 8-bit texts are read up to it
    int defSize = 0;    // characters a text keeps when written (0: no limit)
    int column = 0;     // the store column that holds the field
    QString name;
    QString xmlName;    // the XML reader finds the values under it; empty: under name
    const LevelPlan *child = nullptr;
};

struct LevelPlan {
    QString table;      // for messages
    int flagBytes = 0;
    std::vector<FieldPlan> fields;  // in file order
    std::vector<std::unique_ptr<LevelPlan>> children;
    // Store column -> file field, for writers that walk the store's columns.
    std::vector<int> fileIndexOfColumn;
};

// What the rows of a file may cost in memory, checked as they are read: rows and child
// tables cost far more in memory than in the file, so a damaged count cannot make the
// reader take more than a bounded multiple of the file's size.
class MemoryBudget {
public:
    explicit MemoryBudget(qsizetype fileBytes) : m_left(quint64(fileBytes) * 64 + (quint64(256) << 20)) {}
    void row(const LevelPlan &l) { spend(24 * quint64(l.fields.size()) + 16); }
    void rows(const LevelPlan &l, quint64 n)
    {
        if (n > m_left)
            fail(PacketError::Damaged, QStringLiteral("damaged file: its rows would need more memory than a file of its size can"));
        spend(n * (24 * quint64(l.fields.size()) + 16));
    }
    void table(const LevelPlan &l) { spend(320 * quint64(l.fields.size()) + 64); }

private:
    void spend(quint64 n)
    {
        if (n > m_left)
            fail(PacketError::Damaged, QStringLiteral("damaged file: its rows would need more memory than a file of its size can"));
        m_left -= n;
    }
    quint64 m_left;
};

// The plan of a level against the table that holds (or gets) its rows. With byName the
// file's fields are matched to def's by name and everything must agree (else Mismatch);
// without, field i is column i (def was made from the metadata or the metadata from def).
std::unique_ptr<LevelPlan> makePlan(const PacketLevel &level, const TableDef &def, bool byName);

// Refuses a packet whose levels hold a change log.
void checkNoChangeLog(const PacketLevel &level);

// Where a writer puts the packet as it builds it: pieces in file order, none larger than
// about kPiece plus one row. put throws Failure when the bytes cannot be taken.
class PacketSink {
public:
    static constexpr qsizetype kPiece = 256 * 1024;
    virtual ~PacketSink() = default;
    virtual void put(QByteArrayView bytes) = 0;
};

// Every piece appended to one buffer.
class BufferSink : public PacketSink {
public:
    explicit BufferSink(QByteArray &out) : m_out(out) { m_out.clear(); }
    void put(QByteArrayView bytes) override { m_out.append(bytes); }

private:
    QByteArray &m_out;
};

} // namespace ds::packet
