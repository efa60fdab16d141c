#pragma once
// Table bytes through the engine's asset store, for the game's start-up:
//
//   DataTableLoader::SetDefaultBytesSource(AssetStoreTableSource(engine.assets()));
//
// Header-only, so the table module itself needs no engine core (the tools load tables
// without an engine). The store must outlive the loader (the engine's store lives for the
// process). A missing asset (or anything but a regular file) is an absent table and logs
// nothing; an asset that exists but cannot be read is an absent table too, with the store's
// line saying why. Start-up (LoadAllData_Editor) stops on any absent table.
#include "engine/core/AssetStore.h"
#include "game/DataTable/DataTableLoader.h"

inline DataTableLoader::BytesSource AssetStoreTableSource(engine::AssetStore& store) {
  return [&store](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
    auto result = store.TryLoadBytes(std::string(address), /*logFailure=*/false);
    if (result.status != engine::AssetStatus::Ok && result.status != engine::AssetStatus::Missing) {
      result = store.TryLoadBytes(std::string(address));  // once more, for the store's log line
    }
    if (!result.data) return std::nullopt;
    return *result.data;
  };
}
