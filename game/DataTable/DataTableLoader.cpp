/*
 * Creates the process's loader and fills its tables on demand. An accessor, LoadAllData_Editor and
 * LoadAllData all go through Load, which picks the keyed or grouped reader and wraps the result in
 * a shared pointer; they differ in whether an absent file is an error and whether a stored table
 * is replaced. The default source has to be set before the first instance() call, because the
 * loader takes its own copy then.
 */
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/TableBytesSource.h"

namespace {

// A function-local static is built on first use, so it is ready even when another unit sets the
// source during static initialisation.
DataTableLoader::BytesSource& DefaultSource() {
  static DataTableLoader::BytesSource source;
  return source;
}

}  // namespace

std::mutex DataTableLoader::_lock;
std::unique_ptr<DataTableLoader> DataTableLoader::_instance;

std::string DataTableLoader::AddressOf(std::string_view fileName) {
  return fmt::format(AddressFormat, fileName);
}

DataTableLoader& DataTableLoader::instance() {
  std::lock_guard<std::mutex> guard(_lock);
  if (!_instance) {
    // An empty function counts as false and selects the content folder. The default is copied, and
    // only that copy is moved into the loader.
    auto source = DefaultSource() ? DefaultSource() : ContentRootSource(DefaultContentRoot());
    _instance = std::make_unique<DataTableLoader>(std::move(source));
  }
  return *_instance;
}

void DataTableLoader::SetDefaultBytesSource(BytesSource source) {
  std::lock_guard<std::mutex> guard(_lock);
  DefaultSource() = std::move(source);
}

DataTableLoader::DataTableLoader(BytesSource source) : source_(std::move(source)) {}

void DataTableLoader::LogMissingKey(std::string_view fileName, std::string_view error) {
  engine::Log::Error(fmt::format("{}의 ID 변수를 찾을 수 없음 : {}", fileName, error));
}

void DataTableLoader::LogDuplicateKey(std::string_view fileName, std::int32_t key) {
  engine::Log::Warning(fmt::format("{}테이블의 ID [{}]값이 이미 존재함", fileName, key));
}

namespace {

template <typename T, bool Grouped>
std::shared_ptr<const DataTableOf<T, Grouped>> Load(const DataTableLoader& loader, std::string_view fileName,
                                                    bool required = false) {
  // The two readers return different types, so the choice has to be made at compile time.
  if constexpr (Grouped) {
    return std::make_shared<const GroupedTable<T>>(loader.LoadGroupTableData<T>(fileName, required));
  } else {
    return std::make_shared<const KeyedTable<T>>(loader.LoadTableData<T>(fileName, required));
  }
}

}  // namespace

// Each property: load on first access; a load that throws stores nothing.
#define HALCY_DATA_TABLE_PROPERTY(Property, File, Grouped)                            \
  const DataTableOf<DataTable_##Property, Grouped>& DataTableLoader::Property() {     \
    if (!_##Property) _##Property = Load<DataTable_##Property, Grouped>(*this, File); \
    return *_##Property;                                                              \
  }
HALCY_DATA_TABLES(HALCY_DATA_TABLE_PROPERTY)
#undef HALCY_DATA_TABLE_PROPERTY

void DataTableLoader::LoadAllData_Editor() {
  // Every table is required here: an empty one would surface much later as a null row.
#define HALCY_DATA_TABLE_TOUCH(Property, File, Grouped) \
  if (!_##Property) _##Property = Load<DataTable_##Property, Grouped>(*this, File, true);
  // Tables already held are skipped, so call this before any accessor: an accessor stores an empty
  // table for an absent file, and that would count as held.
  HALCY_DATA_TABLES(HALCY_DATA_TABLE_TOUCH)
#undef HALCY_DATA_TABLE_TOUCH
}

// Each new table is loaded before the old one is retired, so a throw leaves the old one in place,
// while names earlier in the list are already replaced. An absent file replaces its table with an
// empty one.
void DataTableLoader::LoadAllData(const std::vector<std::string>& fileNames) {
  for (const auto& name : fileNames) {
#define HALCY_DATA_TABLE_RELOAD(Property, File, Grouped)           \
  if (name == File) {                                              \
    auto table = Load<DataTable_##Property, Grouped>(*this, File); \
    if (_##Property) retired_.push_back(std::move(_##Property));   \
    _##Property = std::move(table);                                \
    continue;                                                      \
  }
    // Expands to plain ifs inside the loop body, so the `continue` of a match moves on to the next
    // name.
    HALCY_DATA_TABLES(HALCY_DATA_TABLE_RELOAD)
#undef HALCY_DATA_TABLE_RELOAD
  }
}
