#pragma once
// Table sources (content/tables/<name>.json: an array of row objects keyed by column name)
// and table files (<name>.bytes) converted both ways, through the same record formatters the
// loader reads with. Used by the table compiler and the table tool.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataTable/Format/Json.h"

class TableSourceError : public std::runtime_error {
 public:
  explicit TableSourceError(const std::string& what) : std::runtime_error(what) {}
};

// True when the name (without ".json" or ".bytes") is one of the 22 tables.
bool IsTableName(std::string_view name);

// Compiles the JSON text of the source named sourceName ("stat.json") into the table's bytes.
// Errors name the file, the row index and the column: "stat.json: row 3: column 'ID': ...".
std::vector<std::uint8_t> CompileTableSource(std::string_view sourceName, std::string_view jsonText);

// The rows of a table file ("stat.bytes") as a JSON array (a nil row is null).
// Throws RecordDecodeError for bytes that do not decode, TableSourceError for an unknown name.
Json DumpTableBytes(std::string_view fileName, std::span<const std::uint8_t> bytes);
