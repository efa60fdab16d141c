/*
 * Drives the training panel through two routes that end in the same handlers. Mouse and touch
 * controls call the On... methods directly, while OnUpdate translates gamepad input into selection
 * moves, HP steps and Submit. The handlers change the panel's state, the saved options or the
 * enemies, and the show... callbacks, each optional, update the display. SetInputScriptActive
 * passes control between panel and scene and must run before OnUpdate reacts to the gamepad.
 */
#include "game/Scene/UI_DummyStagePanel.h"

#include <algorithm>
#include <charconv>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/platform/Random.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/Ingame/IngameManager.h"
#include "game/SaveData/SaveDataManager.h"

// Commas are dropped wherever they stand, and the rest must be one whole integer. "12a" fails
// because parsing stops before the end, and a number too large for 64 bits fails through the error
// code. "-5" parses and is raised to 1.
std::optional<std::int64_t> UI_DummyStagePanel::ParseEntityHP(const std::string& text) {
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (c != ',') digits.push_back(c);
  std::int64_t v = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, v);
  if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return std::max<std::int64_t>(v, 1);
}

std::string UI_DummyStagePanel::FormatEntityHP(std::int64_t hp) {
  std::string plain = std::to_string(hp < 0 ? -hp : hp);
  std::string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // A comma goes in wherever the number of digits left is a multiple of three. For 1500000, with
    // seven digits, that is at i = 1 (six left) and i = 4 (three left), giving 1,500,000; the i >
    // 0 test prevents a leading comma in 500,000.
    if (i > 0 && (plain.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(plain[i]);
  }
  return hp < 0 ? "-" + out : out;
}

void UI_DummyStagePanel::OnAwake() {
  // A list filled by the scene takes precedence; the search only runs for an empty one. Disabled
  // boxes are skipped, so they never become spawn points.
  if (!dict_EnemySpawnPoint.empty() || !arrangedObjectsContainer) return;
  for (engine::BoxCollider2D* box :
       engine::FindComponentsInChildren<engine::BoxCollider2D>(*arrangedObjectsContainer))
    if (box->enabled()) dict_EnemySpawnPoint.emplace_back(&box->gameObject(), nullptr);
}

void UI_DummyStagePanel::OnStart() {
  if (btn_EntityClear) {
    engine::Ref<UI_DummyStagePanel> self(this);
    btn_EntityClear->SetHoldAction([self] {
      if (self) self->OnEntityClearHold();
    });
    // The same callback serves both ends of the hold, so the fill starts from empty and empties
    // again when the hold ends.
    auto zero = [self] {
      if (self && self->showClearFill) self->showClearFill(0.0f);
    };
    btn_EntityClear->SetHoldStartAction(zero);
    btn_EntityClear->SetHoldEndAction(zero);
    // The trigger interval is one second, so the held seconds serve directly as the fill fraction:
    // 0.4 s shows 40 percent. The cap keeps longer holds at a full bar.
    btn_EntityClear->SetHoldTickAction([self](float held) {
      if (self && self->showClearFill) self->showClearFill(std::min(held, 1.0f));
    });
    btn_EntityClear->SetInitialTriggerInterval(1.0f);
  }
  ShowHP();
  const SaveDataManager& save = SaveDataManager::instance();
  if (showDamageDebug) showDamageDebug(save.GetDamageDebug());
  if (showDPSCount) showDPSCount(save.GetDPSCounter());
  if (obj_DPSCounter) engine::SetActive(*obj_DPSCounter, save.GetDPSCounter());
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    input->RegisterInputScript(this);
    registered_ = true;
    for (const auto* action : {&menuAction, &northAction, &cancelAction, &submitAction, &navigateAction})
      if (*action) {
        (*action)->Enable();
        input->RegisterInputActionReference(this, *action);
      }
  }
}

void UI_DummyStagePanel::ShowHP() {
  if (showEntityHP) showEntityHP(FormatEntityHP(currentEntityHP));
}

