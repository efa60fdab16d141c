#pragma once
// The training stage's control panel: the hit points the next training dummy gets, spawning
// it at the next free (or a random free) spawn point, making every dummy invincible, clearing
// all enemies by holding a button for a second, and the DPS readout and floating damage
// numbers on or off (saved options). Mouse and touch use the controls directly; a gamepad
// gets the panel from the scene controller's menu action and moves a selection over the six
// options (0 invincible, 1 HP, 2 spawn, 3 DPS, 4 damage numbers, 5 clear).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class EnemyCharacterBehaviour;
class HoldButton;

class UI_DummyStagePanel : public HalcyUIBehaviour {
 public:
  static constexpr std::int64_t kHPStep = 10'000;

  // The training scene's controller: its input is switched opposite to the panel's.
  engine::Ref<engine::Component> dummyStageScene;
  engine::Ref<engine::InputAction> menuAction, navigateAction, submitAction, cancelAction, northAction;
  // Spawn point -> the dummy standing there (none, or destroyed, means free). Filled from the
  // box colliders under arrangedObjectsContainer when the scene leaves it empty.
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<EnemyCharacterBehaviour>>>
      dict_EnemySpawnPoint;
  engine::Ref<engine::GameObject> arrangedObjectsContainer;
  engine::Ref<HoldButton> btn_EntityClear;
  engine::Ref<engine::GameObject> obj_DPSCounter;
  engine::Ref<engine::GameObject> obj_PanelSelectable;

  // The controls' faces, set by the scene: the HP field's text (without its change event),
  // the three toggles' values (without their actions), the clear button's hold fill, and the
  // selection box on an option (-100: none).
  std::function<void(const std::string&)> showEntityHP;
  std::function<void(bool)> showInvincible, showDPSCount, showDamageDebug;
  std::function<void(float)> showClearFill;
  std::function<void(int)> showSelection;

  std::int64_t currentEntityHP = 10'000'000;
  bool isRandomSpawnPosition = false;
  bool isInvincible = false;
  int selectIndex = 0;
  bool isEntityHpSelected = false;

  // "1,500,000" -> 1500000, raised to 1 when below; text that is no number gives nothing.
  static std::optional<std::int64_t> ParseEntityHP(const std::string& text);
  static std::string FormatEntityHP(std::int64_t hp);

  void OnEntityHPTextChanged(const std::string& text);
  void OnEntityHPUpClicked();
  void OnEntityHPDownClicked();
  void OnSpawnDropdownChanged(int item);
  // Spawns a dummy at a free point (nothing when every point is taken); the HP travels as a
  // 32-bit float, as the enemy manager takes it.
  EnemyCharacterBehaviour* OnEntitySpawnClicked();
  void OnEntityInvincibleChanged(bool value);
  // Every enemy present dies without a kill being counted.
  void OnEntityClearHold();
  void OnDPSCountChanged(bool value);
  void OnDamageDebugChanged(bool value);

  void SetEntityHP(std::int64_t hp);
  std::int64_t GetEntityHP() const { return currentEntityHP; }
  // Hands gamepad input to the panel (true) or back to the scene (false).
  void SetInputScriptActive(bool active);
  // 0..5 selects an option, -100 removes the selection; anything else is ignored.
  void SelectOption(int index);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnInitUIElement() override {}

 private:
  void ShowHP();
  void Submit();
  bool registered_ = false;
  bool navigateHeld_ = false;
};
