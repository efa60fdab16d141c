#pragma once
// Swaps two objects on pointer events: ObjSwap(true) shows transitionObject in place of
// originalObject. By default hover shows the transition object and exit the original.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIButtonTransition_ObjectSwap : public HalcyUIBehaviour,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerClickHandler,
                                      public engine::IPointerUpHandler,
                                      public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::GameObject> originalObject;
  engine::Ref<engine::GameObject> transitionObject;
  bool whenExitAfterStart = false;
  bool isEnterOn = true;
  bool isDownOn = false;
  bool isClickOn = false;
  bool isUpOn = false;
  bool isExitOn = false;
  bool ignoreEnterOn = false;
  bool ignoreDownOn = true;
  bool ignoreClickOn = false;
  bool ignoreUpOn = true;
  bool ignoreExitOn = false;
  bool isFirstExit = false;

  void ObjSwap(bool v);

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDisable() override;

 private:
  bool Gated() const { return whenExitAfterStart && !isFirstExit; }
};
