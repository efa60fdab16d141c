// Decoding all 22 shipped tables (<build>/content/DataTable/binary), in the same run as a
// bare msgpack::unpack of the same bytes, which is the floor: the difference is what the
// record formatters and the loader's keying cost.
#include <benchmark/benchmark.h>

#include <map>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"
#include "game/DataTable/TableBytesSource.h"

namespace {

using Files = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

// Reads the tables from disk on the first call and returns the same map from then on, so the three
// benchmarks work on identical bytes. A file that cannot be read is left out of the map.
const Files& ShippedTables() {
  static const Files files = [] {
    Files out;
    const auto folder = DefaultContentRoot() / "DataTable" / "binary";
    ForEachDataTable([&](auto descriptor) {
      if (auto bytes = ReadWholeFile(folder / std::string(descriptor.fileName))) {
        out.emplace(std::string(descriptor.fileName), std::move(*bytes));
      }
    });
    return out;
  }();
  return files;
}

std::size_t TotalBytes() {
  std::size_t total = 0;
  for (const auto& [name, bytes] : ShippedTables()) total += bytes.size();
  return total;
}

void BM_BareUnpack(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& [name, bytes] : ShippedTables()) {
      // The handle owns the memory of the unpacked objects and releases it at the end of each
      // pass, so allocation and release are both part of the measured floor.
      auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      benchmark::DoNotOptimize(handle.get().type);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
  // Shows how many files were found; a low count means the byte total and the times cover fewer
  // tables.
  state.counters["tables"] = static_cast<double>(ShippedTables().size());
}

void BM_DecodeRows(benchmark::State& state) {
  for (auto _ : state) {
    // The generic lambda is instantiated once per table, which is how each file gets decoded as
    // its own row type.
    ForEachDataTable([&](auto descriptor) {
      using Row = typename decltype(descriptor)::Row;
      auto it = ShippedTables().find(descriptor.fileName);
      // Leaves the lambda for this one table and goes on with the next. TotalBytes does not count
      // an absent table either, so the throughput stays right.
      if (it == ShippedTables().end()) return;
      auto rows = DecodeTableRows<Row>(it->second, descriptor.fileName);
      benchmark::DoNotOptimize(rows.data());
    });
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}

void BM_LoadAllTables(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    // A new loader for each iteration, so no pass can reuse rows decoded by the one before. The
    // source returns a copy of the bytes, and that copy is timed as well.
    DataTableLoader loader([](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
      auto it = ShippedTables().find(address.substr(address.find_last_of('/') + 1));
      if (it == ShippedTables().end()) return std::nullopt;
      return it->second;
    });
    loader.LoadAllData_Editor();
    benchmark::DoNotOptimize(loader.Text().size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}

BENCHMARK(BM_BareUnpack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace
