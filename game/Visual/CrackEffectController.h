#pragma once
// Cracks a sprite over a duration by raising "_CrackAmount" from 0 to 1 in its property
// block; animation events call StartCrackEffect and ResetEffect.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"

namespace REZAL {

class CrackEffectController : public engine::Behaviour {
 public:
  std::shared_ptr<const engine::Sprite> noiseTexture;
  float duration = 2.0f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::MaterialPropertyBlock propBlock;

  void StartCrackEffect();
  void ResetEffect();

 protected:
  void Awake() override;

 private:
  engine::Routine Crack();
  void Write(float amount);
  engine::RoutineHandle running_;
};

}  // namespace REZAL
