/*
 * Creates the stage's enemies, keeps the registry of them and answers range queries about them.
 * One of the InitManager calls must prepare a mode before Update advances it; each step then
 * decides when to spawn, rolls the kind and its upgrades, and passes the numbers to CreateEnemy.
 * Sector and overclock spawns pick a group by weights that must be cached first, while the
 * benchmark goes through its rows in order and also moves the wall. Enemies enter the registry on
 * their own first frame, so the count rises a little after a spawn. Once the run is won, Update
 * kills what is registered instead of spawning.
 */
#include "game/Character/EnemyManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Character/StageLayers.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/RunReport/CombatRun.h"

namespace {
// An unknown group gives an empty list, which CreateEnemy reports and turns into a skipped spawn.
std::vector<std::shared_ptr<const DataTable_Enemy>> TableRows(int group) {
  std::vector<std::shared_ptr<const DataTable_Enemy>> rows;
  const auto& table = DataTableLoader::instance().Enemy();
  auto it = table.find(group);
  if (it == table.end()) return rows;
  for (const auto& entry : it->second) rows.push_back(entry.second);
  return rows;
}

// Null stands for a row without a resource, a template that did not load, or an object without the
// enemy component; callers skip the spawn in each case.
EnemyCharacterBehaviour* FromTemplate(const DataTable_Enemy& row, engine::Vector3 position) {
  if (!row.resource) return nullptr;
  engine::Ref<engine::GameObject> prototype = engine::Engine::Current().assets().LoadTemplate(*row.resource);
  if (!prototype) return nullptr;
  engine::GameObject* object = engine::Instantiate(prototype, position, engine::Quaternion::identity);
  return object ? engine::FindComponent<EnemyCharacterBehaviour>(*object) : nullptr;
}

// The correction compounds: a base of 1.1 gives 1.1 after one cycle and 1.21 after two. With n at
// 0 the result is 1, so a sector starts uncorrected.
float Pow(float base, int n) { return std::pow(base, static_cast<float>(n)); }
}  // namespace

void EnemyManager::Awake() {
  current_ = this;
  StageLayers::Apply();
  enemyBodyFilter_ = engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"EnemyBody"}));
  overlapResults_.reserve(128);
  // Only empty sources are filled, so lookups supplied before Awake stay in use.
  if (!sources.enemyRows) sources.enemyRows = TableRows;
  if (!sources.createEnemy) sources.createEnemy = FromTemplate;
}

void EnemyManager::OnDestroy() {
  // The check keeps a newer manager in place when an older one is destroyed after it has taken
  // over.
  if (current_.Get() == this) current_ = nullptr;
}

void EnemyManager::RegisterEnemy(EnemyCharacterBehaviour& enemy) { enemies_.emplace_back(&enemy); }

void EnemyManager::UnregisterEnemy(EnemyCharacterBehaviour& enemy) {
  auto it =
      std::find_if(enemies_.begin(), enemies_.end(),
                   [&enemy](const engine::Ref<EnemyCharacterBehaviour>& r) { return r.Get() == &enemy; });
  // Erasing keeps the order of the others. BenchmarkStep relies on it, as it takes the first
  // living entry for the head of the wall and stacks the rest above it.
  if (it != enemies_.end()) enemies_.erase(it);
}

