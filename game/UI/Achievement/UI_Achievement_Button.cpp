/*
 * Wires the trophy button to the achievement list. Awake turns the object off where the
 * achievement UI is disabled, Start hooks the click, and OpenPopup creates the popup and stops the
 * node scene's input script until the popup's close action runs. openPopup holds the open list and
 * blocks a second one in the meantime.
 */
#include "game/UI/Achievement/UI_Achievement_Button.h"

#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/platform/Log.h"
#include "game/Achievement/AchievementManager.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/Scene/NodeScene.h"

void UI_Achievement_Button::Awake() {
  if (!AchievementManager::IsUiEnabled()) engine::SetActive(gameObject(), false);
}

void UI_Achievement_Button::Start() {
  SimpleButton* b = button.Get();
  if (!b) {
    engine::Log::Warning("[UI_Achievement_Button] the button reference is empty; the list cannot be opened.");
    return;
  }
  // The click action may outlive this object, so it holds a Ref and tests it before use.
  engine::Ref<UI_Achievement_Button> self(this);
  b->SetClickAction([self] {
    if (self) self->OpenPopup();
  });
}

void UI_Achievement_Button::OpenPopup() {
  if (openPopup) return;
  PopupManager* popups = PopupManager::instance();
  UI_Achievement_Popup* popup =
      popups ? popups->InstantiatePopup<UI_Achievement_Popup>(UI_Achievement_Popup::kAddress) : nullptr;
  if (!popup) {
    if (!warnedPopup)
      engine::Log::Warning(std::string("[UI_Achievement_Button] the achievement list could not be opened: ") +
                           UI_Achievement_Popup::kAddress);
    warnedPopup = true;
    return;
  }
  openPopup = popup;
  engine::Ref<NodeScene> scene(engine::FindFirstObjectByType<NodeScene>());
  if (HalcyInputManager* input = HalcyInputManager::instance(); input && scene)
    input->SetInputScriptActive(scene.Get(), false);
  engine::Ref<UI_Achievement_Button> self(this);
  // The scene and the input manager are tested again because either may be gone by the time the
  // list closes.
  popup->SetCloseAction([self, scene] {
    if (self) self->openPopup = nullptr;
    if (HalcyInputManager* input = HalcyInputManager::instance(); input && scene)
      input->SetInputScriptActive(scene.Get(), true);
  });
}
