#pragma once
// The game side of our audio output: hands out voices, sends the sources' requests to
// the mixer (AudioRenderer), feeds it the group gains of the bound AudioMixer, and runs
// one of three backends:
//   Device  - SDL's audio output, mixed on SDL's audio thread (windowed runs);
//   Null    - mixed on the game thread at the end of each frame, by the frame's real
//             delta, and thrown away (headless runs; also the fall-back without a sound card);
//   Capture - like Null, but the mixed samples are kept, so tests measure what was played.
// One AudioEngine per Engine, made after it and destroyed before it:
//   engine::AudioEngine audio(engine, engine::AudioBackendKind::Capture);
// AudioSource components find it through AudioEngine::TryCurrent().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioRenderer.h"
#include "engine/core/AudioClip.h"
#include "engine/core/AudioMixer.h"

namespace engine {

class Engine;
class DeviceOutput;

enum class AudioBackendKind { Device, Null, Capture };

class AudioEngine {
 public:
  static constexpr int kDefaultSampleRate = 48000;

  // A Device backend that can't open logs once and runs as Null.
  explicit AudioEngine(Engine& engine, AudioBackendKind backend = AudioBackendKind::Null,
                       int sampleRate = kDefaultSampleRate);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // The most recently made engine still alive; nullptr when there is none.
  static AudioEngine* TryCurrent();

  AudioBackendKind backend() const { return backend_; }
  int sampleRate() const { return renderer_->outputRate(); }
  // Reopens the output at another sample rate (voices and clips stay); false when the
  // device could not be reopened at it (the output then mixes silently at that rate).
  bool Reset(int sampleRate);
  // The output's configuration changed (a headset plugged in: deviceWasChanged).
  int AddConfigurationChangedListener(std::function<void(bool deviceWasChanged)> listener);
  void RemoveConfigurationChangedListener(int id);
  void NotifyConfigurationChanged(bool deviceWasChanged);
  // Changes each time an engine is made, so a source can tell its voice belongs to this one.
  std::uint64_t serial() const { return serial_; }

  // The mixer whose groups route voices and whose exposed parameters named like a group
  // set that group's volume in dB (a group's gain also scales its children).
  void BindMixer(std::shared_ptr<AudioMixer> mixer);
  const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
  // Index of a group for voices: 0 (unrouted) for "" or an unknown name.
  int GroupIndex(const std::string& groupName) const;

  // Voices. -1 when all are taken (logged once).
  int AcquireVoice();
  void ReleaseVoice(int voice);
  void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop,
            int group);
  // Also stops the one-shots started from the voice.
  void Stop(int voice);
  void Pause(int voice);
  void Resume(int voice);
  void SetVolume(int voice, float volume);
  void SetPitch(int voice, float pitch);
  void SetLoop(int voice, bool loop);
  void SetGroup(int voice, int group);
  // Playing and not paused, and the clip has not run to its end.
  bool IsPlaying(int voice) const;
  bool IsPaused(int voice) const;
  // A one-shot on a voice of its own that frees itself at its end. False when no voice is free.
  bool PlayOneShot(int ownerVoice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                   int group);
  int ActiveOneShotCount() const;

  // Capture backend: the stereo samples mixed so far (interleaved).
  const std::vector<float>& captured() const { return captured_; }
  void ClearCapture() { captured_.clear(); }
  bool WriteCapture(const std::filesystem::path& path) const;

  // Frame-driven backends: mixes this many seconds now (the frame hook calls it with the
  // frame's real delta). Also sends the group gains and pending requests and frees ended one-shots.
  void Advance(double seconds);

 private:
  struct VoiceRecord {
    bool inUse = false;
    bool playing = false;
    bool paused = false;
    int owner = -1;  // one-shots: the voice they were started from
    std::uint32_t generation = 0;
  };

  void Send(const AudioCommand& c);
  void Flush();
  void UpdateGroupGains();
  void ReapOneShots();
  void Keep(const std::shared_ptr<const AudioClip>& clip);
  bool Valid(int voice) const { return voice >= 0 && voice < AudioRenderer::kMaxVoices; }

  Engine& engine_;
  AudioBackendKind backend_;
  std::uint64_t serial_;
  std::unique_ptr<AudioRenderer> renderer_;
  std::unique_ptr<DeviceOutput> device_;
  std::shared_ptr<AudioMixer> mixer_;
  std::vector<std::string> groupNames_;  // index i+1 is groupNames_[i]
  std::vector<VoiceRecord> voices_;
  std::vector<AudioCommand> pending_;  // waiting for room in the ring
  // Every clip the mixer may still read lives here until the engine goes.
  std::vector<std::shared_ptr<const AudioClip>> keptClips_;
  std::unordered_set<const AudioClip*> keptSet_;
  std::vector<float> scratch_;
  std::vector<float> captured_;
  double dueFrames_ = 0;
  std::uint32_t nextGeneration_ = 1;
  int frameHook_ = 0;
  bool warnedFull_ = false;
  bool wantsDevice_ = false;
  std::vector<std::pair<int, std::function<void(bool)>>> configListeners_;
  int nextConfigListener_ = 1;
  AudioEngine* previous_ = nullptr;
};

}  // namespace engine