EnemyCharacterBehaviour* EnemyManager::GetEnemy(int index) const {
  // The result can be null for a valid index too, when the enemy's object has gone while its entry
  // remains.
  return index >= 0 && index < EnemyCount() ? enemies_[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Turns the first count hits of the last query into enemies. There is one entry per collider, so
// an enemy with two bodies in range is listed twice; GetEnemiesInRangeOrdered merges them.
std::vector<EnemyCharacterBehaviour*> EnemyManager::OwnersOf(int count) const {
  std::vector<EnemyCharacterBehaviour*> out;
  for (int i = 0; i < count; ++i) {
    engine::Collider2D* c = overlapResults_[static_cast<std::size_t>(i)].Get();
    if (!c) continue;
    auto* body = c->GetComponent<CollisionTriggerBody>();
    if (!body) continue;
    if (auto* enemy = dynamic_cast<EnemyCharacterBehaviour*>(body->OwnerCharacter())) out.push_back(enemy);
  }
  return out;
}

std::vector<EnemyCharacterBehaviour*> EnemyManager::GetEnemiesInRange(engine::Vector3 position, float range) {
  // The buffer is shared by the range queries and reused to save allocations, so its content lasts
  // only until the next query. The returned lists are separate.
  overlapResults_.clear();
  const int n =
      engine::Physics2D::OverlapCircle({position.x, position.y}, range, enemyBodyFilter_, overlapResults_);
  return OwnersOf(n);
}

std::vector<EnemyCharacterBehaviour*> EnemyManager::GetEnemiesInRectRange(engine::Vector3 position,
                                                                          float width, float height) {
  overlapResults_.clear();
  const int n = engine::Physics2D::OverlapBox({position.x, position.y}, {width, height}, 0.0f,
                                              enemyBodyFilter_, overlapResults_);
  return OwnersOf(n);
}

std::vector<EnemyCharacterBehaviour*> EnemyManager::GetEnemiesInRangeOrdered(engine::Vector3 position,
                                                                             float range) {
  overlapResults_.clear();
  const engine::Vector2 p{position.x, position.y};
  const int n = engine::Physics2D::OverlapCircle(p, range, enemyBodyFilter_, overlapResults_);
  std::vector<std::pair<EnemyCharacterBehaviour*, float>> found;
  for (int i = 0; i < n; ++i) {
    engine::Collider2D* c = overlapResults_[static_cast<std::size_t>(i)].Get();
    auto* body = c ? c->GetComponent<CollisionTriggerBody>() : nullptr;
    auto* enemy = body ? dynamic_cast<EnemyCharacterBehaviour*>(body->OwnerCharacter()) : nullptr;
    if (!enemy) continue;
    // Distance is measured to the nearest point of the collider, not to its centre: a circle of
    // radius 2 centred 5 away counts as 3, so large enemies rank by their edge.
    const engine::Vector2 q = c->ClosestPoint(p);
    const float d = std::hypot(q.x - p.x, q.y - p.y);
    auto it = std::find_if(found.begin(), found.end(), [enemy](const auto& e) { return e.first == enemy; });
    // An enemy with several bodies keeps one entry with its smallest distance.
    if (it == found.end()) found.emplace_back(enemy, d);
    else it->second = std::min(it->second, d);
  }
  // The stable sort leaves enemies at equal distance in the order the query reported them.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<EnemyCharacterBehaviour*> out;
  out.reserve(found.size());
  for (const auto& e : found) out.push_back(e.first);
  return out;
}

void EnemyManager::SetEnemyGroupData(int groupId, std::vector<DataTable_EnemyGroup> rows) {
  enemyGroupId_ = groupId;
  enemyGroupData_ = std::move(rows);
}

bool EnemyManager::PreCalculateWeights() {
  // The flag goes down first and up again only at the end, so a failure on the way leaves
  // SelectEnemy answering -1 instead of picking from half-built lists.
  isWeightDataCached_ = false;
  enemyIds_.clear();
  cumulativeWeights_.clear();
  totalWeight_ = 0;
  if (enemyGroupData_.empty()) {
    engine::Log::Error(fmt::format("EnemyGroup data is null or empty for GroupID: {0}", enemyGroupId_));
    return false;
  }
  for (const DataTable_EnemyGroup& row : enemyGroupData_) {
    if (row.Release != 1) continue;
    // Running totals make the pick a search: shares 50, 30 and 20 are stored as 50, 80 and 100.
    // Both lists grow together, so one index serves both.
    totalWeight_ += row.Share;
    enemyIds_.push_back(row.EnemyID);
    cumulativeWeights_.push_back(totalWeight_);
  }
  if (enemyIds_.empty()) {
    engine::Log::Error(fmt::format("No active enemies found in GroupID: {0}", enemyGroupId_));
    return false;
  }
  if (totalWeight_ <= 0) {
    engine::Log::Error(fmt::format("Total weight is 0 or negative in GroupID: {0}", enemyGroupId_));
    return false;
  }
  isWeightDataCached_ = true;
  engine::Log::Info(
      fmt::format("Weight data cached: {0} enemies, total weight: {1}", enemyIds_.size(), totalWeight_));
  return true;
}

int EnemyManager::SelectEnemyFor(int r) const {
  if (!isWeightDataCached_) return -1;
  // Finds the first total above r. With totals 50, 80 and 100, r = 49 picks the first enemy, r =
  // 50 the second and r = 80 the third; an r of 100 or more falls back to the last.
  auto it = std::upper_bound(cumulativeWeights_.begin(), cumulativeWeights_.end(), r);
  const std::size_t i = it == cumulativeWeights_.end()
                            ? cumulativeWeights_.size() - 1
                            : static_cast<std::size_t>(it - cumulativeWeights_.begin());
  return enemyIds_[i];
}

int EnemyManager::SelectEnemy() {
  if (!isWeightDataCached_) {
    engine::Log::Error("Weight data is not cached or invalid");
    return -1;
  }
  return SelectEnemyFor(engine::Random::Range(0, totalWeight_));
}

engine::Vector3 EnemyManager::GetRandomSpawnPosition() const {
  const float W = outerBounds.x, H = outerBounds.y, w = innerBounds.x, h = innerBounds.y;
  auto U = [](float a, float b) { return engine::Random::Range(a, b); };
  // Without an inner area, or with one at least as wide or as high as the outer, there is no ring
  // to draw from, so the whole outer rectangle is used.
  if ((w == 0.0f && h == 0.0f) || w >= W || h >= H) {
    const float x = U(-W / 2, W / 2);
    return {x, U(-H / 2, H / 2), 0.0f};
  }
  // The ring is cut into two side strips of full height and two shorter ones above and below the
  // inner area. S and T are the areas of one strip each: outer 20 by 10 and inner 10 by 6 give S =
  // 50 and T = 20, in all 140, which is 200 - 60.
  const float S = (W - w) / 2 * H, T = w * (H - h) / 2;
  // One draw picks the strip in proportion to its area, which keeps the positions even over the
  // ring. In that example a value below 50 is left, below 100 right, below 120 top, and the rest
  // bottom.
  const float r = U(0.0f, 2 * S + 2 * T);
  float x = 0, y = 0;
  if (r < S) {
    x = U(-W / 2, -w / 2);
    y = U(-H / 2, H / 2);
  } else if (r < 2 * S) {
    x = U(w / 2, W / 2);
    y = U(-H / 2, H / 2);
  } else if (r < 2 * S + T) {
    x = U(-w / 2, w / 2);
    y = U(h / 2, H / 2);
  } else {
    x = U(-w / 2, w / 2);
    y = U(-H / 2, -h / 2);
  }
  return {x, y, 0.0f};
}

EnemyCharacterBehaviour* EnemyManager::InstantiateEnemy(const DataTable_Enemy& row,
                                                        engine::Vector3 position) {
  return sources.createEnemy ? sources.createEnemy(row, position) : FromTemplate(row, position);
}

// Builds one enemy and binds its data in a fixed order. Null means the spawn failed, and callers
// that count spawns count only a non-null result.
EnemyCharacterBehaviour* EnemyManager::CreateEnemy(int group, EnemyType variant, engine::Vector3 position,
                                                   const EnemyStat& stat, bool boss, float size,
                                                   int curruptId, int enhanceId) {
  std::shared_ptr<const DataTable_Enemy> row;
  // The first row of the group with the wanted type wins, and None accepts the first row there is.
  for (const auto& r : sources.enemyRows ? sources.enemyRows(group) : TableRows(group))
    if (r && (variant == EnemyType::None || r->Enemy_Type == variant)) {
      row = r;
      break;
    }
  if (!row) {
    // A table without the variant is a data error; this spawn is skipped, the frame goes on.
    engine::Log::Error(
        fmt::format("No enemy row of type {0} in enemy group {1}", static_cast<int>(variant), group));
    return nullptr;
  }
  EnemyCharacterBehaviour* enemy = InstantiateEnemy(*row, position);
  if (!enemy) return nullptr;
  EnemyStat s = stat;
  // Resistance comes from the enemy row and replaces whatever the caller put in the stat.
  s.Resist = row->Resist;
  if (boss) enemy->SetIsBoss();
  // InitStatus must come after these two calls, since it reads the stored stat, the row and the
  // upgrade set. SetBossScale further down likewise needs the size stored here and the boss flag.
  enemy->SetEnemyData(row, s, size);
  enemy->SetEnemyUpgradeData(curruptId, enhanceId);
  CombatRun* run = CombatRun::Current();
  if (run && run->Player()) enemy->SetTarget(&run->Player()->transform());
  enemy->InitStatus();
  if (boss) {
    enemy->SetBossScale();
    if (run) run->SetAppearBoss(*enemy);
  }
  return enemy;
}

void EnemyManager::Update() {
  if (HalcyBehaviour::BehaviourUpdateStop) return;
  CombatRun* run = CombatRun::Current();
  if (run && run->IsWin()) {
    // Deaths only flag; the registry shrinks as the objects are destroyed, so walking it
    // by index over a copy is safe even when a death spawns (a Trojan does not split here).
    const auto snapshot = enemies_;
    // This runs in each frame while the run is won; enemies already dead ignore the call, and any
    // that registered since the last sweep are caught. Passing false gives no kill credit.
    for (const auto& ref : snapshot)
      if (EnemyCharacterBehaviour* e = ref.Get()) e->Die(false);
    return;
  }
  // A run that is decided (lost, about to be won, or banked from the pause) spawns nothing
  // more: no boss may arrive behind the fail popup.
  if (run && run->IsDecided()) return;
  // A mode advances only when it is the chosen one and has been started, so setting gameMode alone
  // spawns nothing.
  if (gameMode == Enum_GameMode::Mode_Sector && sectorStarted_) SectorStep(engine::Time::deltaTime());
  if (gameMode == Enum_GameMode::Mode_Benchmark && benchmark.started)
    BenchmarkStep(engine::Time::deltaTime());
  if (gameMode == Enum_GameMode::Mode_Overclock && overclock.started)
    OverclockStep(engine::Time::deltaTime());
  if (gameMode == Enum_GameMode::Mode_ExtraStage && extraStage.started)
    extraStage.Step(*this, engine::Time::deltaTime());
}

// The group rows go to the extra stage itself and not into the weight tables used by the sector
// and overclock modes.
void EnemyManager::InitManager_ExtraStage(std::vector<DataTable_EnemyGroup> groupRows,
                                          const DataTable_Mode_ExtraStage& row) {
  gameMode = Enum_GameMode::Mode_ExtraStage;
  extraStage.InitExtraStage(*this, std::move(groupRows), row);
}

void EnemyManager::InitManager_Sector(int groupId, std::vector<DataTable_EnemyGroup> groupRows,
                                      const DataTable_Mode_Sector& mode, bool cleared) {
  SetEnemyGroupData(groupId, std::move(groupRows));
  // The state is filled in a new object and then assigned whole, so no timer, count or correction
  // of an earlier sector is carried over.
  Sector fresh;
  fresh.mode = mode;
  const float cycle = mode.Correct_Cycle.ToFloat();
  // In the default rounding mode halves go to the even neighbour: 1.5 becomes 2, but 0.5 becomes 0
  // and is reported below.
  fresh.correctCycle = static_cast<int>(std::nearbyint(cycle));
  if (fresh.correctCycle <= 0) {
    // A cycle of 0 would raise the correction every frame; keep it at 1 instead.
    engine::Log::Error(fmt::format(
        "Correct_Cycle {0} of sector {1} is not positive; the correction stays at 1", cycle, mode.ID));
  }
  fresh.bossAppearTime = mode.BossAppear.ToFloat();
  sector = fresh;
  PreCalculateWeights();
  CombatRun* run = CombatRun::Current();
  // A sector cleared before gets no boss, and its gauge is switched off to match.
  sector.isBossSpawnAvailable = !cleared;
  if (run) {
    run->SetBossGauge(!cleared);
    if (!cleared) run->SetBossAppearTime(sector.bossAppearTime);
  }
  sectorStarted_ = true;
}

void EnemyManager::SectorStep(float deltaTime) {
  const StatBase& s = PlayerCharacterBehaviour::status();
  // A negative value means not read yet. Both stats are read on the first step and then kept, so
  // later changes to them do not reach the running sector.
  if (sector.spawnInterval < 0) sector.spawnInterval = s.monster_spawn_interval.Value().ToFloat();
  if (sector.spawnMax < 0) sector.spawnMax = s.monster_spawn_max.Value().ToInt();
  sector.elaspedTime += deltaTime;
  sector.totalElapsedTime += deltaTime;
  sector.correctElapsedTime += deltaTime;
  if (sector.elaspedTime > sector.spawnInterval) {
    // Subtracting keeps the overshoot, so the rate holds at uneven frame times: with an interval
    // of 0.5, a timer at 0.52 goes on from 0.02. The turn is spent even when the field is full,
    // and one frame makes at most one spawn.
    sector.elaspedTime -= sector.spawnInterval;
    if (sector.spawnMax > EnemyCount() && SectorSpawn()) ++sector.spawnCount;
  }
  // A cycle of zero or less never passes this test, so correctValue does not rise and the power
  // factors in SectorSpawn do not grow.
  if (sector.correctCycle > 0 && sector.correctElapsedTime >= static_cast<float>(sector.correctCycle)) {
    ++sector.correctValue;
    sector.correctElapsedTime -= static_cast<float>(sector.correctCycle);
  }
  if (sector.isBossSpawnAvailable && sector.bossSpawnCount <= 0 &&
      sector.totalElapsedTime >= sector.bossAppearTime) {
    SectorBoss();
    // The count rises whether or not the boss could be created, so it is tried once per sector.
    ++sector.bossSpawnCount;
  }
}

bool EnemyManager::SectorSpawn() {
  const int group = SelectEnemy();
  // The group is -1 when the weights could not be cached; ordinary spawns then fail while the
  // boss, which has its own group, can still come.
  if (group < 0) return false;
  const StatBase& s = PlayerCharacterBehaviour::status();
  const float alterRate = s.monster_spawnrate_alter.Value().ToFloat();
  // Each rate is a chance compared with its own draw, so an enemy can be an Alter, corrupted and
  // enhanced at the same time. With a rate of 0.2, a draw of 0.15 gives an Alter and one of 0.3 a
  // Normal.
  const EnemyType variant = alterRate > engine::Random::Value() ? EnemyType::Alter : EnemyType::Normal;
  const float r1 = engine::Random::Value();
  const float corruptRate = s.monster_spawnrate_corrupt.Value().ToFloat();
  const float r2 = engine::Random::Value();
  const float enhanceRate = s.monster_spawnrate_enhance.Value().ToFloat();
  const DataTable_Mode_Sector& m = sector.mode;
  const int c = sector.correctValue;
  const EnemyStat stat(EnemyStat::Args{.maxHp = m.Enm_HP,
                                       .hpCorrect = Pow(m.Enm_HP_Correct.ToFloat(), c),
                                       .Dmg = m.Enm_DMG,
                                       .dmgCorrect = Pow(m.Enm_DMG_Correct.ToFloat(), c),
                                       .Def = BigDouble(static_cast<double>(m.Enm_DEF)),
                                       .defCorrect = Pow(m.Enm_DEF_Correct.ToFloat(), c),
                                       .Resist = 0.0f,
                                       .BitValue = m.resource_bit_amount,
                                       .ByteValue = m.resource_byte_amount,
                                       .RamValue = m.resource_ram_amount});
  // The base SetEnemyUpgradeData only tests whether an id differs from -1, so there 10 and 20 just
  // switch the upgrade on.
  return CreateEnemy(group, variant, GetRandomSpawnPosition(), stat, false, 1.0f, r1 < corruptRate ? 10 : -1,
                     r2 < enhanceRate ? 20 : -1) != nullptr;
}

void EnemyManager::SectorBoss() {
  engine::Log::Info("BossSpawn");
  const DataTable_Mode_Sector& m = sector.mode;
  // The correction factors are 1, so the boss has the same strength however many cycles have
  // passed. Its defense is zero.
  const EnemyStat stat(EnemyStat::Args{.maxHp = m.Boss_HP,
                                       .hpCorrect = 1.0f,
                                       .Dmg = m.Boss_DMG,
                                       .dmgCorrect = 1.0f,
                                       .Def = BigDouble::Zero,
                                       .defCorrect = 1.0f,
                                       .Resist = 0.0f,
                                       .BitValue = m.resource_bit_amount,
                                       .ByteValue = m.resource_byte_amount,
                                       .RamValue = m.resource_ram_amount});
  // Boss_ID is used as the enemy group, from which the Normal row is taken; the boss carries no
  // upgrades.
  CreateEnemy(m.Boss_ID, EnemyType::Normal, GetRandomSpawnPosition(), stat, true, m.Boss_SizeMultiply, -1,
              -1);
}

void EnemyManager::InitManager_Benchmark(int startModeId, std::vector<DataTable_Mode_Benchmark> rows,
                                         float descentDuration) {
  gameMode = Enum_GameMode::Mode_Benchmark;
  benchmark = Benchmark{};
  if (rows.empty()) {
    engine::Log::Error("Benchmark table is empty; the benchmark does not start");
    return;
  }
  if (!(descentDuration > 0.0f) || !std::isfinite(descentDuration)) {
    // A zero duration would make the wall fall infinitely fast (or not at all for NaN).
    engine::Log::Error(fmt::format("Benchmark descent duration {0} is not positive; using {1} s",
                                   descentDuration, Benchmark::kFallbackDescentDuration));
    descentDuration = Benchmark::kFallbackDescentDuration;
  }
  benchmark.currentBenchmarkModeId = startModeId;
  // The speed follows from a fixed distance: a duration of 10 s gives 2.186 units per second, and
  // half the duration doubles it.
  benchmark.moveSpeed = std::fabs(-21.86f / descentDuration);
  for (const auto& r : rows) benchmark.benchmarkModeIds.push_back(r.ID);
  // The wall is built in ascending ID order, whatever the order of the table rows.
  std::sort(benchmark.benchmarkModeIds.begin(), benchmark.benchmarkModeIds.end());
  auto it = std::find(benchmark.benchmarkModeIds.begin(), benchmark.benchmarkModeIds.end(), startModeId);
  // An unknown start ID gives -1. The spawn after the countdown then finds no row, and the next
  // step raises the index to 0 and starts with the lowest ID.
  benchmark.currentBenchmarkModeIndex =
      it == benchmark.benchmarkModeIds.end() ? -1 : static_cast<int>(it - benchmark.benchmarkModeIds.begin());
  // The rows are moved only now because the ID list above was read from them.
  benchmark.rows = std::move(rows);
  benchmark.started = true;
}

void EnemyManager::BenchmarkStep(float deltaTime) {
  CombatRun* run = CombatRun::Current();
  if (run && run->IsOver()) return;
  Benchmark& b = benchmark;
  b.elaspedTime += deltaTime;
  b.totalElapsedTime += deltaTime;
  // During the countdown the wall does not move; its end places the first brick.
  if (b.state == 0) {
    if (b.elaspedTime > Benchmark::Start_Countdown) {
      b.elaspedTime = 0;
      b.state = 1;
      BenchmarkSpawn();
    }
    return;
  }
  // headPosition is the line the lowest brick should be on, and it sinks at a steady speed whether
  // bricks are destroyed or not.
  b.headPosition.y -= b.moveSpeed * deltaTime;
  const float spacing = Benchmark::positionInterval + (b.spawnedCount > 0 ? b.spaceBetween : 0.0f);
  float previousY = 0;
  bool first = true;
  for (const auto& ref : enemies_) {
    EnemyCharacterBehaviour* e = ref.Get();
    if (!e) continue;
    engine::Vector3 p = e->transform().position();
    if (first) {
      const float line = b.headPosition.y;
      // When the head brick is destroyed, the next one is first in the registry and sits one
      // spacing above the line. Any gap over 0.1 starts a faster fall that closes it.
      if (std::fabs(line - p.y) > 0.1f) b.FallingDownMode = true;
      if (b.FallingDownMode) {
        const float step = b.moveSpeed * b.FirewallQuickDropdownSpeed * deltaTime;
        // A brick within one step of the line is put on it, so the fast fall cannot overshoot.
        // With a speed of 2, a factor of 5 and a frame of 0.02 s, that step is 0.2.
        if (std::fabs(p.y - line) <= step) p.y = line;
        else if (p.y > line) p.y -= step;
        else {
          p.y = line;
          b.FallingDownMode = false;
        }
      } else {
        p.y = line;
      }
      first = false;
    } else {
      // The others take their height from the brick below, so the whole wall drops with the head
      // and the gaps stay equal.
      p.y = previousY + spacing;
    }
    e->transform().SetPosition(p);
    previousY = p.y;
  }
  if (EnemyCharacterBehaviour* head = GetEnemy(0)) {
    // The underside of the head brick becomes the upper limit of the player's area, so that area
    // shrinks as the wall sinks. It is set after the move above, to use this frame's position.
    if (auto bottom = head->GetBodyColliderBottomPosition(); bottom && run && run->Player())
      run->Player()->SetBoundsTop(bottom->y);
  }
  if (!b.isSpawnOver) {
    // Seven or more registered bricks are enough; below that, each step adds at most one more
    // until the IDs run out.
    if (EnemyCount() > 6) return;
    ++b.currentBenchmarkModeIndex;
    if (b.currentBenchmarkModeIndex >= 0 &&
        b.currentBenchmarkModeIndex < static_cast<int>(b.benchmarkModeIds.size())) {
      b.currentBenchmarkModeId = b.benchmarkModeIds[static_cast<std::size_t>(b.currentBenchmarkModeIndex)];
      BenchmarkSpawn();
    } else {
      b.isSpawnOver = true;
    }
    return;
  }
  // The win is announced only once the last ID has been used and the registry is empty. Being
  // short of bricks before that merely brings the next one.
  if (EnemyCount() == 0 && run) run->MarkWillWin();
}

bool EnemyManager::BenchmarkSpawn() {
  Benchmark& b = benchmark;
  const DataTable_Mode_Benchmark* row = nullptr;
  // If several rows share the ID, the last one is used.
  for (const auto& r : b.rows)
    if (r.ID == b.currentBenchmarkModeId) row = &r;
  if (!row) return false;
  const float spacing = Benchmark::positionInterval + (b.spawnedCount > 0 ? b.spaceBetween : 0.0f);
  // The height counts the bricks spawned so far: a spacing of 3 and two earlier bricks give 6
  // above the line. It holds only until BenchmarkStep restacks the wall from the registry, which
  // leaves destroyed bricks out.
  const engine::Vector3 at{b.headPosition.x, b.headPosition.y + spacing * static_cast<float>(b.spawnedCount),
                           b.headPosition.z};
  const EnemyStat stat(EnemyStat::Args{.maxHp = row->Enemy_HP,
                                       .hpCorrect = 1,
                                       .Dmg = BigDouble::Zero,
                                       .dmgCorrect = 1,
                                       .Def = row->Enemy_DEF,
                                       .defCorrect = 1});
  EnemyCharacterBehaviour* e = CreateEnemy(row->EnemyID, EnemyType::Normal, at, stat, false, 1.0f, -1, -1);
  if (!e) return false;
  // The brick learns its row only after CreateEnemy has returned, so its InitStatus runs without
  // this data.
  e->SetBenchmarkData(b.currentBenchmarkModeId, row->Level, row->ModuleDropGroupID);
  ++b.spawnedCount;
  return true;
}

void EnemyManager::InitManager_Overclock(std::vector<DataTable_EnemyGroup> groupRows,
                                         const DataTable_Mode_Overclock& row) {
  SetEnemyGroupData(row.EnemyGroup_ID, std::move(groupRows));
  // A fresh state clears the spawn count and timers of an earlier overclock, and the weights are
  // rebuilt from the rows just stored.
  overclock = Overclock{};
  overclock.row = row;
  overclock.started = true;
  PreCalculateWeights();
}

void EnemyManager::OverclockStep(float deltaTime) {
  Overclock& o = overclock;
  const DataTable_Mode_Overclock& r = o.row;
  o.elaspedTime += deltaTime;
  o.totalElapsedTime += deltaTime;
  // The spawn total is a limit for the whole run, while monster_spawn_max below limits how many
  // are registered at once.
  if (!(r.monster_spawn_total > o.spawnCount && o.elaspedTime > r.monster_spawn_interval)) return;
  // The interval is taken off before the other checks, so a full field loses this turn instead of
  // saving it up for a burst later.
  o.elaspedTime -= r.monster_spawn_interval;
  if (r.monster_spawn_max <= EnemyCount()) return;
  const int group = SelectEnemy();
  if (group < 0) return;
  const EnemyType variant =
      r.monster_spawnrate_alter > engine::Random::Value() ? EnemyType::Alter : EnemyType::Normal;
  const float r1 = engine::Random::Value();
  const float r2 = engine::Random::Value();
  const EnemyStat stat(EnemyStat::Args{.maxHp = r.Enemy_HP,
                                       .hpCorrect = 1,
                                       .Dmg = r.Enm_DMG,
                                       .dmgCorrect = 1,
                                       .Def = r.Enemy_DEF,
                                       .defCorrect = 1});
  // Only an enemy that was really created uses up the total; a failed spawn is made up for in a
  // later turn.
  if (CreateEnemy(group, variant, GetRandomSpawnPosition(), stat, false, 1.0f,
                  r1 < r.monster_spawnrate_corrupt ? 10 : -1, r2 < r.monster_spawnrate_enhance ? 20 : -1))
    ++o.spawnCount;
}

// Does the setup of CreateEnemy by hand because the row is chosen by its ID and not by type. The
// order is the same, with data and upgrades before InitStatus.
EnemyCharacterBehaviour* EnemyManager::SpawnDummyEnemy(float hp, engine::Transform& at, bool isInvincible) {
  const EnemyStat stat(EnemyStat::Args{.maxHp = BigDouble(static_cast<double>(hp)),
                                       .hpCorrect = 1,
                                       .Dmg = BigDouble::Zero,
                                       .dmgCorrect = 1,
                                       .Def = BigDouble::Zero,
                                       .defCorrect = 1});
  std::shared_ptr<const DataTable_Enemy> row;
  for (const auto& r : sources.enemyRows ? sources.enemyRows(310) : TableRows(310))
    if (r && r->ID == 10) row = r;
  if (!row) {
    engine::Log::Error("No training dummy row (enemy group 310, row 10)");
    return nullptr;
  }
  EnemyCharacterBehaviour* dummy = InstantiateEnemy(*row, at.position());
  if (!dummy) return nullptr;
  engine::Vector3 local = dummy->transform().localPosition();
  // Only the local depth is set to zero; x and y stay where the given transform put the dummy.
  local.z = 0;
  dummy->transform().SetLocalPosition(local);
  EnemyStat s = stat;
  s.Resist = 0;
  dummy->SetEnemyData(row, s, 1.0f);
  dummy->SetEnemyUpgradeData(-1, -1);
  CombatRun* run = CombatRun::Current();
  if (run && run->Player()) dummy->SetTarget(&run->Player()->transform());
  dummy->InitStatus();
  // An invincible dummy still takes hits and adds to the damage total, but its health does not
  // fall.
  dummy->Test_IsInvincible = isInvincible;
  return dummy;
}

// Dead enemies stay registered until their object is destroyed, so they are skipped here. In
// registry order the first hit is the earliest registered firewall still alive, which in the
// benchmark is the lowest brick.
EnemyCharacterBehaviour* EnemyManager::GetFirstActiveFirewall() const {
  for (const engine::Ref<EnemyCharacterBehaviour>& ref : enemies_)
    if (EnemyCharacterBehaviour* e = ref.Get(); e && !e->isDead && e->IsFirewall()) return e;
  return nullptr;
}
