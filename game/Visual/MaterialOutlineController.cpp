/*
 * Divides the target width by the object's world x scale, so at scale 2 a target of 0.01 is sent
 * to the shader as 0.005.
 */
#include "game/Visual/MaterialOutlineController.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace REZAL {

void MaterialOutlineController::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void MaterialOutlineController::LateUpdate() {
  engine::SpriteRenderer* r = spriteRenderer.Get();
  const float scaleX = transform().lossyScale().x;
  // A scale of zero has no usable quotient, so the last width stays.
  if (r == nullptr || scaleX == 0.0f) return;
  r->GetPropertyBlock(propBlock);
  propBlock.SetFloat("_OutlineWidth", targetOutlineWidth / scaleX);
  r->SetPropertyBlock(propBlock);
}

}  // namespace REZAL
