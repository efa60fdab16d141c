#pragma once
// A decoded sound: interleaved float samples in [-1, 1], ready for our own mixer.
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int channels = 0;
  int frequency = 0;           // sample rate in Hz
  std::vector<float> samples;  // interleaved, samples.size() / channels frames

  int frames() const {
    return channels > 0 ? static_cast<int>(samples.size() / static_cast<std::size_t>(channels)) : 0;
  }
  // Length in seconds.
  float length() const {
    return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0.0f;
  }
};

}  // namespace engine
