#pragma once
// NodeScene: the hub's scene controller. At start it resets the game speed, wires the access
// button, refreshes every hub view and runs the retroactive achievement check. The access
// button (deploy to a stage) shows once one of the four weapon nodes is enabled.
//
//   scene.openStage = [] { /* open the stage picker */ };
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"

class NodeScene : public HalcyBehaviour, public IRefreshable {
 public:
  static constexpr std::array<std::int32_t, 4> AccessNodeGroups{2000, 2010, 2020, 2030};
  static constexpr const char* TitleSceneAddress = "Assets/Content/Scenes/TitleScene";

  engine::Ref<engine::Button> btn_Access;
  engine::Ref<engine::GameObject> obj_SelectWeaponInfo;
  // Opens the stage picker; the access button calls it while the access rule holds.
  std::function<void()> openStage;

  // True while at least one weapon node is enabled.
  static bool AccessAllowed();
  void Refresh() override;
  void OpenStage();
  // The menu's exit: back to the title scene.
  void ReturnTitleScene();

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDestroy() override;
};
