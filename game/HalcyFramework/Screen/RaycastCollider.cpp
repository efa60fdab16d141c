#include "game/HalcyFramework/Screen/RaycastCollider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/rendering/VertexHelper.h"

void RaycastCollider::Awake() {
  engine::Graphic::Awake();
  rect_ = gameObject().rectTransform();
}

void RaycastCollider::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }
