#pragma once
// Template parts of DataTableLoader, for the few units that load or decode tables themselves
// (the loader, the row instantiations, the table tools); every other unit reads the stored
// tables through the loader's properties and needs only DataTableLoader.h.
#include <fmt/format.h>

#include <utility>

#include "game/DataTable/DataTableList.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"

template <typename T>
std::vector<std::shared_ptr<T>> DecodeTableRows(std::span<const std::uint8_t> bytes,
                                                std::string_view fileName) {
  std::optional<std::vector<std::shared_ptr<T>>> rows;
  try {
    const DecodedMessage message(bytes);
    // The compiler writes exactly one list; anything after it is damage, not padding.
    if (message.ConsumedBytes() != bytes.size())
      throw RecordDecodeError(
          fmt::format("{} stray bytes after the rows", bytes.size() - message.ConsumedBytes()));
    RecordFormatter<std::optional<std::vector<std::shared_ptr<T>>>>::Read(message.Root(), rows);
  } catch (const RecordDecodeError& e) {
    throw RecordDecodeError(fmt::format("{}: {}", fileName, e.what()));
  }
  if (!rows)
    throw RecordDecodeError(fmt::format("{}: the file holds nil instead of a list of rows", fileName));
  return std::move(*rows);
}

template <typename T>
std::optional<std::vector<std::shared_ptr<T>>> DataTableLoader::ReadRows(std::string_view fileName,
                                                                         bool required) const {
  const auto bytes = source_ ? source_(AddressOf(fileName)) : std::nullopt;
  if (!bytes && required)
    throw RecordDecodeError(
        fmt::format("{}: the file is missing, is not a regular file or cannot be read ({})", fileName,
                    AddressOf(fileName)));
  if (!bytes) return std::nullopt;
  return DecodeTableRows<T>(*bytes, fileName);
}

template <typename T>
KeyedTable<T> DataTableLoader::LoadTableData(std::string_view fileName, bool required) const {
  KeyedTable<T> table;
  auto rows = ReadRows<T>(fileName, required);
  if (!rows) return table;
  table.reserve(rows->size());
  for (auto& row : *rows) {
    if (!row) {
      LogMissingKey(fileName, "the row is nil");
      continue;
    }
    const std::int32_t key = row->ID;
    if (!table.try_emplace(key, std::move(row)).second) LogDuplicateKey(fileName, key);
  }
  return table;
}

template <typename T>
GroupedTable<T> DataTableLoader::LoadGroupTableData(std::string_view fileName, bool required) const {
  GroupedTable<T> table;
  auto rows = ReadRows<T>(fileName, required);
  if (!rows) return table;
  for (auto& row : *rows) {
    if (!row) {
      LogMissingKey(fileName, "the row is nil");
      continue;
    }
    const std::int32_t key = row->ID;
    auto& group = table[row->GroupID];
    if (!group.try_emplace(key, std::move(row)).second) LogDuplicateKey(fileName, key);
  }
  return table;
}

// Each row type's formatter, decoder and loader are compiled once, in DataTableRowFormatters.cpp,
// DataTableRowDecoders.cpp and DataTableRowLoaders.cpp, instead of in every unit that loads or
// decodes a table.
#define HALCY_DATA_TABLE_FORMATTER(Keyword, Row, Grouped) \
  Keyword template struct RecordFormatter<DataTable_##Row>;
#define HALCY_DATA_TABLE_DECODER(Keyword, Row, Grouped)                                            \
  Keyword template std::vector<std::shared_ptr<DataTable_##Row>> DecodeTableRows<DataTable_##Row>( \
      std::span<const std::uint8_t>, std::string_view);
#define HALCY_DATA_TABLE_LOADER(Keyword, Row, Grouped)                                          \
  Keyword template KeyedTable<DataTable_##Row> DataTableLoader::LoadTableData<DataTable_##Row>( \
      std::string_view, bool) const;                                                            \
  HALCY_DATA_TABLE_LOADER_GROUPED_##Grouped(Keyword, Row)
#define HALCY_DATA_TABLE_LOADER_GROUPED_false(Keyword, Row)
#define HALCY_DATA_TABLE_LOADER_GROUPED_true(Keyword, Row)                                             \
  Keyword template GroupedTable<DataTable_##Row> DataTableLoader::LoadGroupTableData<DataTable_##Row>( \
      std::string_view, bool) const;
#define HALCY_DATA_TABLE_CODEC_DECLARE(Row, Grouped) \
  HALCY_DATA_TABLE_FORMATTER(extern, Row, Grouped)   \
  HALCY_DATA_TABLE_DECODER(extern, Row, Grouped) HALCY_DATA_TABLE_LOADER(extern, Row, Grouped)
HALCY_DATA_TABLE_ROW_TYPES(HALCY_DATA_TABLE_CODEC_DECLARE)
#undef HALCY_DATA_TABLE_CODEC_DECLARE
