#pragma once
// Sets one material value of an effect's renderers to the photosensitivity level's value
// from its PSE_Option row, through per-object property blocks (shared materials stay
// untouched). Pooled projectiles call ReapplyIfOptionChanged when they are reused.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/DataTable/Rows/DataTable_PSE_Option.h"

class PSEAdjustmentComponent : public engine::Behaviour {
 public:
  int dataId = 0;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::ParticleSystem> _particle;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  std::shared_ptr<const DataTable_PSE_Option> _dataTable;
  int appliedPSEOption = -1;

  void AdjustPSE();
  void ReapplyIfOptionChanged();
  // Fills empty renderer slots from the object and picks dataId by material name
  // (authoring aid; run by content builders, not during play).
  void AssignFromObject();

 protected:
  void Start() override;
};
