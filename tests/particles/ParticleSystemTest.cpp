// Particle systems: emission by rate and bursts, lifetimes, cycles, stop actions and
// the stopped callback, children, simulation spaces and the renderer's geometry.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

// Runs particle systems in frames of 1/60 s and compares counts, states and geometry with numbers
// worked out by hand. The fixture builds each system with its own emission switched off, and a
// test then adds the rate, bursts or direct Emit call it wants to measure. Frames age the
// particles, and a listener on the same object counts the stop callbacks. Several checks sit on
// both sides of the frame in which a particle dies or a cycle ends, so changing a frame count by
// one can break them.
class StopListener : public Behaviour, public IParticleSystemStoppedHandler {
 public:
  int calls = 0;
  void OnParticleSystemStopped() override { ++calls; }
};

struct Particles : ::testing::Test {
  Engine engine;  // 1/60 s a frame

  // A system configured before it wakes, as a template builder does.
  ParticleSystem& Make(GameObject& go, float lifetime, bool loop = true, float duration = 1.0f) {
    // The component is added while the object is inactive, so it wakes at the second SetActive
    // with these settings rather than with its defaults.
    engine::SetActive(go, false);
    auto& ps = engine::AddComponentTo<ParticleSystem>(go);
    ps.randomSeed = 7;
    ps.main.startLifetime = lifetime;
    ps.main.loop = loop;
    ps.main.duration = duration;
    // With a rate of zero the system plays but emits nothing until a test sets a rate or bursts,
    // or calls Emit.
    ps.emission.rateOverTime = 0.0f;
    engine::SetActive(go, true);
    return ps;
  }
};

TEST_F(Particles, RateAndBurstsEmitTheirCounts) {
  GameObject& a = engine::CreateObject("rate");
  ParticleSystem& rate = Make(a, 10.0f);
  rate.emission.rateOverTime = 10.0f;
  // 60 frames make 1 s, which gives 10 particles at 10 a second, and the 10 s lifetime keeps them
  // all alive for the count.
  engine.RunFrames(60);
  EXPECT_EQ(rate.particleCount(), 10);

  GameObject& b = engine::CreateObject("bursts");
  ParticleSystem& bursts = Make(b, 10.0f, true, 0.5f);
  bursts.emission.bursts = {{0.0f, 30, 1, 0.01f, 1.0f}, {0.1f, 5, 3, 0.1f, 1.0f}};
  engine.Frame();
  EXPECT_EQ(bursts.particleCount(), 30);
  engine.RunFrames(28);  // 0.483 s: all 3 repeats of the second burst
  // The first burst gave 30, and the second adds 5 at 0.1, 0.2 and 0.3 s, so 30 + 3 * 5 = 45. The
  // next cycle's opening burst then makes 75.
  EXPECT_EQ(bursts.particleCount(), 45);
  engine.Frame();  // 0.5 s: the next cycle begins with its bursts
  EXPECT_EQ(bursts.particleCount(), 75);

  bursts.main.maxParticles = 80;
  // Without the cap, the second burst's three repeats alone would take 75 to 90 in this cycle.
  engine.RunFrames(30);
  EXPECT_EQ(bursts.particleCount(), 80) << "capped";
}

