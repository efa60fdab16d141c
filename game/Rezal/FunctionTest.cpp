/*
 * Runs the test scene from per-frame key polling and three routines: one spawns monsters on a
 * timer, one counts down to the boss and then follows its health, one refreshes the labels.
 * Spawned objects are kept in lists of Refs, and the dead leave only when DropDead runs, so a
 * list's size is a live count only right after it. Monster strength grows with the time since
 * gameStartTime, so Start sets that before it starts the routines.
 */
#include "game/Rezal/FunctionTest.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Random.h"
#include "engine/render/TextMesh.h"
#include "game/Rezal/CameraShaker.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/IMonsterStats.h"

namespace Rezal {
namespace {

// An object queued for destruction counts as dead, and so does one without an IDamageable.
bool IsAlive(const engine::Ref<engine::GameObject>& entry) {
  engine::GameObject* g = entry.Get();
  if (!g || engine::IsPendingDestroy(*g)) return false;
  const IDamageable* d = FindDamageable(*g);
  return d && !d->IsDead();
}

bool Pressed(const std::string& key) {
  return !key.empty() && engine::Engine::Current().input().WasPressedThisFrame(engine::InputDevice::Keyboard, key);
}

// Writes only when the text differs, so the routines can call it repeatedly; an unset label is
// skipped.
void SetText(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
  if (engine::TextMesh* t = label.Get(); t && t->text() != text) t->SetText(text);
}

}  // namespace

void FunctionTest::Start() {
  gameStartTime = engine::Time::time();
  if (!characterTemplates.empty())
    for (int i = 0; i < initialSpawnCount; ++i) {
      // The integer range excludes its upper end, so the index stays below size(). Drawing an
      // empty slot uses up one of the initial spawns.
      const auto& pick = characterTemplates[static_cast<std::size_t>(
          engine::Random::Range(0, static_cast<int>(characterTemplates.size())))];
      if (pick.Get()) SpawnCharacter(pick);
    }
  if (enableAutoSpawn) {
    StopRoutine(autoSpawn_);
    autoSpawn_ = StartRoutine(AutoSpawnRoutine());
  }
  status_ = StartRoutine(StatusRoutine());
  if (bossData.enableBossSpawn && !isBossSpawned) boss_ = StartRoutine(BossRoutine());
}

void FunctionTest::Update() {
  const engine::InputState& input = engine::Engine::Current().input();
  const bool keyboard = input.IsDevicePresent(engine::InputDevice::Keyboard);
  // Slot intensities are hundredths of the shaker's unit: 50 becomes 0.5. Without a curve the
  // shake keeps its full strength until it ends.
  if (keyboard)
    for (const ShakeTestSlot& slot : shakeTestSlots)
      if (Pressed(slot.TestKey))
        if (CameraShaker* shaker = CameraShaker::Instance())
          shaker->RequestShake(slot.Duration, slot.Intensity / 100.0f, slot.IsPriority,
                               slot.UseCurve ? std::optional(slot.IntensityCurve) : std::nullopt);
  if (Pressed(killKey)) KillRandomCharacter();
  // Key 1 stands for index 0. The loop stops at the first digit found pressed, so two digits in
  // one frame spawn at most one character.
  if (keyboard && !characterTemplates.empty())
    for (int k = 1; k <= 9; ++k) {
      if (!Pressed(std::to_string(k))) continue;
      const auto index = static_cast<std::size_t>(k - 1);
      if (index < characterTemplates.size() && characterTemplates[index].Get())
        SpawnCharacter(characterTemplates[index]);
      break;
    }
  if (Pressed(manualMonsterSpawnKey)) SpawnRandomMonster();
}

void FunctionTest::OnDestroy() {
  StopRoutine(autoSpawn_);
  StopRoutine(status_);
  StopRoutine(boss_);
}

void FunctionTest::DropDead(std::vector<engine::Ref<engine::GameObject>>& list) {
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& e) { return !IsAlive(e); });
}

