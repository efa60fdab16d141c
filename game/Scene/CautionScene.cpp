/*
 * Polls the warning's animator each frame and loads the title once its closing animation has
 * finished.
 */
#include "game/Scene/CautionScene.h"

#include "game/GameFlow/SceneAssetLoader.h"
#include "game/Managers/AcknowledgeInput.h"

void CautionScene::OnUpdate(float /*deltaTime*/) {
  if (isEnd || !_animator) return;
  const auto info = _animator->GetCurrentAnimatorStateInfo(0);
  if (info.IsName("PSE_caution_idle")) {
    if (AcknowledgePressedThisFrame()) _animator->SetBool("Input", true);
  } else if (info.IsName("PSE_caution_end") && info.normalizedTime >= 1.0f) {
    // Set before the load starts, since updates continue while it is awaited and would otherwise
    // start it again.
    isEnd = true;
    GoToTitleScene().Forget();
  }
}

engine::Task<> CautionScene::GoToTitleScene() {
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  co_await loader.PreloadSceneAsync(kTitleFirst, engine::LoadSceneMode::Single);
  co_await loader.ActivateLoadedSceneAsync();
}