TEST_F(Particles, ParticlesLiveTheirLifetime) {
  GameObject& go = engine::CreateObject("burst");
  ParticleSystem& ps = Make(go, 0.5f, false, 0.1f);
  ps.emission.bursts = {{0.0f, 12, 1, 0.01f, 1.0f}};
  engine.Frame();
  EXPECT_EQ(ps.particleCount(), 12);
  // The burst comes out in the first frame, so after 30 frames in all its particles are 29/60 =
  // 0.483 s old and still alive.
  engine.RunFrames(29);
  EXPECT_EQ(ps.particleCount(), 12);
  // The 0.1 s cycle ended long ago, but a system that ran out by itself counts as playing while
  // particles remain.
  EXPECT_TRUE(ps.isPlaying());
  engine.Frame();  // 0.5 s old
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(Particles, StopActionsRunOnceTheLastParticleIsGone) {
  for (auto action : {ParticleSystemStopAction::None, ParticleSystemStopAction::Disable,
                      ParticleSystemStopAction::Destroy, ParticleSystemStopAction::Callback}) {
    GameObject& go = engine::CreateObject("fx");
    auto& listener = engine::AddComponentTo<StopListener>(go);
    ParticleSystem& ps = Make(go, 0.2f, true);
    ps.main.stopAction = action;
    int events = 0;
    ps.stopped.AddListener([&] { ++events; });
    ps.emission.rateOverTime = 100.0f;
    engine.RunFrames(30);
    ps.Stop();
    // An explicit Stop reports stopped at once, even with particles in flight. The stop action
    // still waits for the last of them.
    EXPECT_TRUE(ps.isStopped());
    EXPECT_TRUE(ps.IsAlive()) << "its particles still fly";
    engine.RunFrames(11);  // 0.183 s: the youngest has not finished its 0.2 s
    EXPECT_TRUE(engine::ActiveSelf(go));
    EXPECT_EQ(listener.calls, 0);
    // The Destroy action leaves `go` dangling, so survival is checked through this handle, and the
    // loop moves on before it touches the object again.
    Ref<GameObject> ref(&go);
    // 13 frames after Stop are 0.217 s, just past the 0.2 s lifetime of the youngest particle.
    engine.RunFrames(2);
    const int a = static_cast<int>(action);
    EXPECT_EQ(ref.IsAlive(), action != ParticleSystemStopAction::Destroy) << a;
    if (action == ParticleSystemStopAction::Destroy) continue;
    EXPECT_EQ(engine::ActiveSelf(go), action != ParticleSystemStopAction::Disable) << a;
    const int expected = action == ParticleSystemStopAction::Callback ? 1 : 0;
    EXPECT_EQ(listener.calls, expected) << a;
    EXPECT_EQ(events, expected) << a;
    engine.RunFrames(30);
    EXPECT_EQ(listener.calls, expected) << "once";
    Destroy(&go);
    // Destruction is deferred to the frame. Running it here removes the system while `events`,
    // which its listener captured by reference, is still in scope.
    engine.Frame();
  }
}

TEST_F(Particles, NonLoopingSystemStopsByItselfAndPlayStartsAgain) {
  GameObject& go = engine::CreateObject("once");
  auto& listener = engine::AddComponentTo<StopListener>(go);
  ParticleSystem& ps = Make(go, 0.1f, false, 0.25f);
  ps.main.stopAction = ParticleSystemStopAction::Callback;
  ps.emission.rateOverTime = 40.0f;
  engine.RunFrames(15);  // the cycle's 0.25 s
  EXPECT_EQ(ps.isEmitting(), false);
  EXPECT_TRUE(ps.isPlaying());
  // Particles born at the end of the cycle live another 0.1 s, or 6 frames, so 7 frames see the
  // last one gone.
  engine.RunFrames(7);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_EQ(listener.calls, 1);
  ps.Play();
  EXPECT_TRUE(ps.isEmitting());
  // 0.5 s covers a whole second run of 0.25 s emission plus 0.1 s lifetime, hence a second
  // callback.
  engine.RunFrames(30);
  EXPECT_EQ(listener.calls, 2);
}

TEST_F(Particles, ChildrenFollowPlayStopAndClearUnlessTold) {
  GameObject& root = engine::CreateObject("root");
  GameObject& child = engine::CreateObject("child", &engine::TransformOf(root));
  ParticleSystem& parent = Make(root, 5.0f);
  ParticleSystem& kid = Make(child, 5.0f);
  parent.emission.rateOverTime = kid.emission.rateOverTime = 60.0f;
  engine.RunFrames(10);
  // Passing false keeps the call to this system, so the child goes on playing and emitting.
  parent.Stop(false);
  EXPECT_TRUE(parent.isStopped());
  EXPECT_TRUE(kid.isPlaying());
  parent.Clear(false);
  EXPECT_EQ(parent.particleCount(), 0);
  EXPECT_GT(kid.particleCount(), 0);
  // The parent is already stopped and empty here, yet the call must still reach the child.
  parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(kid.isStopped());
  EXPECT_EQ(kid.particleCount(), 0);
  EXPECT_FALSE(parent.IsAlive());
  parent.Play(false);
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_TRUE(kid.isStopped());
  parent.Play();
  EXPECT_TRUE(kid.isPlaying());
}

TEST_F(Particles, PlayOnAwakeAndSimulationSpaces) {
  GameObject& idle = engine::CreateObject("idle");
  engine::SetActive(idle, false);
  auto& quiet = engine::AddComponentTo<ParticleSystem>(idle);
  quiet.main.playOnAwake = false;
  engine::SetActive(idle, true);
  EXPECT_TRUE(quiet.isStopped());

  GameObject& local = engine::CreateObject("local");
  GameObject& world = engine::CreateObject("world");
  for (GameObject* go : {&local, &world}) {
    ParticleSystem& ps = Make(*go, 5.0f);
    ps.main.startSpeed = 0.0f;
    // With no shape and no start speed the particle stays where it was emitted, so any change in
    // its world x comes from moving the object.
    ps.shape.enabled = false;
    ps.main.simulationSpace =
        go == &world ? ParticleSystemSimulationSpace::World : ParticleSystemSimulationSpace::Local;
    ps.Emit(1);
    engine::TransformOf(*go).SetPosition({10, 0, 0});
  }
  engine.Frame();
  auto worldX = [](const ParticleSystem& ps) {
    // Particle positions are stored in simulation space. A stored x of 0 becomes 10 for the local
    // system after its object moves, and stays 0 for the world one.
    return ps.SimulationToWorld().MultiplyPoint3x4({ps.particles()[0].x, ps.particles()[0].y, 0}).x;
  };
  EXPECT_FLOAT_EQ(worldX(*engine::FindComponent<ParticleSystem>(local)), 10.0f)
      << "local particles ride along";
  EXPECT_FLOAT_EQ(worldX(*engine::FindComponent<ParticleSystem>(world)), 0.0f) << "world particles stay put";
}

TEST_F(Particles, GravitySizeAndColourOverLifetime) {
  GameObject& go = engine::CreateObject("fall");
  ParticleSystem& ps = Make(go, 1.0f);
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 2.0f;
  ps.main.gravityModifier = 1.0f;
  // Equal ends leave no random range, so the start colour is exact.
  ps.main.startColorMin = ps.main.startColorMax = Color(1, 0.5f, 0, 1);
  ps.sizeOverLifetime.enabled = true;  // 1 to 0
  ps.colorOverLifetime.enabled = true;
  GradientColorKey colours[] = {{Color::white, 0.0f}, {Color::white, 1.0f}};
  GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
  ps.colorOverLifetime.color.SetKeys(colours, alphas);
  ps.shape.enabled = false;
  ps.Emit(1);
  // Half of the 1 s lifetime: size 2 * 0.5 = 1 and alpha 1 * 0.5 = 0.5, while the white gradient
  // leaves green at its starting 0.5.
  engine.RunFrames(30);
  const Particle& p = ps.particles().at(0);
  EXPECT_LT(p.y, -1.0f);  // about half of 9.81 * 0.5^2
  EXPECT_NEAR(p.size, 1.0f, 0.05f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(p.color.g, 0.5f);
}

TEST_F(Particles, RendererDrawsOneQuadPerParticleInOneBatch) {
  GameObject& go = engine::CreateObject("sparks");
  ParticleSystem& ps = Make(go, 5.0f);
  auto& renderer = engine::AddComponentTo<ParticleSystemRenderer>(go);
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 1.0f;
  ps.shape.enabled = false;
  engine::TransformOf(go).SetPosition({3, 4, 0});
  ps.Emit(25);
  DrawList list;
  renderer.Submit(list, RenderContext{});
  ASSERT_EQ(list.commands().size(), 1u);
  // Each quad has 4 vertices and 6 indices, so 25 particles give 100 and 150.
  EXPECT_EQ(list.vertices().size(), 100u);
  EXPECT_EQ(list.commands()[0].indexCount, 150u);
  EXPECT_EQ(list.commands()[0].blend, BlendMode::Additive);
  const Bounds b = renderer.bounds();
  // The quads are 1 wide and centred on (3, 4), so they reach 3.5 and 4.5: the first point lies
  // inside and x = 5 outside.
  EXPECT_TRUE(b.Contains({3.4f, 4.4f, 0}));
  EXPECT_FALSE(b.Contains({5, 4, 0}));
}

}  // namespace

namespace {

TEST(ParticleLimits, HugeOrBrokenSettingsStayBounded) {
  Engine engine;
  GameObject& go = engine::CreateObject("wild");
  auto& ps = engine::AddComponentTo<ParticleSystem>(go);
  ps.main.maxParticles = 500;
  ps.Emit(2000000000);  // returns at once, capped
  EXPECT_EQ(ps.particleCount(), 500);
  // Emptied first, so the final count of 0 shows that nothing was emitted under the broken
  // settings.
  ps.Clear();
  ps.main.maxParticles = -5;
  ps.emission.rateOverTime = std::numeric_limits<float>::quiet_NaN();
  ps.main.simulationSpeed = std::numeric_limits<float>::infinity();
  engine.RunFrames(3);
  EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
