#pragma once
// Table bytes through the engine's asset store, for the game's start-up:
//
//   DataTableLoader::SetDefaultBytesSource(AssetStoreTableSource(engine.assets()));
//
// Header-only, so the table module itself needs no engine core (the tools load tables
// without an engine). A missing or unreadable asset is an absent table; the store logs it.
#include "engine/core/AssetStore.h"
#include "game/DataTable/DataTableLoader.h"

inline DataTableLoader::BytesSource AssetStoreTableSource(engine::AssetStore& store) {
  return [&store](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
    const auto result = store.TryLoadBytes(std::string(address));
    if (!result.data) return std::nullopt;
    return *result.data;
  };
}
