// The parallel-for against a plain loop on a magnet-sized array of motion records.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/jobs/ParallelFor.h"

namespace {

void Motion(benchmark::State& state) {
  const bool serial = state.range(0) == 1;
  engine::Jobs::SetSerial(serial);
  std::vector<float> x(3000), v(3000, 1.0f);
  for (auto _ : state) {
    engine::Jobs::ParallelFor(static_cast<int>(x.size()), 64, [&](int i) {
      const auto k = static_cast<std::size_t>(i);
      x[k] += v[k] * 0.02f + std::sin(x[k]) * 0.001f;
    });
    benchmark::DoNotOptimize(x.data());
  }
  engine::Jobs::SetSerial(false);
}

}  // namespace

// Argument 0: worker threads; 1: the serial mode tests use.
BENCHMARK(Motion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