void FunctionTest::KillRandomCharacter() {
  DropDead(spawnedCharacters);
  if (spawnedCharacters.empty()) return;
  const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnedCharacters.size())));
  // The kill goes through TakeDamage rather than Destroy; the DropDead after it removes the entry
  // if the target already reports itself dead.
  if (engine::GameObject* g = spawnedCharacters[i].Get())
    if (IDamageable* d = FindDamageable(*g)) d->TakeDamage(std::numeric_limits<float>::max());
  DropDead(spawnedCharacters);
}

// Draws points in the outer rectangle until one lies outside the inner one on either axis. With
// the default bounds (2, -1) is redrawn, while (8, 0) passes because 8 exceeds 2.5. After 100
// misses one point is taken unchecked, so an inner area that covers the outer one cannot hang the
// loop.
engine::Vector3 FunctionTest::GetSpawnPosition() const {
  const float hw = outerBounds.x / 2;
  const float hh = outerBounds.y / 2;
  auto draw = [&] { return engine::Vector2(engine::Random::Range(-hw, hw), engine::Random::Range(-hh, hh)); };
  engine::Vector2 p;
  bool found = false;
  if (innerBounds.x > 0.0f || innerBounds.y > 0.0f)
    for (int i = 0; i < 100 && !found; ++i) {
      p = draw();
      found = std::fabs(p.x) > innerBounds.x / 2 || std::fabs(p.y) > innerBounds.y / 2;
    }
  if (!found) p = draw();
  return transform().position() + engine::Vector3(p.x, p.y, 0.0f);
}

engine::GameObject* FunctionTest::SpawnCharacter(const engine::Ref<engine::GameObject>& prototype) {
  engine::GameObject* made = engine::Instantiate(prototype, GetSpawnPosition(), engine::Quaternion::identity);
  if (!made) return nullptr;
  // A copy without an IDamageable is destroyed at once: DropDead would take it off the list as
  // dead while the object stayed in the scene.
  if (!FindDamageable(*made)) {
    engine::Destroy(made);
    return nullptr;
  }
  spawnedCharacters.emplace_back(made);
  return made;
}

// With an interval of 60 s, 150 s of play gives 2 whole periods. An interval of zero or less turns
// growth off and avoids the division.
int FunctionTest::StatPeriods() const {
  if (statIncreaseInterval <= 0.0f) return 0;
  return static_cast<int>(std::floor((engine::Time::time() - gameStartTime) / statIncreaseInterval));
}

// Growth compounds: after 2 periods a base health of 100 with a multiplier of 1.1 is 121.
std::pair<float, float> FunctionTest::CurrentStats() const {
  const auto k = static_cast<float>(StatPeriods());
  return {baseStats.baseHealth * std::pow(healthMultiplier, k), baseStats.baseDamage * std::pow(damageMultiplier, k)};
}

// Compares the roll with running sums of the weights. With 70, 15, 10 and 5, a roll of 80 is above
// 70 but within 85, so it gives Alter.
MonsterState FunctionTest::StateForRoll(const MonsterStateChance& c, float r) {
  const float total = c.normalChance + c.alterChance + c.enhanceChance + c.corruptChance;
  if (total <= 0.0f) return MonsterState::Normal;
  if (r <= c.normalChance) return MonsterState::Normal;
  if (r <= c.normalChance + c.alterChance) return MonsterState::Alter;
  if (r <= c.normalChance + c.alterChance + c.enhanceChance) return MonsterState::Enhance;
  return MonsterState::Corrupt;
}

MonsterState FunctionTest::PickState(const MonsterStateChance& c) {
  const float total = c.normalChance + c.alterChance + c.enhanceChance + c.corruptChance;
  if (total <= 0.0f) return MonsterState::Normal;
  return StateForRoll(c, engine::Random::Range(0.0f, total));
}

