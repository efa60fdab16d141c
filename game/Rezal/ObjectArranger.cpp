/*
 * Builds a grid of objects under a named child container, replacing the container from an earlier
 * run. ArrangeObjects first asks for a fresh container, which clears the old one, then works out
 * each cell's world position and hands it to CreateObject. The container's name is the only link
 * between runs, since no pointer to it is kept.
 */
#include "game/Rezal/ObjectArranger.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace Rezal {
namespace {
// Looks at direct children only and skips one already marked for destruction, which can still be
// listed until the frame ends.
engine::GameObject* Container(const engine::Transform& t) {
  for (engine::Transform* c : t.children())
    if (c->name() == ObjectArranger::CONTAINER_NAME && !engine::IsPendingDestroy(c->gameObject()))
      return &c->gameObject();
  return nullptr;
}
}  // namespace

// With y0 0 and spacing 2, four columns land at 1, -1, 3, -3 and five at 0, 2, -2, 4, -4. The even
// case starts half a step out so that no column sits on y0 and the set stays centred.
float ObjectArranger::CalculateYPosition(int index, int total, float y0, float spacing) {
  if (total <= 0) return y0;
  float offset = 0.0f;
  if (total % 2 == 0) {
    offset = spacing / 2 + std::floor(static_cast<float>(index) / 2.0f) * spacing;
    if (index % 2 == 1) offset = -offset;
  } else if (index > 0) {
    offset = std::ceil(static_cast<float>(index) / 2.0f) * spacing;
    if (index % 2 == 0) offset = -offset;
  }
  return y0 + offset;
}

engine::Transform& ObjectArranger::FindOrCreateContainer() {
  // The old container goes before the new one is named alike, so no search finds two.
  ClearObjects();
  engine::GameObject& g = engine::CreateObject(CONTAINER_NAME, &transform());
  engine::TransformOf(g).SetLocalPosition(engine::Vector3::zero);
  engine::TransformOf(g).SetLocalRotation(engine::Quaternion::identity);
  return engine::TransformOf(g);
}

void ObjectArranger::ArrangeObjects() {
  engine::Transform& container = FindOrCreateContainer();
  const engine::Vector3 s = transform().position();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      CreateObject(r, c,
                   {s.x + rowSpacing * static_cast<float>(r), CalculateYPosition(c, columns, s.y, columnSpacing), s.z},
                   container);
}

void ObjectArranger::CreateObject(int row, int column, engine::Vector3 position, engine::Transform& parent) {
  if (engine::GameObject* source = objectToPlace.Get()) {
    // Instantiate can return null, so the copy is named only once it exists.
    if (engine::GameObject* g = engine::Instantiate(objectToPlace, position, engine::Quaternion::identity, &parent))
      engine::SetName(*g, fmt::format("{}_{}_{}", engine::NameOf(*source), row, column));
    return;
  }
  // With no template, an empty named object still marks the cell.
  engine::GameObject& g = engine::CreateObject(fmt::format("Object_{}_{}", row, column), &parent);
  engine::TransformOf(g).SetPosition(position);
}

void ObjectArranger::ClearObjects() {
  // Marked for the end of the frame and renamed at once, so the next search misses it.
  if (engine::GameObject* old = Container(transform())) {
    engine::SetName(*old, std::string(CONTAINER_NAME) + " (cleared)");
    engine::Destroy(old);
  }
}

}  // namespace Rezal
