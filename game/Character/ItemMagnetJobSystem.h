#pragma once
// The motion records of the pickups the magnet is pulling and the three parallel steps over
// them (push away, wait, pull in). Each step touches only the record at its own index and
// reads the shared curve samples, so it runs on the engine's parallel-for without locks.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

enum class ItemMotionState : std::uint8_t { Idle = 0, Pushing = 1, PushWaiting = 2, Pulling = 3 };

struct ItemMotionData {
  engine::Vector3 currentPosition, startPosition, targetPosition;
  float elapsedTime = 0, duration = 0;
  ItemMotionState state = ItemMotionState::Idle;
  bool moved = false;  // currentPosition changed since the pickup was last placed there
  float waitTimer = 0, waitDuration = 0;
  // Set when a flight starts; the steps leave them alone. Here rather than beside the record,
  // so placing the pickups and the collection check walk one array, not two.
  engine::Ref<engine::Transform> transform;  // the pickup's, placed as it flies
  float boxReach = 0;                        // how far its box reaches from its position
};

class ItemMagnetJobSystem {
 public:
  static constexpr int CURVE_SAMPLE_COUNT = 64;
  static constexpr int kBatchSize = 64;

  void Initialize(int capacity, const engine::AnimationCurve& push, const engine::AnimationCurve& pull);
  void Dispose();
  // Grows to the next power of two at or above n; never shrinks.
  void EnsureCapacity(int n);
  bool IsInitialized() const { return isInitialized; }
  int Capacity() const { return static_cast<int>(motionData.size()); }
  std::vector<ItemMotionData>& MotionData() { return motionData; }

  void RunPush(float deltaTime, int count);
  void RunWait(float deltaTime, float pullDuration, int count);
  void RunPull(float deltaTime, engine::Vector3 playerPosition, float collectionDistanceSq, int count);
  static float Sample(const std::array<float, CURVE_SAMPLE_COUNT>& s, float t);

 private:
  std::vector<ItemMotionData> motionData;
  std::array<float, CURVE_SAMPLE_COUNT> pushCurveSamples{};
  std::array<float, CURVE_SAMPLE_COUNT> pullCurveSamples{};
  bool isInitialized = false;
};
