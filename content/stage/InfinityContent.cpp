#include "content/stage/ModeStageContent.h"
#include "content/stage/ModeStageParts.h"
#include "engine/core/ContentRegistry.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/ModeInfinityManager.h"
#include "game/Scene/ModeInfinityScene.h"
#include "game/UI/Screens/UI_Infinity_Result.h"

namespace content {
namespace {

using namespace content::boot;
using namespace content::modestage;

constexpr const char* kInfinityScene = "Assets/Content/Scenes/ModeInfinityScene";

void BuildInfinity() {
  BuildWorld(kAmber);
  StageSystem system = BuildSystem(Enum_GameMode::Mode_Infinity);
  engine::GameObject::Create("ModeInfinityManager").AddComponent<ModeInfinityManager>();
  auto& controller = system.root->AddComponent<ModeInfinityScene>();
  controller.cancelAction = system.actions->cancel.get();
  engine::GameObject* cleared = nullptr;
  engine::GameObject* fresh = nullptr;
  BuildHud(controller, "INFINITY", kAmber, &cleared, &fresh);
  controller.obj_EarnedCurrency = {cleared, fresh};
}

UI_ModeStageResult& AddInfinityResult(engine::GameObject& root) {
  return root.AddComponent<UI_Infinity_Result>();
}

}  // namespace

void RegisterInfinityContent() {
  if (engine::ContentRegistry::FindScene(kInfinityScene)) return;
  RegisterResultPopup(IngameManager::GAME_INFINITY_CLEAR_POPUP_PATH, AddInfinityResult, "LOOP COMPLETE",
                      kCyan, "REDEPLOY");
  RegisterResultPopup(IngameManager::GAME_INFINITY_OVER_POPUP_PATH, AddInfinityResult, "CONNECTION LOST",
                      kMagenta, "RETRY");
  RegisterResultPopup(IngameManager::GAME_INFINITY_PAUSE_POPUP_PATH, AddInfinityResult, "PAUSED", kAmber,
                      "RESUME");
  engine::ContentRegistry::RegisterScene(kInfinityScene, BuildInfinity);
}

}  // namespace content
