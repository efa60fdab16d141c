/*
 * A UI graphic that looks up its rectangle once in Awake and empties its mesh, so it draws
 * nothing.
 */
#include "game/HalcyFramework/Screen/RaycastCollider.h"

#include "engine/core/ObjectCalls.h"
#include "engine/ui/rendering/VertexHelper.h"

void RaycastCollider::Awake() {
  engine::Graphic::Awake();
  rect_ = engine::RectTransformOf(gameObject());
}

void RaycastCollider::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }
