// The run controller's pause on the phone's background and focus notifications.
#include "engine/platform/OnScreenKeyboard.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"

// Going to the background only sets the flag, and the popup opens on the way back. The return can
// be reported here or as a focus gain; whichever comes first clears the flag, so the other opens
// nothing.
void IngameManager::OnMobileApplicationPause(bool pauseStatus, engine::Component& targetScript) {
  if (pauseStatus) {
    isPendingBackgroundPause = true;
  } else if (isPendingBackgroundPause) {
    isPendingBackgroundPause = false;
    TryOpenAutoPausePopup(targetScript);
  }
}

void IngameManager::OnMobileApplicationFocus(bool hasFocus, engine::Component& targetScript) {
  if (hasFocus) {
    // Focus gained without a background pause before it changes nothing.
    if (!isPendingBackgroundPause) return;
    isPendingBackgroundPause = false;
    TryOpenAutoPausePopup(targetScript);
    return;
  }
  // Typing into a text field takes the focus away from the game without leaving it.
  if (engine::OnScreenKeyboard::visible()) return;
  // Losing focus opens the popup at once; if the background pause follows, its return finds
  // pausePopup set and stops there.
  TryOpenAutoPausePopup(targetScript);
}

void IngameManager::TryOpenAutoPausePopup(engine::Component& targetScript) {
  if (gameMode == Enum_GameMode::Mode_Benchmark) return;
  if (IsDecided()) return;
  if (const PlayerCharacterBehaviour* p = player.Get(); p && p->isDead) return;
  if (pausePopup) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  // OpenPausePopup also switches targetScript's input off, so this test fails while its popup is
  // open.
  if (!input || !input->IsInputScriptActive(&targetScript) || input->IsInputBlocked()) return;
  const SceneAssetLoader& loader = SceneAssetLoader::instance();
  if (loader.IsLoading() || loader.IsLoadedButNotActivated()) return;
  OpenPausePopup(targetScript);
}
