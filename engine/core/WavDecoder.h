#pragma once
// Turns WAV file bytes into an AudioClip of float samples through SDL's own WAV reader
// and converter. No audio device is needed. (OGG is not decoded: SDL2_mixer only
// decodes through an opened device.)
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/AudioClip.h"

namespace engine {

class WavDecoder {
 public:
  // Nothing when the bytes are not a WAV file SDL can read; no log line.
  static std::optional<AudioClip> Decode(const void* data, std::size_t size, const std::string& name);
};

}  // namespace engine
