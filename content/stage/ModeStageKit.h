#pragma once
// The parts the overclock and benchmark stages build alike: camera and circuit grid, the
// run controller with its statistics, enemies, player (with a starter weapon when the save
// arms none), music, the cancel action, HUD buttons and the HP bar.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "game/Ingame/Enum_GameMode.h"

class IngameManager;
class EnemyManager;
class StageHud;

namespace content::stagekit {

// The stage's input actions live as long as the stage.
class StageActions : public engine::Behaviour {
 public:
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
};

struct StageParts {
  engine::GameObject* system = nullptr;
  IngameManager* run = nullptr;
  EnemyManager* enemies = nullptr;
  StageActions* actions = nullptr;
};

// Camera, grid, run controller of the mode, statistics, enemy manager, player, music track
// and the cancel action (escape, gamepad start).
StageParts BuildStageBase(Enum_GameMode mode, const std::string& music);

engine::Button& HudButton(const std::string& caption, engine::Transform& parent, engine::Vector2 pos,
                          engine::Vector2 size, engine::Color color);
// The HP bar, top left, fed by a StageHud on the canvas.
StageHud& HpBar(engine::GameObject& canvas);

}  // namespace content::stagekit
