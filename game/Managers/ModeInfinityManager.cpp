/*
 * Settles the infinity level in Awake and copies its table row in Start, which relies on the
 * ModeId stored before it.
 */
#include "game/Managers/ModeInfinityManager.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneParameter.h"

std::int32_t ModeInfinityManager::ResolveModeId(std::int32_t infinityParameter) {
  return infinityParameter > 0 ? infinityParameter : DEFAULT_INFINITY_ID;
}

void ModeInfinityManager::Awake() { ModeId = ResolveModeId(SceneParameter::instance()->InfinityId); }

void ModeInfinityManager::Start() {
  const auto& rows = DataTableLoader::instance().Mode_Infinity();
  // A null row counts as missing: modeInfinityData stays empty and the error below is logged.
  if (auto it = rows.find(ModeId); it != rows.end() && it->second) {
    modeInfinityData = *it->second;
    return;
  }
  engine::Log::Error(fmt::format("[ModeInfinityManager] No infinity row {}.", ModeId));
}