void UI_DummyStagePanel::SetEntityHP(std::int64_t hp) {
  // Keeps the HP at 1 or more for every caller. Stepping down from 5,000 gives -5,000 and so
  // becomes 1; the next step up then gives 10,001.
  currentEntityHP = std::max<std::int64_t>(hp, 1);
  ShowHP();
}

void UI_DummyStagePanel::OnEntityHPTextChanged(const std::string& text) {
  // Unreadable text leaves the last valid HP in place, and the field is not rewritten, so a
  // half-typed entry stays as it is.
  if (const std::optional<std::int64_t> hp = ParseEntityHP(text)) SetEntityHP(*hp);
}

void UI_DummyStagePanel::OnEntityHPUpClicked() { SetEntityHP(currentEntityHP + kHPStep); }

void UI_DummyStagePanel::OnEntityHPDownClicked() { SetEntityHP(currentEntityHP - kHPStep); }

void UI_DummyStagePanel::OnSpawnDropdownChanged(int item) {
  // Item 0 picks the first free point and item 1 a random one; other items leave the choice
  // unchanged.
  if (item == 0) isRandomSpawnPosition = false;
  if (item == 1) isRandomSpawnPosition = true;
}

EnemyCharacterBehaviour* UI_DummyStagePanel::OnEntitySpawnClicked() {
  // Collects indices into the spawn list, not positions among the free points. If points 0 and 2
  // are taken out of four, free holds 1 and 3, and ordered spawning uses point 1.
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < dict_EnemySpawnPoint.size(); ++i)
    if (dict_EnemySpawnPoint[i].first && !dict_EnemySpawnPoint[i].second) free.push_back(i);
  if (free.empty()) return nullptr;
  const std::size_t at =
      isRandomSpawnPosition
          ? free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]
          : free.front();
  EnemyManager* enemies = EnemyManager::Current();
  if (!enemies) return nullptr;
  EnemyCharacterBehaviour* dummy =
      enemies->SpawnDummyEnemy(static_cast<float>(currentEntityHP),
                               engine::TransformOf(*dict_EnemySpawnPoint[at].first), isInvincible);
  // Storing the dummy marks the point as taken; without this the next spawn would choose it again.
  dict_EnemySpawnPoint[at].second = dummy;
  return dummy;
}

void UI_DummyStagePanel::OnEntityInvincibleChanged(bool value) {
  // The stored flag covers dummies spawned later, and the loop covers enemies already present.
  isInvincible = value;
  if (EnemyManager* enemies = EnemyManager::Current())
    for (const auto& ref : enemies->GetEnemies())
      if (EnemyCharacterBehaviour* e = ref.Get()) e->Test_IsInvincible = value;
}

void UI_DummyStagePanel::OnEntityClearHold() {
  EnemyManager* enemies = EnemyManager::Current();
  if (!enemies) return;
  const auto snapshot = enemies->GetEnemies();  // the dead leave the list as they go
  for (const auto& ref : snapshot)
    if (EnemyCharacterBehaviour* e = ref.Get()) e->Die(false);
}

void UI_DummyStagePanel::OnDPSCountChanged(bool value) {
  SaveDataManager::instance().SetDPSCounter(value);
  if (obj_DPSCounter) engine::SetActive(*obj_DPSCounter, value);
}

void UI_DummyStagePanel::OnDamageDebugChanged(bool value) {
  SaveDataManager::instance().SetDamageDebug(value);
}

void UI_DummyStagePanel::SelectOption(int index) {
  // Hiding the box leaves selectIndex alone, so the panel can later return to the same option.
  if (index == -100) {
    if (showSelection) showSelection(-100);
    return;
  }
  // Since out-of-range values are ignored, navigation stops at both ends instead of wrapping:
  // moving down from 5 asks for 6 and stays on 5.
  if (index < 0 || index > 5) return;
  selectIndex = index;
  if (showSelection) showSelection(index);
}

