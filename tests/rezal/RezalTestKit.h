#pragma once
// Pieces the prototype weapon tests share: a target that records what it is dealt, and an
// enemy body as the weapons expect it (tagged, on the enemy layer, a kinematic body and a
// trigger circle).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Rezal/IDamageable.h"

namespace rezaltest {

struct Dummy : engine::Behaviour, Rezal::IDamageable {
  std::vector<float> damages;
  std::vector<bool> stuns;
  engine::Vector3 knockback;
  bool dead = false;
  bool IsDead() const override { return dead; }
  engine::Transform& DamageTransform() const override { return transform(); }
  engine::GameObject& DamageObject() const override { return gameObject(); }
  void TakeDamage(float d) override { damages.push_back(d); }
  void ApplyKnockback(engine::Vector3 f) override { knockback = knockback + f; }
  void SetStun(bool s) override { stuns.push_back(s); }
  float total() const {
    float t = 0.0f;
    for (float d : damages) t += d;
    return t;
  }
};

inline int EnemyLayer() { return engine::LayerMask::NameToLayer("EnemyBody"); }
inline std::uint32_t EnemyMask() { return engine::LayerMask::Bit(EnemyLayer()); }

inline Dummy& MakeEnemy(engine::Vector3 at, float radius = 0.3f) {
  engine::GameObject& g = engine::CreateObject("Enemy");
  engine::SetTag(g, "Enemy");
  engine::SetLayer(g, EnemyLayer());
  engine::TransformOf(g).SetPosition(at);
  engine::AddComponentTo<engine::Rigidbody2D>(g).SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
  c.SetRadius(radius);
  c.SetIsTrigger(true);
  return engine::AddComponentTo<Dummy>(g);
}

}  // namespace rezaltest
