#pragma once
// Grows its target on hover and press and returns it to its resting scale on exit and
// disable, each step a short tween. With whenExitAfterStart, a button that comes up under
// a resting pointer shows no hover or press until the pointer has left it once.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIButtonTransition_Scale : public HalcyUIBehaviour,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerClickHandler,
                                 public engine::IPointerUpHandler,
                                 public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::RectTransform> scaleTarget;
  engine::Vector3 enterScale = engine::Vector3(1, 1, 1);
  engine::Vector3 downScale = engine::Vector3(1.04f, 1.04f, 1.04f);
  float duration = 0.05f;
  engine::Vector3 mScale = engine::Vector3(1, 1, 1);
  bool whenExitAfterStart = false;
  bool ignoreEnterOn = false;
  bool ignoreDownOn = false;
  bool ignoreClickOn = true;
  bool ignoreUpOn = false;
  bool ignoreExitOn = false;
  bool isFirstExit = false;
  bool isEntering = false;

  void Scale(float x, float y, float z);

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void OnAwake() override;
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDisable() override;

 private:
  bool Gated() const { return whenExitAfterStart && !isFirstExit; }
  void To(engine::Vector3 s);
};