void UI_DummyStagePanel::SetInputScriptActive(bool active) {
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    input->SetInputScriptActive(this, active);
    // The scene always gets the opposite state, so the two do not both react to the same gamepad
    // press.
    if (dummyStageScene) input->SetInputScriptActive(dummyStageScene.Get(), !active);
  }
  if (obj_PanelSelectable) engine::SetActive(*obj_PanelSelectable, active);
  if (active) {
    SelectOption(selectIndex);
    return;
  }
  // Leaving the panel drops unfinished work: a running clear hold is stopped and HP editing ends,
  // so neither carries over to the next opening.
  if (btn_EntityClear) btn_EntityClear->ForceStopHold();
  isEntityHpSelected = false;
  SelectOption(-100);
}

void UI_DummyStagePanel::Submit() {
  switch (selectIndex) {
    case 0:
      OnEntityInvincibleChanged(!isInvincible);
      // A gamepad toggle does not come from the control itself, so its display has to be updated
      // separately.
      if (showInvincible) showInvincible(isInvincible);
      break;
    case 1:
      // Enters HP editing, where navigation changes the value. The selection box is hidden, but
      // selectIndex stays 1.
      isEntityHpSelected = true;
      SelectOption(-100);
      break;
    case 2: OnEntitySpawnClicked(); break;
    case 3: {
      const bool on = !SaveDataManager::instance().GetDPSCounter();
      OnDPSCountChanged(on);
      if (showDPSCount) showDPSCount(on);
      break;
    }
    case 4: {
      const bool on = !SaveDataManager::instance().GetDamageDebug();
      OnDamageDebugChanged(on);
      if (showDamageDebug) showDamageDebug(on);
      break;
    }
    default: break;  // the clear option holds with the north button
  }
}

void UI_DummyStagePanel::OnUpdate(float /*deltaTime*/) {
  IngameManager* run = IngameManager::instance();
  if (run && (run->isGameOver || run->isWin)) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  // Switching to another input device hands control back to the scene at once.
  if (input->CurrentInputType() != Enum_InputType::Gamepad) {
    SetInputScriptActive(false);
    return;
  }
  if (navigateAction) {
    const float y = navigateAction->ReadVector2().y;
    // Values from -0.1 to 0.1 count as neutral, and only neutral clears navigateHeld_. Holding y
    // at -0.8 gives a single step, from option 1 to 2 or 10,000 HP down; a direct flip to the
    // other side gives no new step.
    const int dir = y < -0.1f ? 1 : (y > 0.1f ? -1 : 0);
    if (dir == 0) {
      navigateHeld_ = false;
    } else if (!navigateHeld_) {
      // One step per press: down lowers the HP while it is edited, else moves the selection.
      navigateHeld_ = true;
      if (isEntityHpSelected) {
        if (dir > 0) OnEntityHPDownClicked();
        else OnEntityHPUpClicked();
      } else {
        SelectOption(selectIndex + dir);
        // Moving the selection stops a clear hold, because its release is only read while option 5
        // is selected.
        if (btn_EntityClear) btn_EntityClear->ForceStopHold();
      }
    }
  }
  if (submitAction && submitAction->WasPressedThisFrame()) Submit();
  if (cancelAction && cancelAction->WasPressedThisFrame()) {
    // Cancel backs out one level at a time: the first press ends HP editing and shows option 1
    // again, the next one leaves the panel.
    if (isEntityHpSelected) {
      isEntityHpSelected = false;
      SelectOption(1);
    } else {
      SetInputScriptActive(false);
      // Returning here keeps the remaining buttons from acting in a frame where the panel has
      // already given up control.
      return;
    }
  }
  if (menuAction && menuAction->WasPressedThisFrame()) {
    SetInputScriptActive(false);
    return;
  }
  if (northAction && btn_EntityClear && selectIndex == 5) {
    if (northAction->WasPressedThisFrame()) btn_EntityClear->StartHold();
    if (northAction->WasReleasedThisFrame()) btn_EntityClear->EndHold();
  }
  if (northAction && selectIndex == 2 && northAction->WasPressedThisFrame()) OnEntitySpawnClicked();
}
