/*
 * Draws expanding rings and decides when new ones appear. RingSpawner keeps a clock that runs only
 * while MaySpawn allows it, and calls ringTemplate whenever the clock reaches the next spawn time.
 * A NodeRing then lives on its own, rebuilding its mesh from its age until it destroys itself.
 */
#include "game/UI/NodeTree/NodeRingSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/rendering/VertexHelper.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"

namespace {
constexpr float kTau = 6.2831853f;
constexpr int kSegments = 64;
}  // namespace

// Keeps the ring from taking pointer hits meant for what lies under it.
void NodeRing::OnEnable() { SetRaycastTarget(false); }

void NodeRing::Update() {
  age_ += engine::Time::deltaTime();
  if (age_ >= lifetime) {
    engine::Destroy(&gameObject());
    return;
  }
  SetVerticesDirty();
}

void NodeRing::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const float t = std::clamp(age_ / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
  // Eases out as it grows; fades as it goes.
  const float grow = 1.0f - (1.0f - t) * (1.0f - t);
  // Halfway through its life t is 0.5 and grow is 0.75, so the default radii 60 and 160 give 135.
  const float r = startRadius + (endRadius - startRadius) * grow;
  engine::Color c = color();
  c.a *= (1.0f - t);
  const engine::Color32 c32(c);
  const float inner = std::max(r - width * 0.5f, 0.0f);
  const float outer = r + width * 0.5f;
  for (int k = 0; k <= kSegments; ++k) {
    const float a = kTau * static_cast<float>(k) / static_cast<float>(kSegments);
    const float x = std::cos(a);
    const float y = std::sin(a);
    vh.AddVert({x * outer, y * outer, 0}, c32, {});
    vh.AddVert({x * inner, y * inner, 0}, c32, {});
    if (k > 0) {
      const int o0 = 2 * (k - 1);
      vh.AddTriangle(o0, o0 + 2, o0 + 3);
      vh.AddTriangle(o0 + 3, o0 + 1, o0);
    }
  }
}

bool RingSpawner::AllWatchedAtLevelZero() const {
  // all_of is true for an empty list, which would let a spawner with nothing to watch emit rings.
  if (watchedCells.empty()) return false;
  return std::all_of(watchedCells.begin(), watchedCells.end(),
                     [](const engine::Ref<UI_Node_Slot_Default>& c) {
                       const UI_Node_Slot_Default* cell = c.Get();
                       return cell && cell->State() && cell->State()->CurrentNodeLevel() == 0;
                     });
}

void RingSpawner::OnEnable() {
  elapsedTime = 0.0f;
  nextSpawnTime = std::uniform_real_distribution<float>(0.0f, std::max(maxInitialDelay, 0.0f))(random_);
}

void RingSpawner::Start() {
  if (!ringTemplate) {
    engine::Log::Error("[RingSpawner] the ring template is not assigned");
    SetEnabled(false);
  }
}

void RingSpawner::Update() {
  // The clock stands still while spawning is not allowed, so no backlog of rings bursts out later.
  if (!ringTemplate || !MaySpawn()) return;
  elapsedTime += engine::Time::deltaTime();
  // A long frame catches up with every ring it owed.
  while (elapsedTime >= nextSpawnTime) {
    Spawn();
    // The floor keeps a zero or negative interval from looping forever.
    nextSpawnTime += std::max(spawnInterval, 1e-3f);
  }
}

void RingSpawner::Spawn() {
  ringTemplate(transform());
  ++spawned_;
}

bool RebootRingSpawner::MaySpawn() const {
  return RingSpawner::MaySpawn() && !SaveDataManager::instance().IsGameClear();
}
