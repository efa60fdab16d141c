/*
 * Declares a target that stores a hit count in place of health, so no amount of damage can use it
 * up.
 */
#pragma once
// A training target: takes hits, flashes, never dies, moves or drops.
#include "engine/core/Ref.h"
#include "game/Rezal/PrototypeEnemy.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class SpriteRenderer;
}

namespace Rezal {

class Scarecrow : public PrototypeEnemy {
 public:
  engine::Color originalColor = engine::Color::white;
  // The values fill hitColor, baseColor and duration in that order; Awake then replaces the base
  // with originalColor.
  HitColourFade hit{engine::Color(1, 0, 0, 1), engine::Color::white, 0.5f};
  int hitsTaken() const { return hits_; }

  // Ignores the inherited dead_ flag, so callers that check for death keep hitting it.
  bool IsDead() const override { return false; }
  void TakeDamage(float damage) override;
  void SetStats(float health, float damage) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> sprite_;
  int hits_ = 0;
};

}  // namespace Rezal
