/*
 * Between the base class's BeginStage and FinishStart it sets two markers to opposite states from
 * the saved clear flag of the current infinity level; each frame it only checks for cancel.
 */
#include "game/Scene/ModeInfinityScene.h"

#include "engine/core/ObjectCalls.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/SaveData/SaveDataManager.h"

void ModeInfinityScene::OnStart() {
  BeginStage();
  const bool cleared = SaveDataManager::instance().IsClearInfinity(SceneParameter::instance()->InfinityId);
  if (obj_EarnedCurrency[0]) engine::SetActive(*obj_EarnedCurrency[0], cleared);
  if (obj_EarnedCurrency[1]) engine::SetActive(*obj_EarnedCurrency[1], !cleared);
  FinishStart();
}

void ModeInfinityScene::OnUpdate(float /*deltaTime*/) { CancelCheck(); }
