#pragma once
// Activation and release of scene objects, the calls screens and controllers make on
// every show and hide. A null or destroyed object is skipped, never dereferenced.
#include <span>
#include <vector>

#include "engine/core/Ref.h"

struct SceneObjectExtensions {
  // Sets the object's own active flag only when it differs from it (parents not counted),
  // so no enable or disable hooks run for a call that changes nothing.
  static void SetActiveObject(engine::GameObject* obj, bool active);
  static void SetActiveObject(const engine::Ref<engine::GameObject>& obj, bool active) {
    SetActiveObject(obj.Get(), active);
  }
  static void SetActiveObjects(std::span<engine::GameObject* const> objects, bool active);
  static void SetActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
  // Destroys the object at the end of the frame.
  static void ReleaseObject(engine::GameObject* obj);
  static void ReleaseObject(const engine::Ref<engine::GameObject>& obj) { ReleaseObject(obj.Get()); }
};
