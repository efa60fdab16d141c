#include "content/boot/PopupRoot.h"

#include "content/boot/BootWidgets.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace content::boot {

void PopupCanvas(engine::GameObject& root, int sortingOrder) {
  root.AddRectTransform();
  root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
  engine::CanvasScaler& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution(engine::Vector2(1280, 720));
  FitLayoutOnPhone(scaler);
  root.AddComponent<engine::GraphicRaycaster>();
  root.SetActive(false);
}

}  // namespace content::boot
