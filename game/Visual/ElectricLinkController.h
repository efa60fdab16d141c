#pragma once
// A sprite stretched between two transforms: centred between them, turned along the
// link, its x scale the distance.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

class ElectricLinkController : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetA;
  engine::Ref<engine::Transform> targetB;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Awake() override;
  void Update() override;
};
