/*
 * Does its work once, in a fixed sequence: the reboot state is reset first, and the overlay is
 * shown last, after the options are saved, the clear flag is set and both music tracks are
 * stopped.
 */
#include "game/Scene/RebootScene.h"

#include "game/Achievement/AchievementManager.h"
#include "game/Managers/RebootManager.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Sound/SoundManager.h"

void RebootScene::OnStart() {
  RebootManager::instance()->ResetReboot();
  AchievementManager::instance()->Unlock(kGameClearAchievement);
  SaveDataManager& save = SaveDataManager::instance();
  save.Options().isNoiseEffect = false;
  save.SaveOptionsData();
  save.SetGameClear(true);
  Velkor::SoundManager::instance()->StopBGM(0);
  Velkor::SoundManager::instance()->StopSubBGM(0);
  RebootManager::instance()->ShowReboot(true);
}
