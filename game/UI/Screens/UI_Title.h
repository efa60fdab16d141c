#pragma once
// UI_Title: the title menu (Start, Option, Exit; no Exit on phones) with one highlighted
// entry. The pointer moves the highlight; the title scene's controller moves it for the
// keyboard and gamepad and binds the three actions.
//
//   title->SetOnStartGameAction([this] { OnClickStart().Forget(); });
//   title->MoveSelection(+1);  title->ActivateCurrent();
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ObjectSwap.h"

class UI_Title : public HalcyUIBehaviour {
 public:
  engine::Ref<engine::Button> btn_Start;
  engine::Ref<engine::Button> btn_Option;
  engine::Ref<engine::Button> btn_Exit;
  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<engine::Ref<UIButtonTransition_ObjectSwap>> buttonTransitions;
  bool isPointerMode = true;

  int currentIndex() const { return currentIndex_; }
  void set_currentIndex(int value);

  void SetOnStartGameAction(std::function<void()> a) { onStartGameAction = std::move(a); }
  void SetOnOptionAction(std::function<void()> a) { onOptionAction = std::move(a); }
  void SetOnExitAction(std::function<void()> a) { onExitAction = std::move(a); }

  void MoveSelection(int direction);
  void ActivateCurrent();
  void OnClickStart();
  void OnClickOption();
  void OnClickExit();

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}

 private:
  void HideExitButtonRow();
  void BindPointerEvents();
  void ClearSelection();

  int currentIndex_ = -1;
  std::function<void()> onStartGameAction;
  std::function<void()> onOptionAction;
  std::function<void()> onExitAction;
  std::vector<engine::Connection> clicks_;
};
