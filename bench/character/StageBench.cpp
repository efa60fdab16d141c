// A sector-like stage stepped headless, no drawing: 2,000 enemies moving and biting, 2,000
// shots flying, 3,000 pickups kept lying around the player with the magnet pulling them in
// (collected ones are dropped again elsewhere), all on one core. Enemies that reach the
// player start again far out, standing in for the kills and spawns of a real stage. The argument selects what
// runs (bits: 1 enemies, 2 shots, 4 pickups, 8 the magnet reaching every pickup, 16 the game as it plays: the
// player from its template with its movement and hit feedback, the stage's controller and its HUD, the DPS
// counter on; 32 at 4x game speed), so the differences show where the time goes.
//
// `bench_stage --frames N --case BITS` builds one case, lets it settle and steps N frames with
// no timing loop, so a simulator (cachegrind) counts the frames' cost exactly; the difference
// of two runs with different N is the cost of those frames (bench/README.md). Both modes count
// the heap allocations of the frames after the warm-up (a counting operator new below).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/characters/CharacterContent.h"
#include "content/stage/StageContent.h"
#include "content/stage/StageKit.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/jobs/ParallelFor.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemPool.h"
#include "game/Character/Enemy/SpybotCharacterBehaviour.h"
#include "game/Character/Enemy/WormCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/ItemMagnetComponent.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/ModeSectorScene.h"
#include "game/Stat/PlayerStat.h"

