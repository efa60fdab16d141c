/*
 * Moves each record from Pushing through PushWaiting and Pulling to Idle. Initialize samples both
 * curves into tables, and the Run steps read those instead of the curves. The steps do nothing
 * before Initialize or after Dispose, and count must not exceed Capacity(), because they reach the
 * records through a raw pointer.
 */
#include "game/Character/ItemMagnetJobSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/jobs/ParallelFor.h"
#include "engine/platform/Log.h"

void ItemMagnetJobSystem::Initialize(int capacity, const engine::AnimationCurve& push,
                                     const engine::AnimationCurve& pull) {
  if (isInitialized) Dispose();
  motionData.assign(static_cast<std::size_t>(std::max(0, capacity)), ItemMotionData{});
  for (int i = 0; i < CURVE_SAMPLE_COUNT; ++i) {
    // Dividing by 63 puts the first sample at exactly 0 and the last at exactly 1.
    const float t = static_cast<float>(i) / static_cast<float>(CURVE_SAMPLE_COUNT - 1);
    pushCurveSamples[static_cast<std::size_t>(i)] = push.Evaluate(t);
    pullCurveSamples[static_cast<std::size_t>(i)] = pull.Evaluate(t);
  }
  isInitialized = true;
}

void ItemMagnetJobSystem::Dispose() {
  motionData.clear();
  motionData.shrink_to_fit();
  isInitialized = false;
}

void ItemMagnetJobSystem::EnsureCapacity(int n) {
  if (!isInitialized) {
    engine::Log::Error("ItemMagnetJobSystem이 초기화되지 않았습니다.");
    return;
  }
  if (Capacity() >= n) return;
  std::size_t size = 1;
  while (size < static_cast<std::size_t>(n)) size <<= 1;
  // A request for 300 gives 512. Existing records keep their contents, but references to them may
  // no longer hold.
  motionData.resize(size, ItemMotionData{});
}

float ItemMagnetJobSystem::Sample(const std::array<float, CURVE_SAMPLE_COUNT>& s, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float x = t * static_cast<float>(CURVE_SAMPLE_COUNT - 1);
  // The index stops at 62 so that the next sample exists: t = 1 gives x = 63, index 62 and
  // fraction 1, which is the last sample. t = 0.5 gives 31.5, halfway between samples 31 and 32.
  const int i = std::clamp(static_cast<int>(std::floor(x)), 0, CURVE_SAMPLE_COUNT - 2);
  const auto u = static_cast<std::size_t>(i);
  return s[u] + (x - static_cast<float>(i)) * (s[u + 1] - s[u]);
}

void ItemMagnetJobSystem::RunPush(float deltaTime, int count) {
  if (!isInitialized || count <= 0) return;
  ItemMotionData* data = motionData.data();
  const auto& samples = pushCurveSamples;
  engine::Jobs::ParallelFor(count, kBatchSize, [data, deltaTime, &samples](int i) {
    ItemMotionData& m = data[i];
    if (m.state != ItemMotionState::Pushing) return;
    const float t = m.elapsedTime + deltaTime;
    // Taken at once for a duration of 0, so the division below never sees it.
    if (t >= m.duration) {
      m.currentPosition = m.targetPosition;
      m.state = ItemMotionState::PushWaiting;
      m.waitTimer = 0;
    } else {
      const float s = Sample(samples, t / m.duration);
      m.currentPosition = m.startPosition + (m.targetPosition - m.startPosition) * s;
    }
    m.moved = true;
    m.elapsedTime = t;
  });
}

void ItemMagnetJobSystem::RunWait(float deltaTime, float pullDuration, int count) {
  if (!isInitialized || count <= 0) return;
  ItemMotionData* data = motionData.data();
  engine::Jobs::ParallelFor(count, kBatchSize, [data, deltaTime, pullDuration](int i) {
    ItemMotionData& m = data[i];
    if (m.state != ItemMotionState::PushWaiting) return;
    m.waitTimer += deltaTime;
    if (m.waitTimer >= m.waitDuration) {
      // The pull starts where the hop ended, with its own clock and duration.
      m.startPosition = m.currentPosition;
      m.elapsedTime = 0;
      m.duration = pullDuration;
      m.state = ItemMotionState::Pulling;
    }
  });
}

void ItemMagnetJobSystem::RunPull(float deltaTime, engine::Vector3 player, float collectionDistanceSq,
                                  int count) {
  if (!isInitialized || count <= 0) return;
  ItemMotionData* data = motionData.data();
  const auto& samples = pullCurveSamples;
  engine::Jobs::ParallelFor(count, kBatchSize, [=, &samples](int i) {
    ItemMotionData& m = data[i];
    if (m.state != ItemMotionState::Pulling) return;
    const float t = m.elapsedTime + deltaTime;
    const engine::Vector3 d = m.currentPosition - player;
    const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
    // Being close enough or running out of time ends the pull, whichever comes first; the distance
    // is the one before this step's move.
    if (sq > collectionDistanceSq && t < m.duration) {
      const float s = Sample(samples, t / m.duration);
      // Measured from the fixed start to the player's present position, so the path follows a
      // moving player: from 0 to a player at 4, s = 0.25 gives 1; with the player at 6, s = 0.5
      // gives 3.
      m.currentPosition = m.startPosition + (player - m.startPosition) * s;
    } else {
      m.currentPosition = player;
      // Idle with moved set tells the caller that this pickup has arrived.
      m.state = ItemMotionState::Idle;
    }
    m.moved = true;
    m.elapsedTime = t;
  });
}
