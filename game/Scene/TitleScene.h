#pragma once
// TitleScene: the title scenes' controller. Reads navigate and submit for the title menu
// while its input is active, starts the game through the loading transition, opens the
// options popup and quits.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/UI/Screens/UI_Title.h"

class PopupBaseBehaviour;

class TitleScene : public HalcyBehaviour {
 public:
  engine::Ref<engine::InputAction> input_Navigate;
  engine::Ref<engine::InputAction> input_Submit;
  engine::Ref<UI_Title> ui_Title;
  std::string targetSceneAddress = Addresses::kNodeScene;
  bool isStarting = false;
  engine::Ref<PopupBaseBehaviour> ui_Options;

  engine::Task<> OnClickStart();
  void OnClickOption();
  void OnClickExit();
  void MoveAppToBackground();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;

 private:
  engine::Task<> RunStart();
};
