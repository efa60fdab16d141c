/*
 * Schedules the benchmark's attacks and spawns them near the player. Update draws a wait from the
 * head firewall's level row, counts it down and calls ExecuteAttackRoutine. That method checks the
 * run and the target again, because either may have changed during the wait, and then places and
 * initialises the attack object. Start disables the component when the enemy manager, the player
 * or the template is missing.
 */
#include "game/Managers/Benchmark_AttackFunction.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/Enemy/FirewallCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/Benchmark_AttackObject.h"

namespace {
// The head of the wall when it is a firewall that can be hit.
const FirewallCharacterBehaviour* HittableHead() {
  // The cast gives null for an enemy that is not a firewall, so such a head counts as not
  // hittable.
  const EnemyManager* enemies = EnemyManager::Current();
  if (!enemies) return nullptr;
  const auto* head = dynamic_cast<const FirewallCharacterBehaviour*>(enemies->GetEnemy(0));
  return head && !head->isInvincible ? head : nullptr;
}

// Without a run manager the run counts as not over.
bool RunOver() {
  const IngameManager* run = IngameManager::instance();
  return run && (run->isGameOver || run->isWin);
}
}  // namespace

std::optional<DataTable_Mode_Benchmark> Benchmark_AttackFunction::FindRow(int benchmarkModeId) {
  const auto& rows = DataTableLoader::instance().Mode_Benchmark();
  auto it = rows.find(benchmarkModeId);
  if (it == rows.end()) return std::nullopt;
  return *it->second;
}

void Benchmark_AttackFunction::Start() {
  if (!GetComponent<EnemyManager>()) {
    engine::Log::Error("EnemyManager 컴포넌트를 찾을 수 없습니다.");
    SetEnabled(false);
    return;
  }
  const IngameManager* run = IngameManager::instance();
  if (!run || !run->player) {
    engine::Log::Error("플레이어 정보를 찾을 수 없습니다.");
    SetEnabled(false);
    return;
  }
  if (attackTemplate.empty()) {
    engine::Log::Error("Attack Prefab이 할당되지 않았습니다.");
    SetEnabled(false);
  }
}

void Benchmark_AttackFunction::Update() {
  // running_ is a latch: once a hittable head has been seen it stays set, and later the head is
  // looked up again just when a new wait is drawn.
  if (!running_) {
    running_ = HittableHead() != nullptr;
    if (!running_) return;
  }
  if (RunOver()) return;
  // A negative cycle_ asks for a new wait. Each early return below leaves it negative, so the draw
  // is tried again next frame.
  if (cycle_ < 0) {
    if (TimeScaleHelper::instance()->IsPaused()) return;
    const FirewallCharacterBehaviour* head = HittableHead();
    if (!head) return;
    const std::optional<DataTable_Mode_Benchmark> row = FindRow(head->benchmarkModeId);
    if (!row) return;
    cycle_ = engine::Random::Range(row->Attack_Cycle_Min, row->Attack_Cycle_Max);
    elapsed_ = 0;
    // A wait of 0 would be due at once, so it is put back to -1 and no attack is fired for it.
    if (cycle_ <= 0) {
      cycle_ = -1;
      return;
    }
  }
  // The wait counts on through a pause: the time scale is not touched by pausing.
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ < cycle_) return;
  // Cleared before the call, so a fresh wait is drawn even when the routine returns without
  // attacking.
  cycle_ = -1;
  ExecuteAttackRoutine();
}

void Benchmark_AttackFunction::ExecuteAttackRoutine() {
  if (TimeScaleHelper::instance()->IsPaused() || RunOver()) return;
  const EnemyManager* enemies = EnemyManager::Current();
  const auto* firewall =
      enemies ? dynamic_cast<const FirewallCharacterBehaviour*>(enemies->GetFirstActiveFirewall()) : nullptr;
  const IngameManager* run = IngameManager::instance();
  const PlayerCharacterBehaviour* player = run ? run->player.Get() : nullptr;
  if (!firewall || firewall->isInvincible || !player) return;
  // The row is read again from the first active firewall, whose level may differ from the one that
  // supplied the wait.
  const std::optional<DataTable_Mode_Benchmark> row = FindRow(firewall->benchmarkModeId);
  if (!row) return;
  const float range = engine::Random::Range(row->Attack_Range_Min, row->Attack_Range_Max);
  const engine::Vector2 offset = engine::Random::InsideUnitCircle();
  const float angle = engine::Random::Range(row->Attack_Rotation_Min, row->Attack_Rotation_Max);
  const engine::Vector3 p = player->transform().position();
  // Attack_ErrorRate is the largest distance from the player: at 2, an offset of (0.5, -0.5) moves
  // the attack by (1, -1).
  const engine::Vector3 at{p.x + offset.x * row->Attack_ErrorRate, p.y + offset.y * row->Attack_ErrorRate, 0};
  engine::GameObject* attack =
      engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(attackTemplate), at,
                          engine::Quaternion::Euler(0, 0, angle));
  if (!attack) return;
  // Counts spawned objects; a failed instantiation has already returned.
  ++attacksFired;
  if (auto* object = engine::FindComponent<Benchmark_AttackObject>(*attack))
    object->Initialize(BigDouble(static_cast<double>(row->Attack_DMG)), range, row->Attack_WaitTime);
}
