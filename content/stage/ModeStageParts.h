#pragma once
// Building blocks of the extra-stage, infinity and training stage scenes: the world (camera,
// circuit grid), the stage system (run controller, statistics, enemy manager, music, event
// system, the armed player), the stage's input actions, the HUD (HP, boss gauge, earned
// rows, disconnect button) and the result-popup frame.
#include <functional>
#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/Ingame/Enum_GameMode.h"

class IngameManager;
class StageSceneController;
class UI_ModeStageResult;

namespace content::modestage {

// The stage's input actions live as long as the stage.
class StageActions : public engine::Behaviour {
 public:
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  std::unique_ptr<engine::InputAction> menu = std::make_unique<engine::InputAction>("Menu");
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> north = std::make_unique<engine::InputAction>("North");
  StageActions();
};

struct StageSystem {
  engine::GameObject* root = nullptr;
  IngameManager* run = nullptr;
  StageActions* actions = nullptr;
};

const char* CurrencyName(CurrencyType t);
engine::Color CurrencyColor(CurrencyType t);

// Camera and grid; the world background tinted by accent.
void BuildWorld(engine::Color accent);
// The run controller of a mode with its neighbours and the player, armed.
StageSystem BuildSystem(Enum_GameMode mode);

engine::Button& NeonButton(const std::string& caption, engine::Transform& parent, engine::Vector2 pos,
                           engine::Vector2 size, engine::Color color, float fontSize = 24);

// The HUD canvas with the HP bar, the boss gauge, a titled earned-currency panel and the
// disconnect button wired to the controller. Returns the canvas root.
engine::GameObject& BuildHud(StageSceneController& controller, const std::string& title, engine::Color accent,
                             engine::GameObject** clearedMark = nullptr,
                             engine::GameObject** freshMark = nullptr);

// A result popup template: title, the earned rows, Deploy and Back. `extra` may add to the
// panel (the popup and the panel's transform).
using PopupDecor = std::function<void(UI_ModeStageResult&, engine::Transform&)>;
inline constexpr const char* kEarnedSubtitle = "EARNED THIS RUN";
void RegisterResultPopup(const char* address,
                         const std::function<UI_ModeStageResult&(engine::GameObject&)>& add,
                         const char* title, engine::Color accent, const char* deployCaption,
                         const PopupDecor& extra = {}, const char* subtitle = kEarnedSubtitle);

}  // namespace content::modestage
