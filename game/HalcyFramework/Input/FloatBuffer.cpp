#include "game/HalcyFramework/Input/FloatBuffer.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"

FloatBuffer& FloatBuffer::CreateInstance(engine::GameObject& object) {
  return engine::AddComponentTo<FloatBuffer>(object);
}

FloatBuffer& FloatBuffer::CreateInstance(engine::GameObject& object, float value) {
  FloatBuffer& buffer = engine::AddComponentTo<FloatBuffer>(object);
  buffer.defaultValue = value;
  buffer.currentValue = value;
  buffer.targetValue = value;
  return buffer;
}

void FloatBuffer::SetValue(float newValue, float duration) {
  if (newValue == targetValue) return;
  startValue = currentValue;
  targetValue = newValue;
  transitionDuration = duration;
  elapsedTime = 0;
  isTransitioning = true;
}

void FloatBuffer::OnUpdate(float /*deltaTime*/) {
  if (!isTransitioning) return;
  if (elapsedTime < transitionDuration) {
    // The engine's frame time: the game speed applies, this object's own factor does not.
    elapsedTime += engine::Time::deltaTime();
    const float t = std::clamp(elapsedTime / transitionDuration, 0.0f, 1.0f);
    currentValue = startValue + (targetValue - startValue) * t;
  } else {
    // One frame after the time runs out the value lands exactly on the target.
    currentValue = targetValue;
    isTransitioning = false;
  }
}
