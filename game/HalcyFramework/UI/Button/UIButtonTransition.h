#pragma once
// The state switch every button transition shares: which pointer event shows which state,
// a switch per event to ignore it, hover ignored for touch, and, with whenExitAfterStart,
// no hover or press on a button that came up under a resting pointer until the pointer
// has left it once. A transition says only how each state looks, in Show.
#include "engine/ui/EventSystems/EventHandlers.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIButtonTransition : public HalcyUIBehaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler {
 public:
  enum class State { Enter, Down, Click, Up, Exit };

  bool whenExitAfterStart = false;
  bool ignoreEnterOn = false;
  bool ignoreDownOn = false;
  bool ignoreClickOn = false;
  bool ignoreUpOn = false;
  bool ignoreExitOn = false;
  bool isFirstExit = false;
  // The pointer is over the button (a touch never counts as hovering).
  bool isEntering = false;

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  virtual void Show(State state) = 0;

  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  // Back to the exit state, and the first-exit wait armed again.
  void OnOnDisable() override;

 private:
  bool Gated() const { return whenExitAfterStart && !isFirstExit; }
};
