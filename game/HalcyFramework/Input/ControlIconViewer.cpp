/*
 * Each frame, switches the hint object to match the current input kind, leaving it unchanged when
 * the object or manager is absent.
 */
#include "game/HalcyFramework/Input/ControlIconViewer.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"

void ControlIconViewer::Update() {
  if (!obj) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  SceneObjectExtensions::SetActiveObject(obj, Shows(inputCondition, input->CurrentInputType()));
}
