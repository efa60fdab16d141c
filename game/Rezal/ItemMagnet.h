#pragma once
// Sits on the test player: pickups that come near hop away, pause, then fly in toward the
// moving player and are removed on arrival (nothing is credited).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Rezal {

class ItemMagnet : public engine::Behaviour, public engine::TriggerListener2D {
 public:
  std::string targetTag = "Currency";
  engine::Ref<engine::Collider2D> detectionTrigger;
  engine::Ref<engine::Collider2D> collectionTrigger;
  float pushDistance = 0.5f;
  float pushDuration = 0.2f;
  float pullDelay = 0.1f;
  float pullDuration = 0.5f;
  engine::AnimationCurve pushCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve pullCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float collectionDistance = 0.3f;

  void SetupColliders();
  void StartAttraction(engine::GameObject& item);
  void CollectItem(engine::GameObject& item);
  bool IsAttracted(const engine::GameObject& item) const;
  std::size_t attractedCount() const { return items_.size(); }

  void OnTriggerEnter2D(const engine::TriggerEvent2D& event) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  enum class Phase { Hop, Pause, Pull };
  struct Attracted {
    engine::Ref<engine::GameObject> item;
    Phase phase = Phase::Hop;
    float elapsed = 0.0f;
    engine::Vector3 from;
    engine::Vector3 to;
  };
  void StartRealTimeTracking(Attracted& a);
  // One frame of the pull; false once the item is collected.
  bool TrackPlayerRealTime(Attracted& a, float dt);

  std::vector<Attracted> items_;
};

}  // namespace Rezal
