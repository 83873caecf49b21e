// The XML reader on documents built to make it slow: one <ROW> with N attributes, and a
// packet of N fields whose one row gives its values in reverse order. Either is refused
// or read in time linear in N: the fitted complexity is O(N). Where bytes_per_second
// still falls with N, it is the memory of N fields outgrowing the caches: the work
// itself (instructions counted under callgrind) grows as N.
//
//   build/bench/bench_packetxml --benchmark_filter=RowAttributes
#include "platform/dataset/DataPacket.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ds;

constexpr const char *kHead = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA>";

// ID and Name, as a table of a real installation starts; the row then gives N - 1
// values for fields no table has, so the load refuses it.
QByteArray manyAttributesInARow(int n)
{
    QByteArray d = kHead;
    d += "<FIELDS><FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"16\"/>"
         "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW ID=\"1\"";
    for (int i = 1; i < n; ++i)
        d += " _Campo" + QByteArray::number(i) + "=\"1\"";
    d += "/></ROWDATA></DATAPACKET>";
    return d;
}

// N fields of its own and one row that gives all N values, the last field first.
QByteArray manyFieldsOneRow(int n)
{
    QByteArray d = kHead;
    d += "<FIELDS>";
    for (int i = 0; i < n; ++i)
        d += "<FIELD attrname=\"_Campo" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
    d += "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW";
    for (int i = n - 1; i >= 0; --i)
        d += " _Campo" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    d += "/></ROWDATA></DATAPACKET>";
    return d;
}

std::shared_ptr<const TableDef> smallTable()
{
    auto def = std::make_shared<TableDef>(QStringLiteral("CDSet_Ingressi"));
    def->integer(QStringLiteral("ID"));
    def->text(QStringLiteral("Name"), 16);
    return def;
}

void finish(benchmark::State &state, qsizetype bytes)
{
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(state.range(0));
    state.counters["attributes"] = double(state.range(0));
}

void BM_RowAttributesRefused(benchmark::State &state)
{
    const QByteArray doc = manyAttributesInARow(int(state.range(0)));
    const auto def = smallTable();
    for (auto _ : state) {
        Store dest(def);
        const PacketResult r = DataPacket::loadStore(dest, doc);
        if (r || r.code() != PacketError::Mismatch) {
            state.SkipWithError("the row was not refused as a mismatch");
            return;
        }
        benchmark::DoNotOptimize(dest.rowCount());
    }
    finish(state, doc.size());
}

void BM_RowAttributesReadInReverse(benchmark::State &state)
{
    const QByteArray doc = manyFieldsOneRow(int(state.range(0)));
    for (auto _ : state) {
        Packet p;
        const PacketResult r = DataPacket::read(doc, p);
        if (!r || p.rows->rowCount() != 1) {
            state.SkipWithError("the packet was not read");
            return;
        }
        benchmark::DoNotOptimize(p.rows->rowCount());
    }
    finish(state, doc.size());
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int n : {12500, 25000, 50000, 100000, 200000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(BM_RowAttributesRefused)->Apply(sizes);
BENCHMARK(BM_RowAttributesReadInReverse)->Apply(sizes);

BENCHMARK_MAIN();
