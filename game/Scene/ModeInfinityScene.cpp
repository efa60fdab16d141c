#include "game/Scene/ModeInfinityScene.h"

#include "engine/core/GameObject.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/SaveData/SaveDataManager.h"

void ModeInfinityScene::OnStart() {
  BeginStage();
  const bool cleared = SaveDataManager::instance().IsClearInfinity(SceneParameter::instance()->InfinityId);
  if (obj_EarnedCurrency[0]) obj_EarnedCurrency[0]->SetActive(cleared);
  if (obj_EarnedCurrency[1]) obj_EarnedCurrency[1]->SetActive(!cleared);
  FinishStart();
}

void ModeInfinityScene::OnUpdate(float /*deltaTime*/) { CancelCheck(); }
