#pragma once
// Keeps a trail effect on a moving object for a while, then removes it. Callers set
// targetToFollow by name right after creating the effect.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EffectFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetToFollow;
  float duration = 2.0f;

  // Sets a field by its name ("targetToFollow", "duration"); false for an unknown one.
  bool SetField(const std::string& name, engine::Transform* value);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine DestroyAfter(float seconds);
};
