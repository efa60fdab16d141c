// 2,000 projectiles flying and hitting among 2,000 enemies, half of them homing, frame by
// frame (0.02 s, one physics step each). The physics-only run moves the same number of
// plain trigger circles through the same enemies; the difference between the two is the
// weapon and projectile code.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "content/prefabs/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatId.h"
#include "game/Weapon/AttackType/HomingCandidateCache.h"
#include "game/Weapon/AttackType/ProjectileBase.h"
#include "game/Weapon/AttackType/ProjectilePool.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
constexpr int kEnemies = 2000;
constexpr int kShots = 2000;
constexpr float kArea = 120.0f;

// The loader never touches a disk: it gets a lookup function over an in-memory map of three
// encoded tables, and a table that is not in the map comes back as nullopt. The lambda captures
// the shared_ptr, so the map lives on after this function returns, for as long as the loader keeps
// the function.
std::unique_ptr<DataTableLoader> MakeTables() {
  std::vector<DataTable_Stat> stat;
  // Each id in the list gets a row with its other fields left at their defaults.
  for (const StatIdInfo& info : kStatIdList) {
    DataTable_Stat row;
    row.ID = info.id;
    stat.push_back(row);
  }
  DataTable_Weapon w;
  w.ID = 10;
  w.Release = 1;
  w.attack_type = AttackType::Projectile;
  w.function = "Weapon_projectile";
  w.resource_path = Addresses::kProjectileWeapon;
  w.modifier_dmg = w.modifier_fixdmg = w.modifier_atkspd = 1.0;
  w.dmg_base = 10.0;
  w.atk_speed = 1.0;
  w.distance = 7.0;
  w.knockback = 0.2;
  DataTable_Global g;
  g.ID = 1;
  g.Knockback_Duration = 0.2f;
  auto files = std::make_shared<std::map<std::string, std::vector<std::uint8_t>>>();
  (*files)["stat.bytes"] = EncodeRecord(stat);
  (*files)["weapon.bytes"] = EncodeRecord(std::vector<DataTable_Weapon>{w});
  (*files)["global.bytes"] = EncodeRecord(std::vector<DataTable_Global>{g});
  return std::make_unique<DataTableLoader>(
      [files](std::string_view a) -> std::optional<std::vector<std::uint8_t>> {
        // Only the part after the last slash is the key, so "x/y/stat.bytes" finds "stat.bytes".
        // With no slash, rfind gives npos, npos + 1 wraps to 0 and the whole address is used.
        auto it = files->find(std::string(a.substr(a.rfind('/') + 1)));
        if (it == files->end()) return std::nullopt;
        return it->second;
      });
}

// kArea is the side of the square, not half of it: a draw from -120 to 120 is halved, so each
// coordinate lies between -60 and 60.
engine::Vector3 RandomPoint() {
  return {engine::Random::Range(-kArea, kArea) * 0.5f, engine::Random::Range(-kArea, kArea) * 0.5f, 0.0f};
}

void MakeEnemies() {
  for (int i = 0; i < kEnemies; ++i) {
    engine::GameObject& g = engine::CreateObject("Enemy");
    engine::TransformOf(g).SetPosition(RandomPoint());
    engine::SetLayer(g, engine::LayerMask::NameToLayer("EnemyBody"));
    auto& e = engine::AddComponentTo<EnemyCharacterBehaviour>(g);
    // Health dwarfs the weapon's base damage of 10, so the crowd stays at kEnemies and late frames
    // cost the same as early ones.
    e.maxHealth = e.currentHealth = BigDouble(1e300);
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(0.4f);
    auto& body = engine::AddComponentTo<CollisionTriggerBody>(g);
    body.characterType = Enum_CharacterType::Enemy;
    body.ownerCharacter = &e;
  }
}

// Keeps kShots projectiles in flight: whatever returned to the pool is fired again.
struct Refill : engine::Behaviour {
  engine::Ref<Weapon_Projectile> weapon;
  // The benchmark sets this and the two functions before the first frame; Update uses them without
  // a check.
  ProjectileBase* templ = nullptr;
  std::shared_ptr<Function_WeaponBase> straight, homing;
  int fired = 0;
  void Update() override {
    ProjectilePool* pool = ProjectilePool::current.Get();
    // In flight means created minus idle: with 2,100 made and 100 idle, 2,000 are flying and
    // nothing is fired. Before a pool exists the count is 0, so the first frame fires all 2,000.
    int active = pool ? static_cast<int>(pool->createdCount) - pool->idleCount : 0;
    for (; active < kShots; ++active) {
      const float angle = engine::Random::Range(0.0f, 360.0f);
      ProjectileBase* p = ProjectilePool::Spawn(templ, RandomPoint(), engine::Quaternion::Euler(0, 0, angle));
      // Listener, target type and function are given on every spawn, because a recycled projectile
      // may last have flown with the other function.
      p->onHit = AttackBase::Listener::Of(weapon.Get());
      p->targetType = Enum_CharacterType::Enemy;
      // The counter runs on across frames, so shots strictly alternate: the first (1) homes, the
      // second (2) flies straight.
      p->SetFunctionData((++fired % 2) ? homing : straight);
    }
  }
};

