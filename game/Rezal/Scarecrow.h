#pragma once
// A training target: takes hits, flashes, never dies, moves or drops.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/IMonsterStats.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class SpriteRenderer;
}

namespace Rezal {

class Scarecrow : public engine::Behaviour, public IDamageable, public IMonsterStats {
 public:
  engine::Color originalColor = engine::Color::white;
  HitColourFade hit{engine::Color(1, 0, 0, 1), engine::Color::white, 0.5f};
  int hitsTaken() const { return hits_; }
  bool isStunned() const { return stunned_; }

  bool IsDead() const override { return false; }
  engine::Transform& DamageTransform() const override;
  engine::GameObject& DamageObject() const override;
  void TakeDamage(float damage) override;
  void ApplyKnockback(engine::Vector3 /*force*/) override {}
  void SetStun(bool stunned) override { stunned_ = stunned; }
  void SetStats(float health, float damage) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> sprite_;
  bool stunned_ = false;
  int hits_ = 0;
};

}  // namespace Rezal
