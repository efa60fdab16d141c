/*
 * Drains the player's health in a sector that has not been cleared. OnStart reads the sector's
 * level and cleared flag and shows or hides the widget; OnUpdate gathers time while the run is
 * active and calls ApplyCurruptionDamage for a tick. The widget is reached through optional
 * callbacks, so the damage works without one.
 */
#include "game/Managers/StageCurruptionDamage.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"

#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/LoadingManager.h"
#include "game/Managers/ModeSectorManager.h"
#include "game/SaveData/SaveDataManager.h"

void StageCurruptionDamage::SetCorruptionRoot(bool shown) {
  corruptionRootActive = shown;
  if (setCorruptionRoot) setCorruptionRoot(shown);
}

void StageCurruptionDamage::OnStart() {
  // Other stage types keep the default level of 0, at which a defense of 0 or more takes no
  // damage.
  if (stageType != Enum_StageType::ModeSector) return;
  const int param = SceneParameter::instance()->SectorId;
  const int id = param > 0 ? param : ModeSectorManager::ModeId;  // a negative id counts as unset
  const auto& sectors = DataTableLoader::instance().Mode_Sector();
  auto it = sectors.find(id);
  if (it == sectors.end()) {
    // Without its row the sector is treated as clean rather than draining the player blindly.
    engine::Log::Error(fmt::format("[StageCurruptionDamage] No sector row {}; no corruption.", id));
    isCleared = true;
    SetCorruptionRoot(false);
    return;
  }
  curruptionDamage = static_cast<float>(it->second->Mode_CurruptionLevel);
  isCleared = SaveDataManager::instance().GetSectorCleared(it->second->ID);
  SetCorruptionRoot(!isCleared);
}

void StageCurruptionDamage::OnUpdate(float deltaTime) {
  IngameManager* run = IngameManager::instance();
  // These returns come before the timer is advanced, so time spent loading does not count toward a
  // tick.
  if (!run || run->isWin || run->isGameOver || LoadingManager::IsLoading() || isCleared) return;
  PlayerCharacterBehaviour* player = run->player.Get();
  if (!player || player->isDead) return;
  damageTimer += deltaTime;
  if (damageTimer < DAMAGE_INTERVAL) return;
  ApplyCurruptionDamage();
  // The excess is dropped: with frames of 0.016 s a tick falls on the seventh, at 0.112 s, and a
  // single frame of 0.35 s also gives one tick.
  damageTimer = 0.0f;  // at most one tick per frame
}

void StageCurruptionDamage::ApplyCurruptionDamage() {
  IngameManager* run = IngameManager::instance();
  PlayerCharacterBehaviour* player = run ? run->player.Get() : nullptr;
  if (!player) return;
  const BigDouble defense = player->GetDefense();
  Debug_playerDefense = static_cast<float>(defense.ToDouble());
  // The comparison and the damage stay in BigDouble; floats are used just for the debug field and
  // the widget.
  const BigDouble level(static_cast<double>(curruptionDamage));
  if (defense >= level) {
    if (corruptionRootActive) SetCorruptionRoot(false);
    return;
  }
  const BigDouble shortfall = level - defense;
  if (setCorruptionValue) setCorruptionValue(static_cast<float>(shortfall.ToDouble()));
  // With level 50 and defense 20 the widget receives 30 and the player loses 3 in this tick.
  const BigDouble damage = shortfall / BigDouble(10);
  if (damage > BigDouble::Zero) player->TakeCorruptionDamageSilent(damage);
}
