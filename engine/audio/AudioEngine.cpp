/*
 * Lets the game thread start and control sounds while a renderer mixes them, fed to an audio
 * device or, without one, driven from Advance. Requests become AudioCommand values pushed in
 * order, waiting in pending_ while the renderer's ring is full. Each VoiceRecord holds what the
 * game last asked of a voice; the renderer reports an ended sound by its generation, and comparing
 * the two tells whether it still plays. Advance refreshes gains, flushes, renders if needed and
 * frees finished one-shots.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/DeviceOutput.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
AudioEngine* g_current = nullptr;
std::uint64_t g_serial = 0;

float SafeVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// Pitch 0 holds the voice still; a NaN pitch plays at the clip's own rate.
float SafePitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 8.0f) : 1.0f; }
// -20 dB gives 0.1; -80 dB and below is full silence.
float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }
}  // namespace

AudioEngine::AudioEngine(Engine& engine, AudioBackendKind backend, int sampleRate)
    : engine_(engine),
      backend_(backend),
      serial_(++g_serial),
      renderer_(std::make_unique<AudioRenderer>(sampleRate)),
      voices_(AudioRenderer::kMaxVoices) {
  pending_.reserve(256);
  // Remembers the request, since backend_ turns to Null when opening fails; Reset uses it to try
  // the device again.
  wantsDevice_ = backend_ == AudioBackendKind::Device;
  if (backend_ == AudioBackendKind::Device) {
    std::string error;
    device_ = DeviceOutput::Open(*renderer_, sampleRate, error);
    if (!device_) {
      Log::Warning(fmt::format("No audio output ({}); sound is mixed silently", error));
      backend_ = AudioBackendKind::Null;
    }
  }
  // Unscaled time keeps mixing without a device in step with real seconds when game time is slowed
  // or stopped.
  frameHook_ = engine_.AddSlotHook(
      FrameSlot::FrameEnd, [this] { Advance(static_cast<double>(engine_.time().unscaledDeltaTime)); });
  // Engines nest: the newest is current and hands back to the one before it when destroyed.
  previous_ = g_current;
  g_current = this;
}

AudioEngine::~AudioEngine() {
  engine_.RemoveSlotHook(frameHook_);
  device_.reset();  // the audio thread has stopped reading voices and clips after this
  if (g_current == this) g_current = previous_;
}

AudioEngine* AudioEngine::TryCurrent() { return g_current; }

bool AudioEngine::Reset(int sampleRate) {
  if (sampleRate <= 0) return false;
  device_.reset();  // the audio thread stops reading before the rate changes
  renderer_->SetOutputRate(sampleRate);
  // The carried fraction was counted at the old rate.
  dueFrames_ = 0;
  if (!wantsDevice_) return true;
  std::string error;
  device_ = DeviceOutput::Open(*renderer_, sampleRate, error);
  backend_ = device_ ? AudioBackendKind::Device : AudioBackendKind::Null;
  if (!device_) Log::Warning(fmt::format("Audio output not reopened at {} Hz ({}); sound is mixed silently", sampleRate, error));
  return device_ != nullptr;
}

int AudioEngine::AddConfigurationChangedListener(std::function<void(bool)> listener) {
  configListeners_.emplace_back(nextConfigListener_, std::move(listener));
  return nextConfigListener_++;
}

void AudioEngine::RemoveConfigurationChangedListener(int id) {
  std::erase_if(configListeners_, [id](const auto& l) { return l.first == id; });
}

void AudioEngine::NotifyConfigurationChanged(bool deviceWasChanged) {
  // A copy, so a listener may add or remove listeners while being called.
  const auto listeners = configListeners_;
  for (const auto& [id, fn] : listeners)
    if (fn) fn(deviceWasChanged);
}

void AudioEngine::BindMixer(std::shared_ptr<AudioMixer> mixer) {
  mixer_ = std::move(mixer);
  groupNames_.clear();
  if (mixer_) {
    for (const AudioMixer::Group* g : mixer_->FindMatchingGroups("")) {
      // Index 0 is the unrouted group, so names start at 1 and one fewer than kMaxGroups fit.
      if (static_cast<int>(groupNames_.size()) + 1 >= AudioRenderer::kMaxGroups) {
        Log::Warning(
            fmt::format("Audio mixer '{}' has more groups than the mixer can route; '{}' and later "
                        "groups play unrouted",
                        mixer_->name(), g->name));
        break;
      }
      groupNames_.push_back(g->name);
    }
  }
  UpdateGroupGains();
}

int AudioEngine::GroupIndex(const std::string& groupName) const {
  if (groupName.empty()) return 0;
  for (std::size_t i = 0; i < groupNames_.size(); ++i)
    if (groupNames_[i] == groupName) return static_cast<int>(i) + 1;
  return 0;
}

void AudioEngine::UpdateGroupGains() {
  // Without an enabled listener every group, the unrouted one included, is silent.
  const float heard = AudioListener::Hearing() ? 1.0f : 0.0f;
  renderer_->SetGroupGain(0, heard);
  for (int i = 1; i < AudioRenderer::kMaxGroups; ++i) {
    float gain = heard;
    if (mixer_ && i - 1 < static_cast<int>(groupNames_.size())) {
      // A group's own parameter times each ancestor's; the depth bound stops a cycle.
      const AudioMixer::Group* g = mixer_->FindGroup(groupNames_[static_cast<std::size_t>(i - 1)]);
      for (int depth = 0; g && depth < AudioRenderer::kMaxGroups; ++depth) {
        // The parameter is looked up by the group's name; without one the factor is 1. A group at
        // -20 dB under a parent at -20 dB gets 0.1 * 0.1 = 0.01.
        if (auto db = mixer_->GetFloat(g->name)) gain *= DecibelsToGain(*db);
        g = g->parent.empty() ? nullptr : mixer_->FindGroup(g->parent);
      }
    }
    renderer_->SetGroupGain(i, gain);
  }
}

// Takes the lowest free slot, or returns -1 when all are taken. The slot stays the caller's until
// it is released.
int AudioEngine::AcquireVoice() {
  for (int i = 0; i < AudioRenderer::kMaxVoices; ++i) {
    VoiceRecord& r = voices_[static_cast<std::size_t>(i)];
    if (!r.inUse) {
      r = VoiceRecord{};
      r.inUse = true;
      return i;
    }
  }
  if (!warnedFull_) {
    Log::Warning(
        fmt::format("All {} audio voices are in use; a sound is dropped", AudioRenderer::kMaxVoices));
    warnedFull_ = true;
  }
  return -1;
}

void AudioEngine::ReleaseVoice(int voice) {
  if (!Valid(voice) || !voices_[static_cast<std::size_t>(voice)].inUse) return;
  // Done before the record is cleared, so the mixer is told to stop and one-shots owned by this
  // voice end with it.
  Stop(voice);
  voices_[static_cast<std::size_t>(voice)] = VoiceRecord{};
}

// Commands carry a bare pointer that the renderer may read later, so the clip is held here; the
// set keeps replays from adding it again.
void AudioEngine::Keep(const std::shared_ptr<const AudioClip>& clip) {
  if (clip && keptSet_.insert(clip.get()).second) keptClips_.push_back(clip);
}

// Once anything waits, new commands queue behind it: a Stop must not overtake its Play.
void AudioEngine::Send(const AudioCommand& c) {
  if (!pending_.empty() || !renderer_->Push(c)) pending_.push_back(c);
}

void AudioEngine::Flush() {
  std::size_t sent = 0;
  while (sent < pending_.size() && renderer_->Push(pending_[sent])) ++sent;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent));
}

void AudioEngine::Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                       bool loop, int group) {
  if (!Valid(voice) || !clip) return;
  Keep(clip);
  VoiceRecord& r = voices_[static_cast<std::size_t>(voice)];
  r.playing = true;
  r.paused = false;
  // A new number per Play keeps the end report of the previous sound on this voice from being
  // taken for the new one.
  r.generation = nextGeneration_++;
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  AudioCommand c;
  c.kind = AudioCommand::Kind::Play;
  c.voice = static_cast<std::uint16_t>(voice);
  c.generation = r.generation;
  c.clip = clip.get();
  c.volume = SafeVolume(volume);
  c.pitch = SafePitch(pitch);
  c.loop = loop;
  c.group = group;
  Send(c);
}

void AudioEngine::Stop(int voice) {
  if (!Valid(voice)) return;
  // One-shots this voice started stop with it, and their slots are free at once: the Stop sent
  // here goes ahead of a later user's Play in the same queue.
  for (int i = 0; i < AudioRenderer::kMaxVoices; ++i) {
    VoiceRecord& r = voices_[static_cast<std::size_t>(i)];
    if (r.inUse && r.owner == voice) {
      AudioCommand c;
      c.kind = AudioCommand::Kind::Stop;
      c.voice = static_cast<std::uint16_t>(i);
      Send(c);
      r = VoiceRecord{};
    }
  }
  VoiceRecord& r = voices_[static_cast<std::size_t>(voice)];
  // The voice itself stays in use, ready for another Play.
  r.playing = false;
  r.paused = false;
  AudioCommand c;
  c.kind = AudioCommand::Kind::Stop;
  c.voice = static_cast<std::uint16_t>(voice);
  Send(c);
}

void AudioEngine::Pause(int voice) {
  if (!IsPlaying(voice)) return;
  voices_[static_cast<std::size_t>(voice)].paused = true;
  AudioCommand c;
  c.kind = AudioCommand::Kind::Pause;
  c.voice = static_cast<std::uint16_t>(voice);
  Send(c);
}

void AudioEngine::Resume(int voice) {
  if (!IsPaused(voice)) return;
  voices_[static_cast<std::size_t>(voice)].paused = false;
  AudioCommand c;
  c.kind = AudioCommand::Kind::Resume;
  c.voice = static_cast<std::uint16_t>(voice);
  Send(c);
}

void AudioEngine::SetVolume(int voice, float volume) {
  // Sent whether or not the voice is playing; the record keeps no volume, and the next Play sends
  // its own.
  if (!Valid(voice)) return;
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetVolume;
  c.voice = static_cast<std::uint16_t>(voice);
  c.volume = SafeVolume(volume);
  Send(c);
}

void AudioEngine::SetPitch(int voice, float pitch) {
  if (!Valid(voice)) return;
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetPitch;
  c.voice = static_cast<std::uint16_t>(voice);
  c.pitch = SafePitch(pitch);
  Send(c);
}

void AudioEngine::SetLoop(int voice, bool loop) {
  if (!Valid(voice)) return;
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetLoop;
  c.voice = static_cast<std::uint16_t>(voice);
  c.loop = loop;
  Send(c);
}

void AudioEngine::SetGroup(int voice, int group) {
  if (!Valid(voice)) return;
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetGroup;
  c.voice = static_cast<std::uint16_t>(voice);
  c.group = group;
  Send(c);
}

bool AudioEngine::IsPlaying(int voice) const {
  if (!Valid(voice)) return false;
  const VoiceRecord& r = voices_[static_cast<std::size_t>(voice)];
  // The playing flag is not cleared when a sound runs out; the matching generation from the
  // renderer is what shows the end.
  return r.inUse && r.playing && !r.paused && renderer_->FinishedGeneration(voice) != r.generation;
}

bool AudioEngine::IsPaused(int voice) const {
  if (!Valid(voice)) return false;
  const VoiceRecord& r = voices_[static_cast<std::size_t>(voice)];
  return r.inUse && r.playing && r.paused && renderer_->FinishedGeneration(voice) != r.generation;
}

bool AudioEngine::PlayOneShot(int ownerVoice, const std::shared_ptr<const AudioClip>& clip, float volume,
                              float pitch, int group) {
  if (!Valid(ownerVoice) || !clip) return false;
  // A voice of its own lets shots overlap each other and the owner's clip.
  const int voice = AcquireVoice();
  if (voice < 0) return false;
  // Set after AcquireVoice, which resets the record; Stop and ReapOneShots find one-shots by their
  // owner.
  voices_[static_cast<std::size_t>(voice)].owner = ownerVoice;
  Play(voice, clip, volume, pitch, false, group);
  return true;
}

int AudioEngine::ActiveOneShotCount() const {
  int n = 0;
  for (const VoiceRecord& r : voices_)
    if (r.inUse && r.owner >= 0) ++n;
  return n;
}

void AudioEngine::ReapOneShots() {
  for (int i = 0; i < AudioRenderer::kMaxVoices; ++i) {
    VoiceRecord& r = voices_[static_cast<std::size_t>(i)];
    if (r.inUse && r.owner >= 0 && renderer_->FinishedGeneration(i) == r.generation) r = VoiceRecord{};
  }
}

void AudioEngine::Advance(double seconds) {
  UpdateGroupGains();
  // Done before rendering, so commands sent during the frame affect the samples mixed below.
  Flush();
  if (backend_ != AudioBackendKind::Device && seconds > 0 && std::isfinite(seconds)) {
    // At 48000 Hz a step of 0.0167 s is 801.6 frames: 801 are rendered and 0.6 is carried, so the
    // next such step has 802.2 and renders 802. Without the carry the sound would fall behind the
    // clock.
    dueFrames_ += seconds * renderer_->outputRate();
    const auto frames = static_cast<int>(std::floor(dueFrames_));
    dueFrames_ -= frames;
    if (frames > 0) {
      scratch_.resize(static_cast<std::size_t>(frames) * AudioRenderer::kChannels);
      // The Null backend renders too, so that voices advance and reach their end; its samples are
      // dropped.
      renderer_->Render(scratch_.data(), frames);
      if (backend_ == AudioBackendKind::Capture)
        captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
    }
  }
  // Runs after rendering, so a one-shot that ended in this step frees its voice now.
  ReapOneShots();
}

bool AudioEngine::WriteCapture(const std::filesystem::path& path) const {
  return WriteWav16(path, captured_, AudioRenderer::kChannels, renderer_->outputRate());
}

}  // namespace engine
