// Damaged table files must fail cleanly: a RecordDecodeError, never a crash, a hang or an
// unbounded allocation. The first byte picks the table; the rest is its file. What decodes
// must encode again and decode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"
#include "game/DataTable/Format/RecordCodec.h"

namespace {

template <typename Row>
void Exercise(std::span<const std::uint8_t> bytes, bool grouped) {
  std::vector<std::shared_ptr<Row>> rows;
  try {
    rows = DecodeTableRows<Row>(bytes, "fuzz.bytes");
  } catch (const RecordDecodeError&) {
    return;
  }
  const auto again = EncodeRecord(rows);
  if (EncodeRecord(DecodeTableRows<Row>(again, "fuzz.bytes")) != again) std::abort();

  // The loader's keying of the same rows (duplicates, nil rows).
  DataTableLoader loader([&](std::string_view) { return std::optional<std::vector<std::uint8_t>>(again); });
  if constexpr (requires(Row r) { r.GroupID; }) {
    if (grouped) {
      (void)loader.LoadGroupTableData<Row>("fuzz.bytes");
      return;
    }
  }
  (void)loader.LoadTableData<Row>("fuzz.bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const int pick = data[0] % DataTableCount;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  int index = 0;
  ForEachDataTable([&](auto descriptor) {
    using Row = typename decltype(descriptor)::Row;
    if (index++ == pick) Exercise<Row>(bytes, descriptor.grouped);
  });
  return 0;
}
