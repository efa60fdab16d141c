#pragma once
// What the game thread asks of the mixer: one plain value per request, copied through
// the command ring. Clips are passed by pointer; the AudioEngine keeps them alive.
#include <cstdint>

#include "engine/core/AudioClip.h"

namespace engine {

struct AudioCommand {
  enum class Kind : std::uint8_t { Play, Stop, Pause, Resume, SetVolume, SetPitch, SetLoop, SetGroup };
  Kind kind = Kind::Stop;
  bool loop = false;
  std::uint16_t voice = 0;
  std::uint32_t generation = 0;  // Play: the hand-out the voice reports back when it ends
  int group = 0;
  float volume = 1.0f;
  float pitch = 1.0f;
  const AudioClip* clip = nullptr;
};

}  // namespace engine
