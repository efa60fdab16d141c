#pragma once
// The root of a popup that is its own canvas: drawn above the scene by its sorting order,
// scaled for 1280x720 (fitted on phones), with a raycaster, Esc or the pad's East as its
// cancel action and the dark veil behind it as its back component. The root is left
// inactive, so the popup opens when it is shown.
//
//   UI_DataMining_Popup& popup = PopupRoot<UI_DataMining_Popup>(root, 400, veilColor);
#include "content/boot/InputActionSet.h"
#include "content/boot/PopupVeil.h"
#include "engine/core/ObjectCalls.h"
#include "engine/math/Color.h"

namespace content::boot {

// The canvas, its scaler and raycaster on root, which is left inactive.
void PopupCanvas(engine::GameObject& root, int sortingOrder);

template <class Popup>
Popup& PopupRoot(engine::GameObject& root, int sortingOrder, engine::Color veil) {
  PopupCanvas(root, sortingOrder);
  Popup& popup = engine::AddComponentTo<Popup>(root);
  popup.cancelAction = engine::AddComponentTo<InputActionSet>(root).Make(
      "Cancel", {"<Keyboard>/escape", "<Gamepad>/buttonEast"});
  popup.zBackComponent = &Veil(engine::TransformOf(root), veil);
  return popup;
}

}  // namespace content::boot
