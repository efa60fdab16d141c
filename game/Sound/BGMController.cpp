/*
 * Plays music on a main and a secondary voice, with fades spread over frames by coroutines. Calls
 * with a key load the clip and pass it to the overload that takes a clip; a failed load leaves the
 * current music alone. Main track changes wait for FadeOut before the clip is swapped, while the
 * secondary track is swapped without waiting.
 */
#include "game/Sound/BGMController.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/Sound/SoundVoice.h"

namespace Velkor {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
BGMController::Clip LoadClip(const std::string& key) {
  return engine::Engine::Current().assets().LoadAudioClip(key);
}
}  // namespace

BGMController::BGMController(engine::GameObject& parent, const std::string& mixerGroup)
    : _mainBGMSource(&FindOrCreateVoice(parent, "MainBGMSource", true, mixerGroup)),
      _subBGMSource(&FindOrCreateVoice(parent, "SubBGMSource", false, mixerGroup)) {}

engine::Task<> BGMController::FadeIn(engine::Ref<engine::AudioSource> audioSource, float duration) {
  if (!audioSource) co_return;
  const float start = 0.0f;
  audioSource->SetVolume(0.0f);
  float elapsed = 0.0f;
  // A duration of zero or less skips the loop, which avoids the division and sets full volume at
  // once.
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    audioSource->SetVolume(start + (1.0f - start) * Clamp01(elapsed / duration));
    co_await engine::Tasks::NextFrame();
    // The voice may be destroyed while the task waits, so the handle is tested again after every
    // frame.
    if (!audioSource) co_return;
  }
  audioSource->SetVolume(1.0f);
}

engine::Task<> BGMController::FadeOut(engine::Ref<engine::AudioSource> audioSource, float duration) {
  if (!audioSource) co_return;
  const float start = audioSource->volume();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    // Scales from the volume at the start of the fade, so there is no jump: from 0.8 over 2 s, the
    // volume after 0.5 s is 0.8 * 0.75 = 0.6.
    audioSource->SetVolume(start * (1.0f - Clamp01(elapsed / duration)));
    co_await engine::Tasks::NextFrame();
    if (!audioSource) co_return;
  }
  audioSource->SetVolume(0.0f);
  audioSource->Stop();
}

engine::Task<> BGMController::PlayMainBGM(Clip audioClip, float fadeDuration) {
  // The local handle lives in the coroutine, so the steps after a wait do not read the
  // controller's members.
  engine::Ref<engine::AudioSource> source = _mainBGMSource;
  if (!audioClip || !source) co_return;
  if (source->isPlaying()) {
    // Compares clip pointers, so the same clip object is recognised, not equal audio content.
    if (source->clip() == audioClip) co_return;
    // The fade time applies to each half: with 1 s, a change takes about 2 s. A silent voice skips
    // this half.
    co_await FadeOut(source, fadeDuration);
    if (!source) co_return;
  }
  source->SetClip(std::move(audioClip));
  source->Play();
  co_await FadeIn(source, fadeDuration);
}

engine::Task<> BGMController::PlayMainBGM(std::string bgmKey, float fadeDuration) {
  Clip clip = LoadClip(bgmKey);
  if (!clip) co_return;
  co_await PlayMainBGM(std::move(clip), fadeDuration);
}

engine::Task<> BGMController::StopMainBGM(float fadeDuration) {
  engine::Ref<engine::AudioSource> source = _mainBGMSource;
  if (!source || !source->isPlaying()) co_return;
  co_await FadeOut(source, fadeDuration);
}

engine::Task<> BGMController::PlaySubBGM(Clip audioClip, bool loop, float volume) {
  // A bare pointer is enough because this body never waits, so it runs through without a frame
  // passing.
  engine::AudioSource* source = _subBGMSource.Get();
  if (!audioClip || !source) co_return;
  if (source->isPlaying() && source->clip() == audioClip) {
    source->SetLoop(loop);
    source->SetVolume(volume);
    co_return;
  }
  source->SetClip(std::move(audioClip));
  source->SetLoop(loop);
  source->SetVolume(volume);
  source->Play();
}

engine::Task<> BGMController::PlaySubBGM(std::string bgmKey, bool loop, float volume) {
  Clip clip = LoadClip(bgmKey);
  if (!clip) co_return;
  co_await PlaySubBGM(std::move(clip), loop, volume);
}

engine::Task<> BGMController::StopSubBGM(float fadeDuration) {
  engine::Ref<engine::AudioSource> source = _subBGMSource;
  if (!source || !source->isPlaying()) co_return;
  co_await FadeOut(source, fadeDuration);
}

}  // namespace Velkor
