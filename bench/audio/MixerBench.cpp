// The mixer thread's cost: one device block (1024 stereo frames at 48 kHz, about 21 ms of
// sound) with N voices playing, at the clip's own rate and resampled.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioRenderer.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(int rate) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->channels = 1;
  clip->frequency = rate;
  clip->samples.resize(static_cast<std::size_t>(rate));
  for (std::size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
  return clip;
}

void BM_RenderBlock(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  const float pitch = state.range(1) ? 1.37f : 1.0f;
  auto clip = Tone(44100);
  engine::AudioRenderer renderer(48000);
  for (int v = 0; v < voices; ++v) {
    engine::AudioCommand c;
    c.kind = engine::AudioCommand::Kind::Play;
    c.voice = static_cast<std::uint16_t>(v);
    c.generation = 1;
    c.clip = clip.get();
    c.pitch = pitch;
    c.loop = true;
    renderer.Push(c);
  }
  std::vector<float> out(1024 * 2);
  for (auto _ : state) {
    renderer.Render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024 * voices);
}
BENCHMARK(BM_RenderBlock)->Args({20, 0})->Args({20, 1})->Args({64, 1})->Args({128, 1});

}  // namespace
