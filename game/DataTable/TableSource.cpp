/*
 * Converts tables between JSON text and encoded bytes. Both directions reduce the given name to
 * its stem, let WithTable find the matching descriptor, and work inside a generic lambda because
 * the row type is known only there. Results leave the lambda through a captured variable, and a
 * false return becomes the unknown-name error.
 */
#include "game/DataTable/TableSource.h"

#include <fmt/format.h>

#include <optional>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/TableRowJson.h"

namespace {

// Drops the folders, then cuts at the first dot: "a/b/stat.json" becomes "stat".
std::string_view StemOf(std::string_view name) {
  const auto slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name = name.substr(slash + 1);
  const auto dot = name.find('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// Runs fn(descriptor) for the table whose file stem is `stem`; false when there is none.
template <typename Fn>
bool WithTable(std::string_view stem, Fn&& fn) {
  // The visit itself is not stopped, so this flag makes the first match win and turns later visits
  // into no-ops.
  bool found = false;
  ForEachDataTable([&](auto descriptor) {
    if (found || StemOf(descriptor.fileName) != stem) return;
    found = true;
    fn(descriptor);
  });
  return found;
}

}  // namespace

bool IsTableName(std::string_view name) {
  return WithTable(StemOf(name), [](auto) {});
}

std::vector<std::uint8_t> CompileTableSource(std::string_view sourceName, std::string_view jsonText) {
  Json source;
  try {
    source = Json::parse(jsonText);
  } catch (const Json::parse_error& e) {
    throw TableSourceError(fmt::format("{}: invalid JSON: {}", sourceName, e.what()));
  }
  if (!source.is_array()) throw TableSourceError(fmt::format("{}: expected a list of rows", sourceName));

  std::vector<std::uint8_t> bytes;
  const bool known = WithTable(StemOf(sourceName), [&](auto descriptor) {
    using Row = typename decltype(descriptor)::Row;
    std::vector<Row> rows(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
      // Checked before From so that the error can name the zero-based row index and the kind of
      // value found.
      if (!source[i].is_object()) {
        throw TableSourceError(fmt::format("{}: row {}: expected an object, found {}", sourceName, i,
                                           record_detail::JsonKindName(source[i])));
      }
      try {
        JsonFormatter<Row>::From(source[i], rows[i]);
      } catch (const JsonRecordError& e) {
        throw TableSourceError(fmt::format("{}: row {}: {}", sourceName, i, e.what()));
      }
    }
    // Encoding waits until the rows have been read; one bad row throws, and no partial table is
    // returned.
    bytes = EncodeRecord(rows);
  });
  // Reached after the JSON was parsed, so malformed text is reported ahead of an unknown name.
  if (!known) throw TableSourceError(fmt::format("{}: no table has this name", sourceName));
  return bytes;
}

Json DumpTableBytes(std::string_view fileName, std::span<const std::uint8_t> bytes) {
  Json out = Json::array();
  const bool known = WithTable(StemOf(fileName), [&](auto descriptor) {
    using Row = typename decltype(descriptor)::Row;
    for (const auto& row : DecodeTableRows<Row>(bytes, fileName)) out.push_back(RecordToJson(row));
  });
  if (!known) throw TableSourceError(fmt::format("{}: no table has this name", fileName));
  return out;
}
