/*
 * Builds the canvas half of a popup root; the PopupRoot template then adds the popup component,
 * its cancel action and the veil to the same object.
 */
#include "content/boot/PopupRoot.h"

#include "content/boot/BootWidgets.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace content::boot {

void PopupCanvas(engine::GameObject& root, int sortingOrder) {
  engine::AddRectTransform(root);
  engine::AddComponentTo<engine::Canvas>(root).SetSortingOrder(sortingOrder);
  engine::CanvasScaler& scaler = engine::AddComponentTo<engine::CanvasScaler>(root);
  scaler.SetReferenceResolution(engine::Vector2(1280, 720));
  FitLayoutOnPhone(scaler);
  engine::AddComponentTo<engine::GraphicRaycaster>(root);
  // The template adds the popup and veil after this, so they join a root that is already inactive.
  engine::SetActive(root, false);
}

}  // namespace content::boot
