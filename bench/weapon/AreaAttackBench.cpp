// The area attacks on 500 enemies: one explosion burst that kills them all, one chain that
// strikes (and kills) them all in its frame, and a corrosion field pulsing and ticking on
// all of them. The kill frames must stay flat: no per-kill world query.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "content/prefabs/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Log.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Stat/StatId.h"
#include "game/Weapon/AttackType/CorrosionBase.h"
#include "game/Weapon/AttackType/ElectricBase.h"
#include "game/Weapon/AttackType/ExplosionBase.h"
#include "game/Weapon/WeaponBase.h"

namespace {
// Grid lays these out in rows of 25, so 500 makes 20 full rows.
constexpr int kEnemies = 500;

// Makes a loader over three tables encoded in memory: stats, weapons and global. A request for
// another table gets nullopt. The byte map is held by shared pointer inside the source function,
// so it outlives this call.
std::unique_ptr<DataTableLoader> AreaTables() {
  std::vector<DataTable_Stat> stat;
  for (const StatIdInfo& info : kStatIdList) {
    DataTable_Stat row;
    row.ID = info.id;
    row.stat = std::string(info.name);
    stat.push_back(row);
  }
  std::vector<DataTable_Weapon> rows;
  // The ids are the row numbers the benchmarks pass to Stage::Weapon, and the names are the
  // strings they later pass to GetFunctionData, so a change here must be made there too.
  const std::pair<int, const char*> kinds[] = {
      {20, "Weapon_explosion"}, {30, "Weapon_corrosion"}, {40, "Weapon_electric"}};
  for (const auto& [id, fn] : kinds) {
    DataTable_Weapon w;
    w.ID = id;
    w.Release = 1;
    w.attack_type =
        id == 20 ? AttackType::Explosion : (id == 30 ? AttackType::Corrosion : AttackType::Electric);
    w.function = fn;
    w.modifier_dmg = w.modifier_fixdmg = w.modifier_atkspd = 1.0;
    w.dmg_base = 10.0;
    w.atk_speed = 1.0;
    w.distance = 7.0;
    w.knockback = 0.2;
    rows.push_back(w);
  }
  DataTable_Global g;
  g.ID = 1;
  g.Knockback_Duration = 0.2f;
  auto files = std::make_shared<std::map<std::string, std::vector<std::uint8_t>>>();
  (*files)["stat.bytes"] = EncodeRecord(stat);
  (*files)["weapon.bytes"] = EncodeRecord(rows);
  (*files)["global.bytes"] = EncodeRecord(std::vector<DataTable_Global>{g});
  return std::make_unique<DataTableLoader>(
      [files](std::string_view a) -> std::optional<std::vector<std::uint8_t>> {
        auto it = files->find(std::string(a.substr(a.rfind('/') + 1)));
        if (it == files->end()) return std::nullopt;
        return it->second;
      });
}

// A 25 x 20 grid 1.2 apart around the origin.
std::vector<engine::GameObject*> Grid(double hp) {
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < kEnemies; ++i) {
    engine::GameObject& g = engine::CreateObject("Enemy");
    const int column = i % 25;
    const int row = i / 25;
    // Enemy 30 is column 5, row 1, at (7.0, -10.8). The grid spans x from 1.0 to 29.8 and y from
    // -12.0 to 10.8, so its farthest corner is about 32 units from the origin. An area centred on
    // the origin needs at least that reach to cover the enemies.
    engine::TransformOf(g).SetPosition(
        {1.0f + 1.2f * static_cast<float>(column), -12.0f + 1.2f * static_cast<float>(row), 0.0f});
    engine::SetLayer(g, engine::LayerMask::NameToLayer("EnemyBody"));
    auto& e = engine::AddComponentTo<EnemyCharacterBehaviour>(g);
    // The caller picks the health to decide whether a hit kills: 1 or less for enemies meant to
    // die, 1e300 for ones meant to last.
    e.maxHealth = e.currentHealth = hp;
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    // A diameter of 0.8 on a 1.2 grid leaves a gap, so neighbouring enemies do not touch each
    // other.
    c.SetRadius(0.4f);
    c.SetIsTrigger(true);
    auto& body = engine::AddComponentTo<CollisionTriggerBody>(g);
    body.characterType = Enum_CharacterType::Enemy;
    body.ownerCharacter = &e;
    body.col = &c;
    out.push_back(&g);
  }
  return out;
}

// The world each benchmark runs in. Members are built in order, engine then tables, before the
// constructor body adds the managers and the player, and they are destroyed in reverse.
struct Stage {
  engine::Engine e;
  std::unique_ptr<DataTableLoader> tables = AreaTables();
  PlayerCharacterBehaviour* player = nullptr;
  Stage() {
    engine::Log::SetConsoleEnabled(false);
    // Passes a plain pointer; this object keeps ownership of the tables.
    SetCombatTables(tables.get());
    ResetCombatTemplates();
    RegisterWeaponTemplates();
    // Every stage has its run and its statistics; without them each hit and each enemy's
    // frame would search the scene for them.
    engine::AddComponentTo<IngameManager>(engine::CreateObject("Ingame"));
    engine::AddComponentTo<StatisticsManager>(engine::CreateObject("Statistics"));
    player = &engine::AddComponentTo<PlayerCharacterBehaviour>(engine::CreateObject("Player"));
  }
  // The destructor body runs before the members are destroyed, so the shared pointer is cleared
  // while the tables still exist and is not left dangling.
  ~Stage() { SetCombatTables(nullptr); }
  // Makes a weapon owned by the player from one table row and a list of stat id and value pairs.
  // The refresh comes last, after both the row and the stat sheet have been set.
  WeaponBase& Weapon(int row, std::initializer_list<std::pair<int, double>> stats) {
    auto& w = engine::AddComponentTo<WeaponBase>(engine::CreateObject("Weapon"));
    w.SetOwner(player);
    w.SetWeaponData(row);
    StatBase base;
    for (const auto& [id, v] : stats) base.SetStat(id, StatValue(BigDouble(v), false));
    base.SetStat(310, StatValue(BigDouble(1.0), false));
    base.SetStat(380, StatValue(BigDouble(1.0), false));
    w.SetStatBase(&base);
    w.RefreshTotalStat();
    return w;
  }
  // Destroys the objects and empties the list, so no pointer to them is kept. Callers run a frame
  // afterwards, still untimed, before they build the next grid.
  static void Clear(std::vector<engine::GameObject*>& objects) {
    for (auto* g : objects) engine::Destroy(g);
    objects.clear();
  }
};

