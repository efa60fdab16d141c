// Per-frame costs of the link components: an elbow connector rebuilding its points and a
// tether re-laying its vertices at the gradient keys, each on a live engine frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/render/LineRenderer.h"
#include "game/Visual/FlowingLine.h"
#include "game/Visual/RobustConnector.h"

namespace {

void BM_ElbowPath(benchmark::State& state) {
  float x = 4.0f;
  for (auto _ : state) {
    auto path = RobustConnector::ElbowPath({0, 0, 0}, {x, 2, 0}, 0.5f, 10);
    benchmark::DoNotOptimize(path.data());
    x = x > 8.0f ? 4.0f : x + 0.001f;
  }
}
BENCHMARK(BM_ElbowPath);

// 64 connectors and 64 tethers updated per frame (the frame's other work included).
void BM_FrameWithLinks(benchmark::State& state) {
  engine::Engine engine;
  auto& a = engine::TransformOf(engine::CreateObject("A"));
  auto& b = engine::TransformOf(engine::CreateObject("B"));
  b.SetPosition({5, 3, 0});
  for (int i = 0; i < 64; ++i) {
    auto& c = engine::CreateObject("Connector");
    engine::AddComponentTo<engine::LineRenderer>(c);
    auto& connector = engine::AddComponentTo<RobustConnector>(c);
    connector.startPoint = &a;
    connector.endPoint = &b;
    auto& t = engine::CreateObject("Tether");
    engine::AddComponentTo<engine::LineRenderer>(t);
    auto& flow = engine::AddComponentTo<rezal::FlowingLine>(t);
    flow.startPoint = &a;
    flow.endPoint = &b;
  }
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameWithLinks)->Unit(benchmark::kMicrosecond);

}  // namespace
