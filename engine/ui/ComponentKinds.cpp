/*
 * Works out a component's role bits by testing its dynamic type against each UI class and
 * interface. KindOf stores the result per concrete type, so the answer must depend on the type
 * alone, not on the component's state.
 */
#include "engine/ui/ComponentKinds.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine::ui_kinds {

unsigned Classify(const Component& c) {
  unsigned bits = 0;
  // The tests are independent because one type can fill several roles: a Canvas sets kCanvas and
  // kBehaviour, 4 + 512 = 516.
  if (dynamic_cast<const Graphic*>(&c)) bits |= kGraphic;
  if (dynamic_cast<const CanvasGroup*>(&c)) bits |= kCanvasGroup;
  if (dynamic_cast<const Canvas*>(&c)) bits |= kCanvas;
  if (dynamic_cast<const GraphicRaycaster*>(&c)) bits |= kRaycaster;
  if (dynamic_cast<const ICanvasRaycastFilter*>(&c)) bits |= kRaycastFilter;
  if (dynamic_cast<const RectTransform*>(&c)) bits |= kRectTransform;
  if (dynamic_cast<const ILayoutElement*>(&c)) bits |= kLayoutElement;
  if (dynamic_cast<const ILayoutController*>(&c)) bits |= kLayoutController;
  if (dynamic_cast<const UIBehaviour*>(&c)) bits |= kUIBehaviour;
  if (dynamic_cast<const Behaviour*>(&c)) bits |= kBehaviour;
  if (dynamic_cast<const RectMask2D*>(&c)) bits |= kRectMask;
  return bits;
}

}  // namespace engine::ui_kinds
