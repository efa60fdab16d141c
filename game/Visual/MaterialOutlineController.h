#pragma once
// Keeps a sprite's outline the same world width however its object is scaled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"

namespace REZAL {

class MaterialOutlineController : public engine::Behaviour {
 public:
  float targetOutlineWidth = 0.01f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::MaterialPropertyBlock propBlock;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace REZAL
