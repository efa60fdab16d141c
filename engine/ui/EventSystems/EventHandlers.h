#pragma once
// The handler interfaces of UI events. A component receives an event kind by deriving
// from its interface; the event system finds handlers with dynamic_cast, so any
// Behaviour may implement any mix of them. Only enabled components on active objects
// receive events.
#include "engine/ui/EventSystems/AxisEventData.h"
#include "engine/ui/EventSystems/BaseEventData.h"
#include "engine/ui/EventSystems/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;

 protected:
  IEventSystemHandler() = default;
  IEventSystemHandler(const IEventSystemHandler&) = default;
  IEventSystemHandler& operator=(const IEventSystemHandler&) = default;
};

#define HALCY_UI_HANDLER(Name, Method, Data)        \
  class Name : public virtual IEventSystemHandler { \
   public:                                          \
    virtual void Method(Data& eventData) = 0;       \
  }

HALCY_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData);
HALCY_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData);
HALCY_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData);
HALCY_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData);
HALCY_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData);
HALCY_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData);
HALCY_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData);
HALCY_UI_HANDLER(IDragHandler, OnDrag, PointerEventData);
HALCY_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData);
HALCY_UI_HANDLER(IDropHandler, OnDrop, PointerEventData);
HALCY_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData);
HALCY_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData);
HALCY_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData);
HALCY_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData);
HALCY_UI_HANDLER(IMoveHandler, OnMove, AxisEventData);
HALCY_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData);
HALCY_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData);

#undef HALCY_UI_HANDLER

}  // namespace engine
