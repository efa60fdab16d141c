#pragma once
// The mixer side of the audio engine: a fixed set of voices, group gains and the command
// ring. Render() is the only function the mixer thread calls; it takes no lock, never
// waits for the game thread and never allocates. Everything else runs on the game thread.
#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class AudioRenderer {
 public:
  static constexpr int kMaxVoices = 128;
  static constexpr int kMaxGroups = 16;  // group 0 is "no group" (gain 1)
  static constexpr int kChannels = 2;    // the output is interleaved stereo

  explicit AudioRenderer(int outputRate);

  int outputRate() const { return outputRate_; }
  // Only before the mixer thread starts.
  void SetOutputRate(int rate) { outputRate_ = rate > 0 ? rate : outputRate_; }

  // Game thread. False when the ring is full.
  bool Push(const AudioCommand& command) { return commands_.TryPush(command); }
  void SetGroupGain(int group, float gain);

  // Mixer thread: applies the pending commands, then writes frames of stereo samples.
  void Render(float* out, int frames);

  // The generation of the last hand-out of the voice that ran to its end (0: none yet).
  std::uint32_t FinishedGeneration(int voice) const {
    return finished_[static_cast<std::size_t>(voice)].load(std::memory_order_acquire);
  }

 private:
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  struct Voice {
    const AudioClip* clip = nullptr;
    double position = 0;  // in clip frames
    float volume = 1;
    float pitch = 1;
    float lastGain = 0;  // the gain at the end of the previous block, for click-free ramps
    int group = 0;
    std::uint32_t generation = 0;
    bool loop = false;
    State state = State::Stopped;
  };

  void Apply(const AudioCommand& c);
  void MixVoice(Voice& v, int index, float* out, int frames);

  int outputRate_;
  SpscQueue<AudioCommand> commands_;
  std::array<Voice, kMaxVoices> voices_{};
  std::array<std::atomic<std::uint32_t>, kMaxVoices> finished_{};
  std::array<std::atomic<float>, kMaxGroups> groupGains_{};
};

}  // namespace engine