void BM_ExplosionKills500(benchmark::State& state) {
  Stage s;
  auto& w = s.Weapon(20, {{590, 0.0}, {600, 0.5}, {380, 50.0}});
  // One explosion object serves the whole run and is restarted in each iteration, so creating it
  // is not timed.
  engine::GameObject& g = engine::CreateObject("Explosion");
  engine::GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(g));
  auto& x = engine::AddComponentTo<ExplosionBase>(g);
  x.scaler = &engine::TransformOf(scaler);
  x.SetOwner(s.player);
  x.SetFunctionData(w.GetFunctionData("Weapon_explosion"));
  x.SetScaler(80.0f);
  for (auto _ : state) {
    state.PauseTiming();
    auto enemies = Grid(state.range(0) ? 1e300 : 1.0);
    // Gives the new enemies a frame in the world before the explosion starts.
    s.e.Frame(0.02f);
    x.StartExplosion();
    // Steps untimed through the explosion's earlier stages and stops once it reaches End, so the
    // timer resumes right at the burst. The body runs at least once, so the state is tested after
    // a frame has passed since StartExplosion.
    do s.e.Frame(0.02f);
    while (x.progression != Enum_Progression::End);
    state.ResumeTiming();
    s.e.Frame(0.02f);  // the area's first frame: the burst
    // A second timed frame, so that work the burst leaves for the following frame is counted as
    // well.
    s.e.Frame(0.02f);
    state.PauseTiming();
    Stage::Clear(enemies);
    s.e.Frame(0.02f);
    state.ResumeTiming();
  }
}
// Arg 0: every enemy dies in the burst; arg 1: the same hits on enemies that survive.
BENCHMARK(BM_ExplosionKills500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_ChainKills500(benchmark::State& state) {
  Stage s;
  auto& w = s.Weapon(40, {{660, 40}, {680, 20}, {670, 2.0}, {690, 0.9}, {710, 0.0}, {700, 1.0}});
  for (auto _ : state) {
    state.PauseTiming();
    // Argument 0 gives the enemies 0.001 health so that a strike kills; argument 1 gives 1e300, so
    // the same strikes leave them standing. The difference between the two times is the cost of
    // the deaths.
    auto enemies = Grid(state.range(0) ? 1e300 : 1e-3);
    s.e.Frame(0.02f);
    // A new chain for each iteration, created and set up while the timer is paused, so the timed
    // part is the one frame in which it strikes.
    auto& c = engine::AddComponentTo<ElectricBase>(engine::CreateObject("Electric"));
    c.SetOwner(s.player);
    c.SetFunctionData(w.GetFunctionData("Weapon_electric"));
    state.ResumeTiming();
    s.e.Frame(0.02f);  // the strike
    state.PauseTiming();
    int dead = 0;
    // Counted before Clear, because the loop reads components of the enemies. The counter is
    // overwritten each time and reports the last iteration, which shows whether the chain really
    // reached the whole grid.
    for (auto* g : enemies) dead += engine::FindComponent<EnemyCharacterBehaviour>(*g)->isDead ? 1 : 0;
    state.counters["killed"] = dead;
    Stage::Clear(enemies);
    s.e.Frame(0.02f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChainKills500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_CorrosionField500(benchmark::State& state) {
  Stage s;
  auto& w = s.Weapon(30, {{630, 5}, {650, 0.1}, {640, 10.0}, {380, 10.0}});
  // With this much health the enemies outlast the run, so one grid serves all iterations and the
  // load stays constant.
  auto enemies = Grid(1e300);
  engine::GameObject& g = engine::CreateObject("Corrosion");
  engine::GameObject& area = engine::CreateObject("Area", &engine::TransformOf(g));
  auto& col = engine::AddComponentTo<engine::CircleCollider2D>(area);
  // The area stays at the origin, and a radius of 60 takes in the farthest enemy at about 32
  // units.
  col.SetRadius(60.0f);
  col.SetIsTrigger(true);
  auto& f = engine::AddComponentTo<CorrosionBase>(g);
  f.areaCollider = &col;
  f.SetOwner(s.player);
  f.SetFunctionData(w.GetFunctionData("Weapon_corrosion"));
  f.StartCorrosion();
  // 30 frames of 0.02 s are 0.6 s of game time, several pulse intervals, so timing starts with the
  // field already at work on the enemies.
  for (int i = 0; i < 30; ++i) s.e.Frame(0.02f);
  for (auto _ : state) s.e.Frame(0.02f);  // a pulse every 0.1 s, a tick on each enemy every 0.1 s
}
// An interval of 0.1 s is five frames, so busy and quiet frames alternate; the two-second minimum
// averages over many such cycles.
BENCHMARK(BM_CorrosionField500)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