engine::GameObject* FunctionTest::SpawnRandomMonster() {
  if (monsterSpawnList.empty()) return nullptr;
  float total = 0.0f;
  for (const MonsterSpawnData& m : monsterSpawnList) total += m.spawnProbability;
  if (total <= 0.0f) return nullptr;
  const float r = engine::Random::Range(0.0f, total);
  // Starting at the front entry keeps the pointer valid even if no running sum reaches r.
  const MonsterSpawnData* chosen = &monsterSpawnList.front();
  float sum = 0.0f;
  for (const MonsterSpawnData& m : monsterSpawnList) {
    sum += m.spawnProbability;
    // With weights 10 and 30, a roll of 25 passes the first sum, 10, and stops at the second, 40.
    if (r <= sum) {
      chosen = &m;
      break;
    }
  }
  if (!chosen->monsterTemplate.Get()) return nullptr;
  engine::GameObject* made =
      engine::Instantiate(chosen->monsterTemplate, GetSpawnPosition(), engine::Quaternion::identity);
  if (!made) return nullptr;
  if (!FindDamageable(*made)) {
    engine::Destroy(made);
    return nullptr;
  }
  spawnedMonsters.emplace_back(made);
  MonsterStateComponent& state = MonsterStateComponent::GetOrAdd(*made);
  state.SetState(PickState(chosen->stateChances));
  // The numbers are fixed at the moment of spawning; monsters already alive keep theirs when a new
  // period begins. The state component and the monster's own stats receive the same health.
  const auto [health, damage] = CurrentStats();
  state.currentHealth = state.maxHealth = health;
  if (IMonsterStats* stats = FindMonsterStats(*made)) stats->SetStats(health, damage);
  return made;
}

// This changes spawnedMonsters, so it must not be called while iterating over that list.
int FunctionTest::LiveMonsterCount() {
  DropDead(spawnedMonsters);
  return static_cast<int>(spawnedMonsters.size());
}

void FunctionTest::ToggleAutoSpawn() {
  enableAutoSpawn = !enableAutoSpawn;
  // Stopping comes first in both directions, so turning spawning on cannot leave two routines
  // running.
  StopRoutine(autoSpawn_);
  if (enableAutoSpawn) autoSpawn_ = StartRoutine(AutoSpawnRoutine());
}

// The wait precedes the spawn, so the first batch comes one interval after the start. A batch is
// cut to the room left: with 49 of 50 alive and a limit of 3 per interval, one spawn is tried.
engine::Routine FunctionTest::AutoSpawnRoutine() {
  while (enableAutoSpawn) {
    co_await engine::WaitForSeconds(spawnInterval);
    const int alive = LiveMonsterCount();
    if (alive >= maxMonsterCount) continue;
    const int n = std::min(maxSpawnPerInterval, maxMonsterCount - alive);
    for (int i = 0; i < n; ++i) SpawnRandomMonster();
  }
}

// Runs past the guard once, as isBossSpawned is never cleared here. The boss is not added to
// spawnedMonsters, so it neither counts toward maxMonsterCount nor shows in the monster label.
void FunctionTest::SpawnBoss() {
  if (isBossSpawned || !bossData.bossTemplate.Get()) return;
  isBossSpawned = true;
  if (bossData.clearOtherMonstersOnSpawn) {
    for (const auto& m : spawnedMonsters) engine::Destroy(m.Get());
    spawnedMonsters.clear();
  }
  // Drawn once and shared, because a second call would give the boss a different random place from
  // its effect.
  const engine::Vector3 at = GetSpawnPosition();
  if (bossData.spawnEffectTemplate.Get())
    engine::Instantiate(bossData.spawnEffectTemplate, at, engine::Quaternion::identity);
  engine::GameObject* boss = engine::Instantiate(bossData.bossTemplate, at, engine::Quaternion::identity);
  if (!boss) return;
  engine::TransformOf(*boss).SetLocalScale(engine::TransformOf(*boss).localScale() *
                                           bossData.bossScaleMultiplier);
  if (IMonsterStats* stats = FindMonsterStats(*boss)) stats->SetStats(bossData.bossHealth, bossData.bossDamage);
  MonsterStateComponent& state = MonsterStateComponent::GetOrAdd(*boss);
  state.currentHealth = state.maxHealth = bossData.bossHealth;
  // BossHealthRoutine follows the boss through this Ref, so the health above has to be filled in
  // for the gauge.
  spawnedBossState = &state;
  // The flag is tested first because toggling while spawning is off would switch it on.
  if (bossData.stopRegularSpawningOnBossSpawn && enableAutoSpawn) ToggleAutoSpawn();
}

