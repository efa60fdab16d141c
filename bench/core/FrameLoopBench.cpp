// The frame loop over many behaviours, and handle lookups.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"

namespace {

// Times whole engine frames under different populations of objects, and handle reads on their own.
// Each case builds its Engine before the first CreateObject, which is not handed the engine it
// works for. Cases with a standing population run one frame before the timing loop, so first-frame
// work stays out of the results. Churn holds the spawn and despawn load, shared by a timed
// benchmark and by CountChurnFrames; main chooses between that untimed run and the normal
// benchmark runner.
struct Mover : engine::Behaviour {
  float x = 0;
  void Update() override { x += engine::Time::deltaTime(); }
  void FixedUpdate() override { x *= 0.999f; }
};

void BM_FrameLoop(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine::AddComponentTo<Mover>(engine::CreateObject("m"));
  // Untimed, so whatever the engine does only once for new behaviours is not charged to the loop
  // below.
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000);

void BM_HandleLookup(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::Ref<Mover>> refs;
  refs.reserve(4096);
  for (int i = 0; i < 4096; ++i) refs.emplace_back(&engine::AddComponentTo<Mover>(engine::CreateObject("m")));
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index without a division and works only because 4096 is a power of two:
    // 4095 & 4095 is 4095, then 4096 & 4095 is 0. Change the number of refs and the mask together.
    // DoNotOptimize keeps the otherwise unused result from being dropped.
    benchmark::DoNotOptimize(refs[i++ & 4095].Get());
  }
}
BENCHMARK(BM_HandleLookup);

void BM_CreateAndDestroy(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) {
    // Each object is destroyed straight after it is made, so no population builds up by intent and
    // the frame that follows is part of the measured cost.
    for (int i = 0; i < 100; ++i) engine::Destroy(&engine::CreateObject("t"));
    engine.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroy);

// A stage's objects: one moving behaviour each.
struct Walker : engine::Behaviour {
  engine::Vector3 velocity{1, 0.5f, 0};
  void Update() override {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * engine::Time::deltaTime());
  }
};
// Scenery: behaviours with no per-frame hook.
struct Prop : engine::Behaviour {
  int starts = 0;
  void Start() override { ++starts; }
};

void BM_StageAllMoving(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine::AddComponentTo<Walker>(engine::CreateObject("w"));
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StageAllMoving)->Arg(7000)->Unit(benchmark::kMicrosecond);

void BM_StageFewMoving(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 7000; ++i) {
    engine::GameObject& g = engine::CreateObject("o");
    // Multiples of 7 from 0 to 6993 give 1,000 Walkers, leaving 6,000 Props. The total matches
    // BM_StageAllMoving, so the two results differ by how many objects move.
    if (i % 7 == 0) engine::AddComponentTo<Walker>(g);
    else engine::AddComponentTo<Prop>(g);
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_StageFewMoving)->Unit(benchmark::kMicrosecond);

// 1,000 spawns and 1,000 despawns a frame with 7,000 alive, oldest first.
class Churn {
 public:
  static constexpr int kAlive = 7000;
  static constexpr int kPerFrame = 1000;

  Churn() {
    // Room for the longest the queue gets before Frame trims it, so growing the vector never shows
    // up in a measured frame.
    alive_.reserve(16384);
    for (int i = 0; i < kAlive; ++i) Spawn();
    engine_.Frame();
  }
  void Frame() {
    for (int i = 0; i < kPerFrame; ++i) {
      // The vector is a queue: entries before head_ are already destroyed, and the live ones run
      // from head_ to the end. Each destroy is paired with a spawn, so between frames size minus
      // head_ stays at kAlive.
      engine::Destroy(alive_[head_++]);
      Spawn();
    }
    engine_.Frame();
    // Dropping dead entries only now and then spreads the cost of shifting the live ones. head_
    // grows by 1,000 a frame, so the trim comes at 9,000, when the vector holds 16,000 entries,
    // still under the reserved 16,384.
    if (head_ > 8192) {
      alive_.erase(alive_.begin(), alive_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
  }

 private:
  void Spawn() {
    engine::GameObject& g = engine::CreateObject("e");
    engine::AddComponentTo<Walker>(g);
    alive_.emplace_back(&g);
  }

  // Declared before alive_, so it is built first and destroyed last; the refs go while the engine
  // still exists.
  engine::Engine engine_;
  std::vector<engine::Ref<engine::GameObject>> alive_;
  std::size_t head_ = 0;
};

void BM_StageSpawnDespawn(benchmark::State& state) {
  Churn churn;
  for (auto _ : state) churn.Frame();
  state.SetItemsProcessed(state.iterations() * Churn::kPerFrame);
}
BENCHMARK(BM_StageSpawnDespawn)->Unit(benchmark::kMicrosecond);

// `--churn-frames N`: the spawn and despawn frame above, N times after a fixed warm-up and
// with no timing loop, so a simulator counts its cost exactly (bench/README.md).
int CountChurnFrames(int frames) {
  Churn churn;
  for (int i = 0; i < 20; ++i) churn.Frame();  // every free list and spare buffer warm
  for (int i = 0; i < frames; ++i) churn.Frame();
  std::printf("churn: %d frames of %d spawns and %d despawns with %d alive\n", frames, Churn::kPerFrame,
              Churn::kPerFrame, Churn::kAlive);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Stops one short of the end because the flag needs a value after it; a trailing --churn-frames
  // falls through to the benchmark library's own argument check.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--churn-frames") continue;
    int frames = 0;
    const char* text = argv[i + 1];
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), frames);
    // The end test rejects trailing text such as 12x, which from_chars alone would accept as 12.
    // Empty text and values too large for an int come back as errors, and -5 parses but fails the
    // sign test. Zero is allowed and runs just the warm-up.
    if (error != std::errc() || *end != '\0' || frames < 0) {
      std::fprintf(stderr, "bench_core: --churn-frames wants a whole number, not '%s'\n", text);
      return 2;
    }
    return CountChurnFrames(frames);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
