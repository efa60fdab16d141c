#pragma once
// The targets and helpers of the weapon, area-attack and function-test rigs: a scarecrow
// that shows what it was last dealt (and its corrosion stacks), a tether that walks a pushed
// target back home, a slow orbit for moving targets, a test character that can be killed,
// and the one camera shaker every rig shares.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Rezal/PrototypeEnemy.h"
#include "game/Rezal/Scarecrow.h"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
}  // namespace engine

namespace content {

// A scarecrow with a caption under it: the last hit's damage and any corrosion stacks.
class ReadoutScarecrow : public Rezal::Scarecrow {
 public:
  engine::Ref<engine::TextMesh> caption;
  float lastDamage = 0.0f;
  int hitCount = 0;

  void TakeDamage(float damage) override;

 protected:
  void Update() override;

 private:
  void Refresh();
};

// Walks its object back to where it started at a steady speed, so knocked-back targets return.
class HomeTether : public engine::Behaviour {
 public:
  float speed = 1.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 home_;
};

// Circles a centre at a radius and angular speed.
class Orbiter : public engine::Behaviour {
 public:
  engine::Vector3 centre;
  float radius = 3.0f;
  float speed = 0.5f;  // radians per second
  float angle = 0.0f;

 protected:
  void Update() override;
};

// A test character for the function-test rig: 100 health, dies on a big enough hit and is
// removed a moment later.
class DevCharacter : public Rezal::PrototypeEnemy {
 public:
  float health = 100.0f;
  void TakeDamage(float damage) override;
  void SetStats(float h, float /*damage*/) override { health = h; }
};

// A readout scarecrow from its template at a position, with its caption.
engine::GameObject& ReadoutTarget(engine::Vector3 at);

// The shared camera shaker, pointed at this scene's camera (made on first use).
void ShakeThisCamera(engine::Camera& camera);

}  // namespace content
