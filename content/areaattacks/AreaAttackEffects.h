#pragma once
// Small self-running visuals of the area attacks: a burst that grows and fades, and the
// jagged look of a bolt line.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace content {

// Grows from startScale to its scale x endScale and fades its sprites over duration, then
// removes itself.
class BurstFlash : public engine::Behaviour {
 public:
  float duration = 0.35f;
  float startScale = 0.35f;
  float endScale = 1.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
  engine::Vector3 baseScale_{1.0f, 1.0f, 1.0f};
};

// Turns the bolt's straight two-point line into a zigzag and re-draws it every few frames;
// a wide faint copy under it makes the glow.
class JaggedBolt : public engine::Behaviour {
 public:
  int segments = 7;
  float amplitude = 0.22f;
  engine::Ref<engine::LineRenderer> glow;

 protected:
  void LateUpdate() override;

 private:
  engine::Vector3 start_, end_;
  bool captured_ = false;
  int frame_ = 0;
};

}  // namespace content
