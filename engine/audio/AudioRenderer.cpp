/*
 * Mixes the playing voices into one stereo block per Render call. Commands are drained from the
 * ring first and change the voice table, then each playing voice is resampled and added to the
 * buffer, and the sum is clamped. Voice state belongs to the mixer thread alone; what crosses
 * threads is the ring, the atomic group gains going in and the atomic finished generations coming
 * out.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr std::size_t kCommandCapacity = 4096;

// The sample of channel ch at clip frame i; mono clips feed both channels.
float SampleAt(const AudioClip& clip, std::int64_t i, int ch) {
  // Channels past the second are never read, so a clip with more than two plays just its first
  // pair.
  const int c = clip.channels == 1 ? 0 : std::min(ch, clip.channels - 1);
  return clip.samples[static_cast<std::size_t>(i) * static_cast<std::size_t>(clip.channels) +
                      static_cast<std::size_t>(c)];
}
}  // namespace

AudioRenderer::AudioRenderer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 48000), commands_(kCommandCapacity) {
  for (auto& g : groupGains_) g.store(1.0f, std::memory_order_relaxed);
  for (auto& f : finished_) f.store(0, std::memory_order_relaxed);
}

void AudioRenderer::SetGroupGain(int group, float gain) {
  if (group < 0 || group >= kMaxGroups) return;
  // A NaN or infinite gain would spread into every sample of the group's voices, so it becomes
  // silence.
  if (!std::isfinite(gain) || gain < 0) gain = 0;
  groupGains_[static_cast<std::size_t>(group)].store(gain, std::memory_order_relaxed);
}

void AudioRenderer::Apply(const AudioCommand& c) {
  if (c.voice >= kMaxVoices) return;
  Voice& v = voices_[c.voice];
  switch (c.kind) {
    case AudioCommand::Kind::Play:
      v.clip = c.clip;
      v.position = 0;
      v.volume = c.volume;
      v.pitch = c.pitch;
      v.loop = c.loop;
      v.group = c.group;
      v.generation = c.generation;
      // A missing or empty clip never reaches Playing, so MixVoice can rely on a clip with at
      // least one frame. It is reported as finished at once, because no later block would do so.
      v.state = c.clip && c.clip->frames() > 0 ? State::Playing : State::Stopped;
      v.lastGain = -1;  // start at the target gain: a fresh sound has nothing to ramp from
      if (v.state == State::Stopped) finished_[c.voice].store(c.generation, std::memory_order_release);
      break;
    // A commanded stop does not touch finished_, which records just the plays that ended by
    // themselves.
    case AudioCommand::Kind::Stop: v.state = State::Stopped; break;
    case AudioCommand::Kind::Pause:
      if (v.state == State::Playing) v.state = State::Paused;
      break;
    case AudioCommand::Kind::Resume:
      if (v.state == State::Paused) v.state = State::Playing;
      break;
    case AudioCommand::Kind::SetVolume: v.volume = c.volume; break;
    case AudioCommand::Kind::SetPitch: v.pitch = c.pitch; break;
    case AudioCommand::Kind::SetLoop: v.loop = c.loop; break;
    case AudioCommand::Kind::SetGroup: v.group = c.group; break;
  }
}

void AudioRenderer::Render(float* out, int frames) {
  AudioCommand c;
  while (commands_.TryPop(c)) Apply(c);
  // MixVoice adds to what is in the buffer, so it has to start at zero.
  std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * kChannels);
  for (int i = 0; i < kMaxVoices; ++i) {
    Voice& v = voices_[static_cast<std::size_t>(i)];
    if (v.state == State::Playing) MixVoice(v, i, out, frames);
  }
  // Hard limit: several full-scale voices must not wrap around in the device's format.
  for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioRenderer::MixVoice(Voice& v, int index, float* out, int frames) {
  const AudioClip& clip = *v.clip;
  const std::int64_t length = clip.frames();
  // Clip frames to move per output frame: a 44100 Hz clip at pitch 1 into a 48000 Hz output moves
  // 0.91875, and at pitch 2 it moves 1.8375.
  const double step =
      static_cast<double>(v.pitch) * static_cast<double>(clip.frequency) / static_cast<double>(outputRate_);
  const int group = v.group >= 0 && v.group < kMaxGroups ? v.group : 0;
  const float target =
      v.volume * groupGains_[static_cast<std::size_t>(group)].load(std::memory_order_relaxed);
  const float start = v.lastGain < 0 ? target : v.lastGain;
  // Volume and group changes are spread over the block: from 1.0 to 0.5 in 4 frames the gains are
  // 0.875, 0.75, 0.625 and 0.5.
  const float gainStep = frames > 0 ? (target - start) / static_cast<float>(frames) : 0.0f;
  float gain = start;
  for (int f = 0; f < frames; ++f) {
    gain += gainStep;
    const auto i0 = static_cast<std::int64_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(i0));
    std::int64_t i1 = i0 + 1;
    // The last frame has no successor to blend with: a looping clip blends into its first frame so
    // the seam is smooth, any other fades towards zero.
    const bool wrapped = i1 >= length;
    if (wrapped) i1 = 0;
    for (int ch = 0; ch < kChannels; ++ch) {
      const float a = SampleAt(clip, i0, ch);
      const float b = wrapped && !v.loop ? 0.0f : SampleAt(clip, i1, ch);
      out[f * kChannels + ch] += (a + (b - a) * frac) * gain;
    }
    v.position += step;
    if (v.position >= static_cast<double>(length)) {
      if (v.loop) {
        // Keeps the overshoot so the loop stays in time, even when one step passes the whole clip:
        // with length 100, 100.5 becomes 0.5 and 250.5 becomes 50.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      } else {
        v.state = State::Stopped;
        finished_[static_cast<std::size_t>(index)].store(v.generation, std::memory_order_release);
        break;
      }
    }
  }
  v.lastGain = target;
}

}  // namespace engine
