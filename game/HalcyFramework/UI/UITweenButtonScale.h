#pragma once
// A pointer-driven scale effect: the target grows to `enter` while hovered, to `down`
// while pressed, and goes back to its resting scale on release and exit, each over
// `duration` with the tween library's defaults. Clicks do nothing; touches are not
// filtered. The pointer entry points match the event system's handler interfaces.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/EventSystems/PointerEventData.h"

class UITweenButtonScale : public engine::Behaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler {
 public:
  // Own rect when not set.
  engine::Ref<engine::RectTransform> tweenTarget;
  engine::Vector3 enter{1, 1, 1};
  engine::Vector3 down{1.05f, 1.05f, 1.05f};
  float duration = 0.1f;
  // The resting scale, read at the first frame.
  engine::Vector3 mScale{1, 1, 1};

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  void Scale(float x, float y, float z);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::TweenPtr tween_;
};