void FunctionTest::ShowGauge(bool shown) {
  if (engine::GameObject* c = bossGaugeUIContainer.Get()) engine::SetActive(*c, shown);
}

void FunctionTest::SetGaugeFill(float fill) {
  if (engine::Transform* bar = bossGaugeFillImage.Get()) {
    const engine::Vector3 s = bar->localScale();
    // Clamping absorbs the last countdown step, which can carry the timer past spawnTime.
    bar->SetLocalScale({std::clamp(fill, 0.0f, 1.0f), s.y, s.z});
  }
}

// One routine covers both uses of the gauge: it fills during the countdown, then drains with the
// boss's health. A spawnTime of zero or less skips the countdown.
engine::Routine FunctionTest::BossRoutine() {
  ShowGauge(true);
  SetText(bossGaugeText, "WARNING: BOSS INCOMING...");
  float timer = 0.0f;
  while (timer < bossData.spawnTime) {
    timer += engine::Time::deltaTime();
    SetGaugeFill(bossData.spawnTime > 0.0f ? timer / bossData.spawnTime : 1.0f);
    co_await engine::WaitForNextFrame();
  }
  SpawnBoss();
  co_await BossHealthRoutine();
}

engine::Routine FunctionTest::BossHealthRoutine() {
  // BossRoutine has already shown the gauge, so it must be hidden here when there is no boss or no
  // bar to follow.
  if (!spawnedBossState.Get() || !bossGaugeFillImage.Get()) {
    ShowGauge(false);
    co_return;
  }
  if (bossData.bossTemplate.Get()) SetText(bossGaugeText, engine::NameOf(*bossData.bossTemplate));
  // The Ref is read anew each frame, since the boss can be destroyed during the wait; that ends
  // the loop just as zero health does.
  while (MonsterStateComponent* s = spawnedBossState.Get()) {
    if (s->currentHealth <= 0.0f) break;
    SetGaugeFill(s->maxHealth > 0.0f ? s->currentHealth / s->maxHealth : 0.0f);
    co_await engine::WaitForNextFrame();
  }
  ShowGauge(false);
}

engine::Routine FunctionTest::StatusRoutine() {
  while (true) {
    UpdateUI();
    co_await engine::WaitForSeconds(uiUpdateInterval);
  }
}

void FunctionTest::UpdateUI() {
  const auto elapsed = static_cast<long>(std::floor(std::max(0.0, engine::Time::time() - gameStartTime)));
  // Minutes run on past 59 instead of turning into hours: 125 s shows 02:05 and 3700 s shows
  // 61:40.
  SetText(gameTimeText, fmt::format("{:02}:{:02}", elapsed / 60, elapsed % 60));
  const auto k = static_cast<float>(StatPeriods());
  SetText(statMultiplierText, fmt::format("x{:.2f} | x{:.2f}", std::pow(healthMultiplier, k), std::pow(damageMultiplier, k)));
  const auto [health, damage] = CurrentStats();
  SetText(currentHealthText, fmt::format("{:.0f}", health));
  SetText(currentDamageText, fmt::format("{:.0f}", damage));
  // Counting also prunes the dead from spawnedMonsters, which happens here only when the label is
  // set.
  if (monsterCountText.Get()) SetText(monsterCountText, fmt::format("{}/{}", LiveMonsterCount(), maxMonsterCount));
}

}  // namespace Rezal
