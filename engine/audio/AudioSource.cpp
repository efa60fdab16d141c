/*
 * Turns a scene object's sound settings into calls on the current AudioEngine. The settings live
 * here and are passed whole at Play, while setters also forward a change to a voice already held.
 * A voice is taken at the first Play or PlayOneShot and kept until the source is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"

namespace engine {

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::Awake() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDestroy() { ReleaseVoice(); }

int AudioSource::VoiceIfAny() const {
  AudioEngine* audio = AudioEngine::TryCurrent();
  // Voice numbers mean something just within the engine that gave them out, so one from an earlier
  // engine counts as no voice.
  return audio && audio->serial() == engineSerial_ ? voice_ : -1;
}

int AudioSource::Voice() {
  AudioEngine* audio = AudioEngine::TryCurrent();
  if (!audio) return -1;
  // After a failed acquire voice_ stays -1, so the next Play tries again.
  if (audio->serial() != engineSerial_ || voice_ < 0) {
    voice_ = audio->AcquireVoice();
    engineSerial_ = audio->serial();
  }
  return voice_;
}

void AudioSource::ReleaseVoice() {
  const int v = VoiceIfAny();
  if (v >= 0) AudioEngine::TryCurrent()->ReleaseVoice(v);
  // Clearing the number makes the destructor's release after OnDestroy a no-op.
  voice_ = -1;
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (int v = VoiceIfAny(); v >= 0) AudioEngine::TryCurrent()->SetLoop(v, loop);
}

void AudioSource::SetVolume(float volume) {
  // clamp would let NaN through, hence the finite test first; a non-finite volume mutes.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (int v = VoiceIfAny(); v >= 0) AudioEngine::TryCurrent()->SetVolume(v, volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? pitch : 1.0f;
  if (int v = VoiceIfAny(); v >= 0) AudioEngine::TryCurrent()->SetPitch(v, pitch_);
}

void AudioSource::SetOutputAudioMixerGroup(const std::string& groupName) {
  group_ = groupName;
  if (int v = VoiceIfAny(); v >= 0) {
    AudioEngine* audio = AudioEngine::TryCurrent();
    // The name is looked up here and again at each Play, since the voice itself holds just an
    // index.
    audio->SetGroup(v, audio->GroupIndex(group_));
  }
}

void AudioSource::Play() {
  if (!clip_) return;
  const int v = Voice();
  if (v < 0) return;
  AudioEngine* audio = AudioEngine::TryCurrent();
  audio->Play(v, clip_, volume_, pitch_, loop_, audio->GroupIndex(group_));
}

void AudioSource::Stop() {
  if (int v = VoiceIfAny(); v >= 0) AudioEngine::TryCurrent()->Stop(v);
}

void AudioSource::Pause() {
  if (int v = VoiceIfAny(); v >= 0) AudioEngine::TryCurrent()->Pause(v);
}

void AudioSource::UnPause() {
  if (int v = VoiceIfAny(); v >= 0) AudioEngine::TryCurrent()->Resume(v);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  const int v = Voice();
  if (v < 0) return;
  AudioEngine* audio = AudioEngine::TryCurrent();
  // The scale has no upper limit: volume 0.5 with scale 3 plays at 1.5.
  const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  audio->PlayOneShot(v, clip, volume_ * scale, pitch_, audio->GroupIndex(group_));
}

bool AudioSource::isPlaying() const {
  const int v = VoiceIfAny();
  return v >= 0 && AudioEngine::TryCurrent()->IsPlaying(v);
}

}  // namespace engine
