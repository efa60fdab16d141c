#pragma once
// A clickable selectable: onClick runs on a left click released over it, and on submit
// while selected. onClick().Invoke() clicks it from code.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
