#include "content/boot/PopupVeil.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/rendering/RawImage.h"

namespace content::boot {

ZbackComponent& Veil(engine::Transform& host, engine::Color color) {
  engine::GameObject& back = Stretch("ZBack", host);
  engine::RawImage& veil = back.AddComponent<engine::RawImage>();
  veil.SetColor(color);
  engine::Button& backButton = back.AddComponent<engine::Button>();
  backButton.SetTargetGraphic(&veil);
  ZbackComponent& zback = back.AddComponent<ZbackComponent>();
  zback.img_black = &veil;
  zback.block = &veil;
  zback.btn = &backButton;
  return zback;
}

}  // namespace content::boot
