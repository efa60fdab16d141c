#pragma once
// Shortcuts over the running engine's world: finds across the loaded scenes and the
// moves between scenes.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
  return Engine::Current().world().FindObjectsByType<T>(includeInactive);
}

template <class T>
T* FindFirstObjectByType(bool includeInactive = false) {
  return Engine::Current().world().FindFirstObjectByType<T>(includeInactive);
}

// Keeps a root object (and its subtree) across scene loads.
inline void DontDestroyOnLoad(GameObject& root) { Engine::Current().world().DontDestroyOnLoad(root); }

// Moves a root object into a scene (for example back into the active one).
inline void MoveGameObjectToScene(GameObject& root, Scene& scene) {
  Engine::Current().world().MoveToScene(root, scene);
}

}  // namespace engine
