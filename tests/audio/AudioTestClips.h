#pragma once
// Small synthetic clips and level measurements shared by the audio tests.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/AudioClip.h"

namespace audiotest {

// A mono sine of the given amplitude, a whole number of cycles long.
inline std::shared_ptr<const engine::AudioClip> Sine(const std::string& name, float seconds,
                                                     float hz = 480.0f, float amplitude = 1.0f,
                                                     int rate = 48000) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->channels = 1;
  clip->frequency = rate;
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  clip->samples.resize(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    clip->samples[static_cast<std::size_t>(i)] =
        amplitude *
        std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / static_cast<float>(rate));
  return clip;
}

// A constant (DC) mono clip: easy to read levels off a capture.
inline std::shared_ptr<const engine::AudioClip> Constant(const std::string& name, float seconds, float level,
                                                         int rate = 48000) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->channels = 1;
  clip->frequency = rate;
  clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(rate)), level);
  return clip;
}

// Peak of the left channel over stereo frames [from, to).
inline float Peak(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
  float peak = 0;
  to = std::min(to, stereo.size() / 2);
  for (std::size_t f = from; f < to; ++f) peak = std::max(peak, std::fabs(stereo[f * 2]));
  return peak;
}

inline float Rms(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
  double sum = 0;
  to = std::min(to, stereo.size() / 2);
  if (to <= from) return 0;
  for (std::size_t f = from; f < to; ++f) sum += static_cast<double>(stereo[f * 2]) * stereo[f * 2];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

}  // namespace audiotest