// Every allocation of the process, counted; the frames read it around engine.Frame().
namespace {
std::atomic<std::uint64_t> allocations{0};
void* Allocate(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

StatSheet Sheet() {
  auto s = std::make_shared<StatBase>();
  auto set = [&s](StatId id, double v) { s->SetStat(static_cast<int>(id), StatValue(BigDouble(v))); };
  set(StatId::stat_common_hp_base, 1e12);
  set(StatId::stat_common_hp_rate, 1);
  set(StatId::stat_common_movespeed, 5);
  set(StatId::resource_collect_range, 3);
  return s;
}

// The save the stage reads (options, sectors), in a folder of its own for the run.
struct SaveFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("halcy_stage_bench_" + std::to_string(::getpid()));
  SaveFolder() {
    std::filesystem::create_directories(path);
    engine::DataFolder::SetOverride(path);
  }
  ~SaveFolder() {
    engine::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

engine::Vector3 Ring(float inner, float outer) {
  const float a = engine::Random::Range(0.0f, 6.2831853f), r = engine::Random::Range(inner, outer);
  return {std::cos(a) * r, std::sin(a) * r, 0};
}

// One case of the stage, built and settled; Frame() steps it once and tops it up.
class StageRun {
 public:
  explicit StageRun(int parts);
  // One frame; the heap allocations made inside it are added to frameAllocations.
  void Frame() {
    const std::uint64_t before = allocations.load(std::memory_order_relaxed);
    engine_.Frame();
    frameAllocations += allocations.load(std::memory_order_relaxed) - before;
    topUp_();
  }
  // The frame alone, for the timing loop (which pauses around the top-up).
  void FrameOnly() {
    const std::uint64_t before = allocations.load(std::memory_order_relaxed);
    engine_.Frame();
    frameAllocations += allocations.load(std::memory_order_relaxed) - before;
  }
  void TopUp() { topUp_(); }
  double collected() const;
  int enemies() const;

  std::uint64_t frameAllocations = 0;
  int warmUpFrames = 0;  // after the first 30
  static constexpr int kQuietFrames = 120;
  static constexpr int kMaxWarmUp = 1500;

 private:
  engine::ScopedSerialJobs oneCore_;
  engine::Engine engine_;
  std::optional<SaveFolder> saveFolder_;
  IngameManager* run_ = nullptr;
  EnemyManager* manager_ = nullptr;
  std::vector<WormCharacterBehaviour*> worms_;
  std::vector<engine::Transform*> shots_;
  std::function<void()> topUp_;
};

double StageRun::collected() const { return static_cast<double>(run_->Currency(CurrencyType::Bit)); }
int StageRun::enemies() const { return manager_->EnemyCount(); }

StageRun::StageRun(int parts) {
  engine::Engine& engine = engine_;
  engine::Random::InitState(3);
  PlayerCharacterBehaviour::buildStatLayersOnAwake = false;
  PlayerStat& layers = *PlayerStat::instance();
  layers.Stat_Base(Sheet());
  layers.Node_Stat(std::make_shared<StatBase>());
  layers.Overclock_Stat(std::make_shared<StatBase>());
  layers.CommonModule_Stat(std::make_shared<StatBase>());

  auto& run = engine::AddComponentTo<IngameManager>(engine::CreateObject("IngameManager"));
  run_ = &run;
  engine::AddComponentTo<StatisticsManager>(engine::CreateObject("StatisticsManager"));
  auto& manager = engine::AddComponentTo<EnemyManager>(engine::CreateObject("EnemyManager"));
  manager_ = &manager;
  manager.outerBounds = {80, 80};

  const bool game = (parts & 16) != 0;
  engine::GameObject* playerObject = nullptr;
  ItemMagnetComponent* magnetPtr = nullptr;
  if (game) {
    saveFolder_.emplace();
    SaveDataManager::instance().Options().isDPSCounter = true;
    SaveDataManager::instance().Options().gameSpeedRate = (parts & 32) ? 4.0f : 1.0f;
    RegisterCharacterContent();
    // The stage's camera and grid: the player's controller takes its bounds from the camera.
    content::stagekit::BuildWorld();
    playerObject = engine::Instantiate(engine.assets().LoadTemplate(Addresses::kPlayerTemplate));
    magnetPtr = engine::FindComponent<ItemMagnetComponent>(*playerObject);
  } else {
    playerObject = &engine::CreateObject("Player");
    engine::SetTag(*playerObject, "Player");
    engine::SetLayer(*playerObject, engine::LayerMask::NameToLayer("PlayerBody"));
    engine::AddComponentTo<PlayerCharacterBehaviour>(*playerObject);
    // The player's body is the trigger and the enemy bodies are solid: a pair needs only one
    // trigger, so the crowd of enemies never searches the world itself.
    auto& body = engine::AddComponentTo<engine::CircleCollider2D>(*playerObject);
    body.SetRadius(0.4f);
    body.SetIsTrigger(true);
    engine::AddComponentTo<CollisionTriggerBody>(*playerObject).characterType = Enum_CharacterType::Player;
    auto trigger = [playerObject](const char* name, float r) {
      auto& c = engine::AddComponentTo<engine::CircleCollider2D>(
          engine::CreateObject(name, &engine::TransformOf(*playerObject)));
      c.SetRadius(r);
      c.SetIsTrigger(true);
      return &c;
    };
    magnetPtr = &engine::AddComponentTo<ItemMagnetComponent>(*playerObject);
    magnetPtr->detectionTrigger2D = trigger("Detection_Collider_2D", 3);
    magnetPtr->collectionTrigger2D = trigger("Collection_Collider_2D", 0.5f);
  }
  engine::GameObject& pgo = *playerObject;
  ItemMagnetComponent& magnet = *magnetPtr;
  run.player = engine::FindComponent<PlayerCharacterBehaviour>(pgo);
  if (game) {
    auto& controller = engine::AddComponentTo<ModeSectorScene>(engine::CreateObject("Stage"));
    content::BuildSectorHud(controller, run);
  }
  // Bit 8: the magnet reaches the whole stage (the win sweep), so every pickup is in flight.
  if (parts & 8) magnet.additionalRadius = 1000;

  if (parts & 1) {
    for (int i = 0; i < 2000; ++i) {
      engine::GameObject& go = engine::CreateObject("Enemy_Worm");
      engine::SetLayer(go, engine::LayerMask::NameToLayer("EnemyBody"));
      engine::TransformOf(go).SetPosition(Ring(2, 40));
      auto& w = engine::AddComponentTo<WormCharacterBehaviour>(go);
      auto& c = engine::AddComponentTo<engine::CircleCollider2D>(go);
      c.SetRadius(0.35f);
      engine::AddComponentTo<CollisionTriggerBody>(go).characterType = Enum_CharacterType::Enemy;
      w.enemyStat = EnemyStat(EnemyStat::Args{.maxHp = BigDouble(100),
                                              .hpCorrect = 1,
                                              .Dmg = BigDouble(1),
                                              .dmgCorrect = 1,
                                              .Def = BigDouble(0),
                                              .defCorrect = 1});
      w.InitStatus();
      w.SetTarget(&engine::TransformOf(pgo));
    }
  }
  if (parts & 2) {
    for (int i = 0; i < 2000; ++i) {
      engine::GameObject& go = engine::CreateObject("Shot");
      engine::SetLayer(go, engine::LayerMask::NameToLayer("PlayerAttack"));
      engine::TransformOf(go).SetPosition(Ring(1, 30));
      auto& c = engine::AddComponentTo<engine::CircleCollider2D>(go);
      c.SetRadius(0.15f);
      c.SetIsTrigger(true);
      auto& shot = engine::AddComponentTo<SpybotProjectileBehaviour>(go);
      shot.Initialize(Ring(0.5f, 1), 0.5f);
      shot.lifeTime = 1e9f;
      shot.boundaryPadding = 1e9f;
      shots_.push_back(&engine::TransformOf(go));
    }
  }
  DropItemPool& pool = DropItemPool::instance();
  pool.maxPoolSize = 0;
  pool.prewarmPerFrame = 0;
  pool.createPiece = [](const std::string&) {
    engine::GameObject& go = engine::CreateObject("Bit");
    engine::SetLayer(go, engine::LayerMask::NameToLayer("DropItem"));
    auto& box = engine::AddComponentTo<engine::BoxCollider2D>(go);
    box.SetSize({0.25f, 0.25f});
    box.SetIsTrigger(true);
    engine::AddComponentTo<DropItemBehaviour>(go);
    return &go;
  };
  const std::string bit = DropItemPool::CurrencyAddress(10);
  const DropItemData data(10, 1, 1, 0);
  for (const auto& e : manager.GetEnemies()) worms_.push_back(static_cast<WormCharacterBehaviour*>(e.Get()));
  // The weapons would kill what reaches the player and the spawner bring new ones from the
  // ring: a worm that gets close starts again far out, so the crowd keeps a stage's shape.
  auto respawn = [this, player = &engine::TransformOf(pgo)] {
    const engine::Vector3 p = player->position();
    for (WormCharacterBehaviour* w : worms_) {
      const engine::Vector3 d = w->transform().position() - p;
      if (d.x * d.x + d.y * d.y < 2.25f) w->transform().SetPosition(Ring(20, 40));
    }
    // A shot leaving the field starts again inside it, as the weapons' pools would send
    // a new one: the field stays the same size, so a steady frame reaches no new grid cell.
    for (engine::Transform* s : shots_) {
      const engine::Vector3 d = s->position() - p;
      if (d.x * d.x + d.y * d.y > 900.0f) s->SetPosition(p + Ring(1, 30));
    }
  };
  topUp_ = [respawn, parts, pool = &pool, bit, data] {
    respawn();
    if (!(parts & 4)) return;
    for (int n = pool->ActiveCount(bit); n < 3000; ++n) {
      PooledItem* piece = pool->GetPooled(bit, Ring(1, 25), engine::Quaternion::identity);
      piece->dropItem->InitItem(data);
      engine::SetActive(piece->gameObject(), true);
    }
  };
  topUp_();
  engine.RunFrames(30);  // everything started and settled
  // Frames until a run of them allocated nothing, so the frames measured find every buffer
  // grown to the stage's crowds: the contact lists of shots crossing the densest crowd, the
  // fullest grid cells, the longest event lists. Those records are broken ever more rarely
  // (about a thousand frames); a case settles in the same frames every run.
  int quiet = 0;
  while (warmUpFrames < kMaxWarmUp && quiet < kQuietFrames) {
    frameAllocations = 0;
    Frame();
    ++warmUpFrames;
    quiet = frameAllocations == 0 ? quiet + 1 : 0;
  }
  frameAllocations = 0;
}

void Stage(benchmark::State& state) {
  StageRun stage(static_cast<int>(state.range(0)));
  state.counters["timeScale"] = engine::Time::timeScale();
  for (auto _ : state) {
    stage.FrameOnly();
    state.PauseTiming();
    stage.TopUp();
    state.ResumeTiming();
  }
  state.counters["allocs/frame"] =
      static_cast<double>(stage.frameAllocations) / static_cast<double>(state.iterations());
  state.counters["collected"] = stage.collected();
  state.counters["enemies"] = stage.enemies();
}

bool ParseInt(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// --frames N --case BITS: N frames of one case after its warm-up, no timing. Fails (exit 1)
// when the frames allocate: a steady frame allocates nothing, and a record crowd met for the
// first time (a rare allocation) is far below one every other frame.
int CountFrames(int frames, int parts) {
  StageRun stage(parts);
  for (int i = 0; i < frames; ++i) stage.Frame();
  const double perFrame = frames > 0 ? static_cast<double>(stage.frameAllocations) / frames : 0.0;
  std::printf(
      "case %d: %d frames after %d of warm-up, %.2f allocations a frame (%llu in all), %.0f collected, %d "
      "enemies\n",
      parts, frames, stage.warmUpFrames, perFrame, static_cast<unsigned long long>(stage.frameAllocations),
      stage.collected(), stage.enemies());
  if (perFrame < 0.5) return 0;
  std::fprintf(stderr, "bench_stage: the stage frame allocates again (%.2f a frame)\n", perFrame);
  return 1;
}

}  // namespace

BENCHMARK(Stage)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(3)
    ->Arg(5)
    ->Arg(7)
    ->Arg(12)
    ->Arg(15)
    ->Arg(23)
    ->Arg(31)
    ->Arg(55)
    ->Arg(63)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

int main(int argc, char** argv) {
  std::optional<int> frames, parts;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view a = argv[i];
    if (a != "--frames" && a != "--case") continue;
    int value = 0;
    if (!ParseInt(argv[i + 1], value)) {
      std::fprintf(stderr, "bench_stage: %s wants a whole number, not '%s'\n", argv[i], argv[i + 1]);
      return 2;
    }
    (a == "--frames" ? frames : parts) = value;
    ++i;
  }
  if (frames || parts) {
    if (!frames || !parts) {
      std::fprintf(stderr, "bench_stage: --frames N and --case BITS go together\n");
      return 2;
    }
    return CountFrames(*frames, *parts);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
