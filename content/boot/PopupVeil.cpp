/*
 * Builds the veil as one stretched child of the host, whose single image serves as tint, click
 * catcher and button graphic.
 */
#include "content/boot/PopupVeil.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/rendering/RawImage.h"

namespace content::boot {

ZbackComponent& Veil(engine::Transform& host, engine::Color color) {
  engine::GameObject& back = Stretch("ZBack", host);
  engine::RawImage& veil = engine::AddComponentTo<engine::RawImage>(back);
  veil.SetColor(color);
  engine::Button& backButton = engine::AddComponentTo<engine::Button>(back);
  backButton.SetTargetGraphic(&veil);
  ZbackComponent& zback = engine::AddComponentTo<ZbackComponent>(back);
  // Both fields point at the same image, so a change made through one shows through the other.
  zback.img_black = &veil;
  zback.block = &veil;
  zback.btn = &backButton;
  return zback;
}

}  // namespace content::boot
