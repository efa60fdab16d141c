#pragma once
// Pieces the prototype enemies share: the player search, the hit-colour fade, the spin draw
// and the keep-your-distance motion of the ransom and the spybot.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Rezal {

inline constexpr const char* PLAYER_TAG = "Player";

// The first active object carrying the tag, or nullptr.
engine::GameObject* FindWithTag(const std::string& tag);

// A blend from the hit colour back to the base colour over a duration, stepped each frame.
struct HitColourFade {
  engine::Color hitColor = engine::Color(1, 0, 0, 1);
  engine::Color baseColor = engine::Color::white;
  float duration = 0.2f;
  float elapsed = 0.0f;
  bool running = false;

  void Start(engine::SpriteRenderer* sprite);
  void Stop() { running = false; }
  void Step(float dt, engine::SpriteRenderer* sprite);
};

// A spin speed drawn from the positive range when a coin flip lands above 0.5, else the negative.
float DrawSpinSpeed(engine::Vector2 positive, engine::Vector2 negative);

// Creates a template copy at a position (nothing when the template is unset).
engine::GameObject* SpawnAt(const engine::Ref<engine::GameObject>& prototype, engine::Vector3 at);

// Speed stepping, wander and turning toward the player of the keep-distance enemies.
struct KeepDistanceMotion {
  float acceleration = 10.0f;
  float deceleration = 10.0f;
  float rotationSpeed = 5.0f;
  float noiseSpeedThreshold = 1.0f;
  float noiseFrequency = 1.0f;
  float noiseAmplitude = 0.5f;
  engine::Vector2 noiseOffset;
  float currentSpeed = 0.0f;

  void DrawNoiseOffset();
  // Moves the body for one frame toward (or away from) d at the stepped target speed.
  void Move(engine::Transform& body, engine::Vector2 d, float targetSpeed, float dt, float time);
};

}  // namespace Rezal
