#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// Root slots are stored one up, so 0 means "not a root of a scene".
void Scene::AddRoot(GameObject& g) {
  roots_.push_back(&g);
  g.rootSlot_ = static_cast<std::uint32_t>(roots_.size());
}

void Scene::RemoveRoot(GameObject& g) {
  const std::uint32_t slot = g.rootSlot_;
  if (slot == 0 || slot > roots_.size() || roots_[slot - 1] != &g) return;
  roots_[slot - 1] = nullptr;
  g.rootSlot_ = 0;
  // Closed without waiting for a read, or a scene nobody reads the roots of (a stage that
  // spawns and despawns for minutes) would grow without bound. Amortised O(1) per removal.
  ++holes_;
  if (holes_ >= 2 * (roots_.size() - holes_) + 64) CloseHoles();
}

void Scene::CloseHoles() const {
  std::size_t kept = 0;
  for (GameObject* g : roots_) {
    if (!g) continue;
    roots_[kept] = g;
    g->rootSlot_ = static_cast<std::uint32_t>(++kept);
  }
  roots_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
