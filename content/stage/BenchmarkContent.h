#pragma once
// The benchmark stage Addresses::kBenchmarkScene with its HUD, its area attack
// and module box templates, and the benchmark's result and pause popups.
namespace content {
void RegisterBenchmarkContent();
}  // namespace content
