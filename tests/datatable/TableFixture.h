/*
 * Serves encoded tables by file name through a callback that shares the fixture's map and request
 * list, so later changes reach a loader that already holds it.
 */
#pragma once
// In-memory table files for loader and lookup tests: rows are encoded with the game's own
// codec, and every address the loader asks for is recorded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"

class TableFixture {
 public:
  template <typename Row>
  void SetRows(const std::string& fileName, const std::vector<std::shared_ptr<Row>>& rows) {
    // emplace leaves an existing entry alone, so replacing a table takes SetBytes, or Forget
    // first.
    files_->emplace(fileName, EncodeRecord(rows));
  }
  void SetBytes(const std::string& fileName, std::vector<std::uint8_t> bytes) {
    files_->insert_or_assign(fileName, std::move(bytes));
  }
  void Forget(const std::string& fileName) { files_->erase(fileName); }
  DataTableLoader::BytesSource Source() const {
    return [files = files_,
            requests = requests_](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
      requests->emplace_back(address);
      // Without a slash, npos + 1 wraps to 0 and the whole address is the name.
      const std::string name(address.substr(address.find_last_of('/') + 1));
      auto it = files->find(name);
      // A missing file gives nullopt, which differs from a file with no bytes.
      if (it == files->end()) return std::nullopt;
      return it->second;
    };
  }
  const std::vector<std::string>& Requests() const { return *requests_; }

 private:
  std::shared_ptr<std::map<std::string, std::vector<std::uint8_t>>> files_ =
      std::make_shared<std::map<std::string, std::vector<std::uint8_t>>>();
  std::shared_ptr<std::vector<std::string>> requests_ = std::make_shared<std::vector<std::string>>();
};

// Setters run from left to right, so a later one overrides an earlier one.
template <typename Row, typename... Setters>
std::shared_ptr<Row> MakeRow(Setters... setters) {
  auto row = std::make_shared<Row>();
  (setters(*row), ...);
  return row;
}
