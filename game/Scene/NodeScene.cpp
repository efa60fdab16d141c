#include "game/Scene/NodeScene.h"

#include "game/Achievement/AchievementManager.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"

bool NodeScene::AccessAllowed() {
  const SaveDataManager& save = SaveDataManager::instance();
  for (std::int32_t group : AccessNodeGroups) {
    if (save.GetNodeEnabled(group)) return true;
  }
  return false;
}

void NodeScene::OnStart() {
  TimeScaleHelper::instance()->SetBaseTimeScale(1.0f);
  if (auto* access = btn_Access.Get()) access->onClick().AddListener([this] { OpenStage(); });
  Refresh();
  RefreshManager::instance()->RegisterRefreshable(gameObject());
  RefreshManager::instance()->RefreshAll();
  TimeScaleHelper::instance()->UpdateTimeScale();
  AchievementManager::instance()->CheckRetroactive();
}

void NodeScene::OnOnDestroy() {
  RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
}

void NodeScene::Refresh() {
  PlayerStat::instance()->UpdateOutgameStat();
  const bool allowed = AccessAllowed();
  if (auto* access = btn_Access.Get(); access && access->gameObject().activeSelf() != allowed) {
    access->gameObject().SetActive(allowed);
  }
  if (auto* info = obj_SelectWeaponInfo.Get(); info && info->activeSelf() == allowed)
    info->SetActive(!allowed);
}

void NodeScene::OpenStage() {
  if (AccessAllowed() && openStage) openStage();
}

void NodeScene::ReturnTitleScene() {
  SceneAssetLoader::Instance().LoadSceneSync(TitleSceneAddress, engine::LoadSceneMode::Single);
}