// A plain trigger circle that flies like a projectile and does nothing else.
struct Mover : engine::Behaviour {
  float life = 1.0f;
  void Update() override {
    // The step is fixed and has to match the 0.02 s passed to Frame. One life is about 50 frames,
    // or 10 units of travel at 0.2 a frame.
    life -= 0.02f;
    if (life <= 0.0f) {
      life = 1.0f;
      // A spent circle is moved rather than replaced, so the count stays at kShots and no objects
      // are made during the run.
      transform().SetPosition(RandomPoint());
    }
    transform().Translate(transform().rotation() * engine::Vector3(0, 1, 0) * 0.2f);
  }
};

void BM_StageFrame_WithWeapons(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine e;
  // Seeded before the first position is drawn, so that runs are repeatable.
  engine::Random::InitState(1);
  auto tables = MakeTables();
  SetCombatTables(tables.get());
  ResetCombatTemplates();
  RegisterWeaponTemplates();
  // The benchmark library may call this function several times with growing iteration counts, and
  // statics outlive each call's engine. The pool and the homing cache therefore start afresh here.
  ProjectilePool::ResetStatics();
  HomingCandidateCache::ResetStatics();
  // Every stage has its run and its statistics; without them each hit and each enemy's frame
  // would search the scene for them.
  engine::AddComponentTo<IngameManager>(engine::CreateObject("Ingame"));
  engine::AddComponentTo<StatisticsManager>(engine::CreateObject("Statistics"));
  MakeEnemies();
  auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(engine::CreateObject("Player"));
  auto& weapon = engine::AddComponentTo<Weapon_Projectile>(engine::CreateObject("ProjectileWeapon"));
  weapon.SetOwner(&player);
  weapon.SetWeaponData(10);
  StatBase base;
  const std::pair<int, double> stats[] = {{310, 1.0}, {380, 1.0}, {540, 10.0}, {510, 2.0}, {580, 1.0}};
  for (const auto& [id, v] : stats) base.SetStat(id, StatValue(BigDouble(v), false));
  weapon.SetStatBase(&base);
  weapon.RefreshTotalStat();
  weapon.SetEnabled(false);  // the refill fires; the weapon only hears the hits
  // Homing shots get their own copy of the stat. Adding 570 to the shared one would change the
  // straight shots too.
  auto homingStat = std::make_shared<WeaponStat>(*weapon.weaponStat);
  StatBase homingBase = base;
  homingBase.SetStat(570, StatValue(BigDouble(4.0), false));
  homingStat->SetStatBase(&homingBase);
  // The refresh follows the new base, since the totals are worked out from it.
  homingStat->RefreshTotalStat();
  auto& refill = engine::AddComponentTo<Refill>(engine::CreateObject("Refill"));
  refill.weapon = &weapon;
  refill.templ = engine::FindComponent<ProjectileBase>(*CombatTemplate(Addresses::kProjectileWeapon));
  refill.straight = weapon.GetFunctionData("Weapon_projectile");
  auto h = std::make_shared<Function_Weapon_projectile>();
  h->SetFunctionData(homingStat);
  refill.homing = h;
  for (int i = 0; i < 60; ++i) e.Frame(0.02f);  // warm the pool
  // Taken after the 60 warm-up frames, so the counter shows only what the measured frames added; 0
  // means the pool met every shot by reuse.
  const auto made = ProjectilePool::current->createdCount;
  for (auto _ : state) e.Frame(0.02f);
  state.counters["objects_made_after_warmup"] =
      static_cast<double>(ProjectilePool::current->createdCount - made);
  // The tables were handed over as a raw pointer and die when this function ends, before the
  // engine declared above them, so the global pointer is cleared first.
  SetCombatTables(nullptr);
}
BENCHMARK(BM_StageFrame_WithWeapons)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Seed, crowd, frame length and warm-up match the weapon run, which is what makes the two times
// comparable.
void BM_StageFrame_PhysicsOnly(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine e;
  engine::Random::InitState(1);
  MakeEnemies();
  for (int i = 0; i < kShots; ++i) {
    engine::GameObject& g = engine::CreateObject("Shot");
    engine::TransformOf(g).SetPositionAndRotation(
        RandomPoint(), engine::Quaternion::Euler(0, 0, engine::Random::Range(0.0f, 360.0f)));
    engine::SetLayer(g, engine::LayerMask::NameToLayer("PlayerAttack"));
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(0.15f);
    c.SetIsTrigger(true);
    // Random starting lives spread the respawns: about 40 of the 2,000 circles jump each frame,
    // instead of all of them together every 50th.
    engine::AddComponentTo<Mover>(g).life = engine::Random::Range(0.0f, 1.0f);
  }
  for (int i = 0; i < 60; ++i) e.Frame(0.02f);
  for (auto _ : state) e.Frame(0.02f);
}
BENCHMARK(BM_StageFrame_PhysicsOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);
}  // namespace
