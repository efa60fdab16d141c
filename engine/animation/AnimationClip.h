#pragma once
// An animation clip: curves over time that drive properties of an object and its
// children, stepped sprite keys, active-flag curves and events. Each binding names the
// child by a '/'-separated path from the animated object ("" is the object itself), the
// component by its registered type name and the property by its registered name
// (AnimationBindings.h lists the built-in ones, "Transform" / "localPosition.x" ...).
// Clips are built in code and shared between animators.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

struct AnimationEvent {
  float time = 0.0f;
  // The operation called, registered by name per component type (AnimationBindings).
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
};

struct FloatCurveBinding {
  std::string path;
  std::string type;  // "GameObject" with property "m_IsActive" drives the active flag
  std::string property;
  AnimationCurve curve;
};

struct SpriteKeyframe {
  float time = 0.0f;
  std::shared_ptr<const Sprite> sprite;
};

// Sprite keys: each holds from its time until the next.
struct SpriteCurveBinding {
  std::string path;
  std::string type;
  std::string property = "sprite";
  std::vector<SpriteKeyframe> keys;
};

class AnimationClip {
 public:
  std::string name;
  // Seconds. A clip with no length set takes the time of its last key or event.
  float length = 0.0f;
  bool loop = false;
  std::vector<FloatCurveBinding> curves;
  std::vector<SpriteCurveBinding> spriteCurves;
  std::vector<AnimationEvent> events;

  void SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve);
  void AddEvent(AnimationEvent e);
  // length, or the last key or event time when length is 0.
  float Length() const;
};

}  // namespace engine
