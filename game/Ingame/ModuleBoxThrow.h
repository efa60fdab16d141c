#pragma once
// The flight of a benchmark module box from a broken firewall into the player's area: it
// eases to its target over the throw time while it spins down, and can be picked up only
// once it has landed.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class ModuleBoxThrow : public engine::Behaviour {
 public:
  engine::Vector3 start{}, target{};
  float throwDuration = 0.8f;
  float rotationDuration = 1.2f;
  float rotationSpeed = 540.0f;  // degrees per second at the start of the spin

  // The standard ease-in-out from a to b at normalised time t.
  static float Ease(float a, float b, float t);
  bool Landed() const { return landed_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0, angle_ = 0;
  bool landed_ = false;
};
