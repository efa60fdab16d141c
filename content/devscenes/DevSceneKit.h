#pragma once
// What every development scene shares: the camera over a faint grid, the "TEST RIG" caption,
// a test player that takes any damage and flashes, and a short-lived object.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/Rezal/IDamageable.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace content {

// A player stand-in: tagged "Player", solid, never dies; circles the centre so chasers follow.
class DevTestPlayer : public engine::Behaviour, public Rezal::IDamageable {
 public:
  float orbitRadius = 0.0f;
  float orbitSpeed = 0.4f;  // radians per second
  float damageTaken = 0.0f;
  engine::Ref<engine::TextMesh> readout;

  bool IsDead() const override { return false; }
  engine::Transform& DamageTransform() const override;
  engine::GameObject& DamageObject() const override;
  void TakeDamage(float damage) override;
  void ApplyKnockback(engine::Vector3 /*force*/) override {}
  void SetStun(bool /*stunned*/) override {}

 protected:
  void Update() override;

 private:
  float flash_ = 0.0f;
  float angle_ = 0.0f;
};

// Destroys its object after a while.
class Lifetime : public engine::Behaviour {
 public:
  float seconds = 1.0f;

 protected:
  void Update() override;
};

// The camera (orthographic size 7), the grid and the caption line "TEST RIG · <title>";
// returns the camera.
engine::Camera& BuildRigFrame(const std::string& title, const std::string& hint);

// A child "Look" of a parent drawing a sprite at a uniform scale and sorting order.
engine::SpriteRenderer& Look(engine::GameObject& parent, const std::shared_ptr<const engine::Sprite>& sprite,
                             float scale, int order = 10);

// A registered template by address.
engine::Ref<engine::GameObject> RigTemplate(const char* address);

// A world text at a position.
engine::TextMesh& Label(const std::string& text, engine::Vector3 at, float size, engine::Color color);

// The stand-in player at a position; orbitRadius 0 keeps it still.
DevTestPlayer& BuildTestPlayer(engine::Vector3 at, float orbitRadius);

}  // namespace content
