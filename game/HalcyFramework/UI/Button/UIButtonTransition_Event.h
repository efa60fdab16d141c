/*
 * Passes each pointer event to the matching event member, with a pointer to its data. It builds on
 * HalcyUIBehaviour directly, not on UIButtonTransition, so it has no ignore switches, hover state
 * or first-exit wait.
 */
#pragma once
// Raises scene-configured events on pointer events (enter is raised for touch too);
// disable raises the exit event with no event data.
#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIButtonTransition_Event : public HalcyUIBehaviour,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerClickHandler,
                                 public engine::IPointerUpHandler,
                                 public engine::IPointerExitHandler {
 public:
  // The event data is null for the exit raised at disable.
  using PointerEvent = engine::Event<engine::PointerEventData*>;
  PointerEvent onPointerEnter;
  PointerEvent onPointerDown;
  PointerEvent onPointerClick;
  PointerEvent onPointerUp;
  PointerEvent onPointerExit;

  // The listener joins those already on the event, so whatever it captures must stay valid for as
  // long as the event can be raised.
  void AddonPointerEnter(std::function<void(engine::PointerEventData*)> a) {
    onPointerEnter.AddListener(std::move(a));
  }
  void AddonPointerDown(std::function<void(engine::PointerEventData*)> a) {
    onPointerDown.AddListener(std::move(a));
  }

  // The pointer refers to the caller's event data, not a copy, so a listener should copy what it
  // needs later.
  void OnPointerEnter(engine::PointerEventData& e) override { onPointerEnter.Invoke(&e); }
  void OnPointerDown(engine::PointerEventData& e) override { onPointerDown.Invoke(&e); }
  void OnPointerClick(engine::PointerEventData& e) override { onPointerClick.Invoke(&e); }
  void OnPointerUp(engine::PointerEventData& e) override { onPointerUp.Invoke(&e); }
  void OnPointerExit(engine::PointerEventData& e) override { onPointerExit.Invoke(&e); }

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  // Raised whether or not the pointer was over the object, so exit listeners must cope with null
  // and with an exit that had no enter.
  void OnOnDisable() override { onPointerExit.Invoke(nullptr); }
};
