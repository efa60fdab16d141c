// Tweens, animators and particles at stage scale: one frame's update of each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tweens.h"

namespace {

// Times the update of each motion system by calling it directly with a fixed step, so the rest of
// the engine's frame is left out. Each case builds its Engine and objects first, then advances
// them in the timing loop. The particle case also runs untimed updates to reach a steady count,
// and turns the result into draw data through its renderers. Scaled and unscaled time are not told
// apart here, as both arguments are the same step.
constexpr float kFrame = 1.0f / 60.0f;

// Transform moves that loop without end, so the count stays steady.
void BM_TweenUpdate(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    auto& t = engine::TransformOf(engine::CreateObject("t"));
    // Half a second at 60 frames a second is about 30 updates per leg, so a long run crosses many
    // loop ends as well as plain interpolation.
    engine::Tweens::LocalMove(t, {1, 2, 0}, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo);
  }
  auto& manager = engine::TweenManager::instance();
  for (auto _ : state) manager.Update(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000);

void BM_SequenceUpdate(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    auto& t = engine::TransformOf(engine::CreateObject("s"));
    auto s = engine::Tweens::NewSequence();
    s->Append(engine::Tweens::Scale(t, 1.2f, 0.1f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.1f))
        .Join(engine::Tweens::LocalMove(t, {0, 1, 0}, 0.2f));
    // Looping without end keeps every sequence alive however many iterations the library chooses;
    // otherwise later passes would update less.
    s->SetLoops(-1);
  }
  auto& manager = engine::TweenManager::instance();
  for (auto _ : state) manager.Update(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequenceUpdate)->Arg(1000);

void BM_AnimatorUpdate(benchmark::State& state) {
  engine::Engine engine;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "bob";
  clip->length = 1.0f;
  clip->loop = true;
  clip->SetCurve("", "Transform", "localPosition.y", engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  clip->SetCurve("", "Transform", "localScale.x", engine::AnimationCurve::Linear(0, 1, 1, 2));
  clip->SetCurve("", "Transform", "localScale.y", engine::AnimationCurve::Linear(0, 1, 1, 2));
  auto controller = std::make_shared<engine::AnimatorController>();
  // One controller and one clip serve all the animators, so the count of objects grows without
  // building more curves.
  controller->AddState("Bob", clip);
  for (int i = 0; i < state.range(0); ++i)
    engine::AddComponentTo<engine::Animator>(engine::CreateObject("a")).SetController(controller);
  for (auto _ : state) engine::Animator::UpdateAll(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorUpdate)->Arg(1000);

// Ten systems of about a thousand live particles each: simulate and build the quads.
void BM_ParticlesSimulateAndSubmit(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::ParticleSystemRenderer*> renderers;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject& g = engine::CreateObject("fx");
    auto& ps = engine::AddComponentTo<engine::ParticleSystem>(g);
    // Seeds are fixed but differ between systems, so runs repeat while the ten systems do not
    // mirror one another.
    ps.randomSeed = 99 + static_cast<std::uint32_t>(i);
    ps.main.startLifetime = 1.0f;
    // A rate of 1,000 a second with a one-second life settles near 1,000 alive, so the cap of
    // 2,000 leaves headroom and does not set the load.
    ps.main.maxParticles = 2000;
    ps.emission.rateOverTime = 1000.0f;
    ps.sizeOverLifetime.enabled = true;
    ps.colorOverLifetime.enabled = true;
    renderers.push_back(&engine::AddComponentTo<engine::ParticleSystemRenderer>(g));
  }
  // Ninety steps are 1.5 seconds, longer than one lifetime, so births and deaths balance before
  // timing begins.
  for (int f = 0; f < 90; ++f) engine::ParticleSystem::UpdateAll(kFrame, kFrame);
  engine::DrawList list;
  std::int64_t particles = 0;
  for (auto _ : state) {
    engine::ParticleSystem::UpdateAll(kFrame, kFrame);
    // Without this the list would keep the quads of earlier passes, and both the cost and the
    // count below would grow.
    list.Clear();
    for (auto* r : renderers) r->Submit(list, engine::RenderContext{});
    // A quad has four vertices, so 40,000 vertices mean 10,000 particles. The last pass's value
    // stands for all passes in the item count.
    particles = static_cast<std::int64_t>(list.vertices().size() / 4);
  }
  state.counters["particles"] = static_cast<double>(particles);
  state.counters["draw_commands"] = static_cast<double>(list.commands().size());
  state.SetItemsProcessed(state.iterations() * particles);
}
BENCHMARK(BM_ParticlesSimulateAndSubmit);

}  // namespace
