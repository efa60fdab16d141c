/*
 * Answers from the pointer's stored event data, giving null when there is none.
 */
#include "game/HalcyFramework/Input/DesktopInputModuleV2.h"

engine::GameObject* DesktopInputModuleV2::SceneObjectUnderPointer(int pointerId) const {
  const engine::PointerEventData* data = GetPointerEventData(pointerId);
  return data ? data->pointerCurrentRaycast.gameObject.Get() : nullptr;
}
