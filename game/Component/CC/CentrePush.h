/*
 * Moves a transform by one frame along the line through a centre, at a speed of power times the
 * curve's value at the elapsed share of the duration.
 */
#pragma once
// The motion step the blow and the vacuum share: sign +1 pushes away from the centre, -1 pulls.
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

inline void CentrePushStep(engine::Transform& self, engine::Transform* centre, engine::Vector3& lastCentre,
                           const engine::AnimationCurve& curve, float power, float elapsed, float duration,
                           float deltaTime, float sign) {
  float t = duration != 0.0f ? elapsed / duration : 1.0f;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  const float k = curve.Evaluate(t);
  // Once the centre is gone its last known position is used, so the motion keeps its course.
  if (centre) lastCentre = centre->position();
  const engine::Vector3 pos = self.position();
  engine::Vector3 d = (pos - lastCentre) * sign;
  const float len = d.magnitude();
  // Almost on top of the centre there is no usable direction, so the object stays put instead of
  // dividing by a near-zero length.
  d = len > 1e-5f ? d / len : engine::Vector3(0.0f, 0.0f, 0.0f);
  self.SetPosition({pos.x + k * power * d.x * deltaTime, pos.y + k * power * d.y * deltaTime, pos.z});
}
