#pragma once
// A sound voice on a scene object: one clip with loop, volume and pitch (pitch plays the
// clip faster or slower by resampling), play/stop/pause, overlapping one-shots and an
// output group of the bound mixer. It plays through AudioEngine::TryCurrent(); with no
// audio engine it stays silent and never reports playing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/AudioClip.h"
#include "engine/core/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioEngine;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Takes effect at the next Play.
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Held in 0..1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // The mixer group's name; "" plays unrouted.
  const std::string& outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(const std::string& groupName);
  void SetOutputAudioMixerGroup(const AudioMixer::Group* group) {
    SetOutputAudioMixerGroup(group ? group->name : std::string());
  }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  // Restarts the clip from its beginning.
  void Play();
  // Also cuts the one-shots started from this source.
  void Stop();
  void Pause();
  void UnPause();
  // The clip on a voice of its own at volume x volumeScale; earlier one-shots keep playing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
  // The main clip is playing (not paused, not at its end); one-shots do not count.
  bool isPlaying() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The voice in the current audio engine, acquired on first need; -1 without one.
  int Voice();
  int VoiceIfAny() const;
  void ReleaseVoice();

  std::shared_ptr<const AudioClip> clip_;
  std::string group_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  int voice_ = -1;
  std::uint64_t engineSerial_ = 0;
};

}  // namespace engine
