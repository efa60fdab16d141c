#pragma once
// The parts every stage scene builds alike: camera and circuit grid, the stage system (run
// controller of the mode, statistics, enemies, music, event system, the armed player and the
// stage's input actions), the HUD (HP bar with its intro, boss gauge, DPS counter, earned
// rows, disconnect button) and the result and pause popup frame with its gamepad/keyboard
// actions and selection frames.
//
//   stagekit::StageParts parts = stagekit::BuildStageBase(Enum_GameMode::Mode_Infinity);
//   StageHud& hud = stagekit::BuildHud(*parts.run, {.bossGauge = true});
#include <functional>
#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/Managers/StageCurruptionDamage.h"
#include "game/RunReport/Enum_GameMode.h"
#include "game/UI/Currency/UI_Data_Slot.h"

class IngameManager;
class EnemyManager;
class StageHud;
class UI_ResultPopup;

namespace content::stagekit {

// The stage's input actions live as long as the stage: cancel (escape, gamepad start) and
// the training panel's menu, navigate, submit and north.
class StageActions : public engine::Behaviour {
 public:
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  std::unique_ptr<engine::InputAction> menu = std::make_unique<engine::InputAction>("Menu");
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> north = std::make_unique<engine::InputAction>("North");
  StageActions();
};

struct StageParts {
  engine::GameObject* system = nullptr;
  IngameManager* run = nullptr;
  EnemyManager* enemies = nullptr;
  StageActions* actions = nullptr;
};

// Camera and the circuit grid, its lines tinted by `grid`.
void BuildWorld(engine::Color grid = boot::kCyan);
// The stage system of a mode. Without a fixed track the music follows the run (the stage
// track, the boss track while a boss fights).
StageParts BuildStageBase(Enum_GameMode mode, const char* fixedTrack = nullptr);

engine::Button& HudButton(const std::string& caption, engine::Transform& parent, engine::Vector2 pos,
                          engine::Vector2 size, engine::Color color, float fontSize = 24);
// A framed gauge with tick marks; returns its Filled image (empty).
engine::Image& FillBar(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                       engine::Vector2 size, engine::Color color);

struct HudOptions {
  // The corruption readout under the HP bar, fed by a StageCurruptionDamage of this stage type.
  bool corruption = false;
  Enum_StageType corruptionStage = Enum_StageType::ModeSector;
  // The boss gauge, top centre; the extra stage's sums a phase's bosses and resets per phase.
  bool bossGauge = false;
  bool extraStageGauge = false;
  // The DPS counter (shown only with the saved option on).
  bool dpsCounter = true;
  engine::Vector2 dpsAt{-520, 240};
};
// The HUD canvas with the HP bar (intro, then the player's health) and the chosen widgets.
StageHud& BuildHud(IngameManager& run, const HudOptions& options);

// The earned-currency panel, top right, under a caption; its rows follow the run's totals.
engine::GameObject& EarnedPanel(StageHud& hud, const std::string& caption, engine::Color accent);
// "REPLAY" / "FIRST RUN" marks under the earned rows: (cleared, fresh).
std::pair<engine::GameObject*, engine::GameObject*> EarnedMarks(engine::GameObject& panel);

// The DISCONNECT button, bottom right, wired both ways to the stage's controller.
template <class Controller>
void DisconnectButton(engine::Transform& root, Controller& controller) {
  engine::Button& disconnect =
      HudButton("DISCONNECT", root, engine::Vector2(540, -320), engine::Vector2(180, 44),
                engine::Color(boot::kDim.r, boot::kDim.g, boot::kDim.b, 1));
  engine::Ref<Controller> self(&controller);
  disconnect.onClick().AddListener([self] {
    if (self) self->OnClickDisconnect();
  });
  engine::Ref<engine::Button> button(&disconnect);
  controller.btn_Disconnect = [button] {
    if (button) button->onClick().Invoke();
  };
}

// How a result popup's frame looks: the panel, its accent bar and title, Deploy and Back.
struct PopupLook {
  const char* title = "";
  engine::Color accent = boot::kCyan;
  const char* deployCaption = "DEPLOY";
  engine::Vector2 panelSize{600, 460};
  engine::Vector2 deployAt{-140, -180};
  engine::Vector2 backAt{140, -180};
  engine::Vector2 buttonSize{230, 56};
};
// Adds what the popup shows inside the frame (the popup and the panel's transform).
using PopupDecor = std::function<void(UI_ResultPopup&, engine::Transform&)>;
// A result or pause popup template at `address`: `add` puts the popup class on the root;
// the frame, the buttons (clicks and selection frames) and the input actions are wired.
void RegisterResultPopup(const char* address, const std::function<UI_ResultPopup&(engine::GameObject&)>& add,
                         const PopupLook& look, const PopupDecor& decor = {});
// A currency row: the tinted icon, the localized name and the amount "x 1,234", `width` wide.
UI_Data_Slot& DataSlotRow(engine::Transform& parent, engine::Vector2 at, float width, float fontSize);
// Earned-currency rows from `firstY` down, with `noneText` at `noneY` until a row shows.
void CurrencyRows(UI_ResultPopup& popup, engine::Transform& panel, float firstY, float step,
                  const char* noneText, float noneY);

// The earned rows of the extra-stage, infinity and training popups under `subtitle`; a
// popup whose subtitle is not the earned caption lists nothing.
inline constexpr const char* kEarnedSubtitle = "EARNED THIS RUN";
void ModeEarnedRows(UI_ResultPopup& popup, engine::Transform& panel, const char* subtitle = kEarnedSubtitle);

}  // namespace content::stagekit
