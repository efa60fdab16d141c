/*
 * Plays effects on pooled voices and refuses a key while it has an entry in the cool-down map. The
 * string overloads go through PlayKey, which loads the clip and passes it to the clip overloads,
 * so both the address and the clip's name end up in the map. A task started by the constructor
 * counts the entries down once per frame until Dispose cancels it.
 */
#include "game/Sound/SFXController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"

namespace Velkor {

SFXController::SFXController(engine::GameObject& parent, int poolSize, const std::string& mixerGroup,
                             int cooldownFrames)
    : _soundPool(parent, poolSize, mixerGroup),
      _parent(&parent),
      _cooldownFrames(std::max(1, cooldownFrames)) {
  _cts.emplace();
  CooldownLoop(_cts->Token()).Forget();
}

SFXController::~SFXController() { Dispose(); }

engine::Task<> SFXController::CooldownLoop(engine::CancellationToken token) {
  // Cancellation unwinds the wait inside Dispose, while this controller still exists.
  while (!token.IsCancellationRequested()) {
    // Waiting for the frame's end lets a sound block its own repeats for the rest of that frame
    // before the first decrement.
    co_await engine::Tasks::EndOfFrame(token);
    CountDown();
  }
}

void SFXController::CountDown() {
  _keys.clear();
  _expired.clear();
  // Keys are copied first and expired ones erased after the pass, so the map is not changed while
  // it is being iterated.
  for (const auto& [key, frames] : _soundCooldowns) _keys.push_back(key);
  for (const std::string& key : _keys) {
    auto it = _soundCooldowns.find(key);
    if (it == _soundCooldowns.end()) continue;
    // With a cool-down of 6, a clip played in frame F drops to 5 at the end of F and to 1 at the
    // end of F+4. It is erased at the end of F+5, so F+6 can play it again.
    if (it->second <= 1) {
      _expired.push_back(key);
    } else {
      --it->second;
    }
  }
  for (const std::string& key : _expired) _soundCooldowns.erase(key);
}

void SFXController::Dispose() {
  if (_cts) {
    if (!_cts->IsCancellationRequested()) _cts->Cancel();
    _cts.reset();
  }
  _soundCooldowns.clear();
}

void SFXController::Play(const Clip& audioClip, float volume, float pitch) {
  if (!audioClip) return;
  if (IsCoolingDown(audioClip->name)) return;
  engine::AudioSource* source = _soundPool.GetSource();
  if (source) {
    source->SetClip(audioClip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
  }
  // The cool-down starts even when the pool had no voice to give.
  _soundCooldowns[audioClip->name] = _cooldownFrames;
}

void SFXController::Play(const Clip& audioClip, float volume) {
  if (!audioClip) return;
  if (IsCoolingDown(audioClip->name)) {
    engine::Log::Info(fmt::format("SFX cooldown... : {}", audioClip->name));
    return;
  }
  Play(audioClip, volume, 1.0f);
}

void SFXController::PlayKey(const std::string& sfxKey, float volume, std::optional<float> pitch) {
  if (IsCoolingDown(sfxKey)) {
    engine::Log::Info(fmt::format("SFX cooldown... : {}", sfxKey));
    return;
  }
  // Loading comes after the cool-down check, so a blocked address costs no asset lookup.
  Clip clip = engine::Engine::Current().assets().LoadAudioClip(sfxKey);
  if (!clip) return;
  if (pitch) {
    Play(clip, volume, *pitch);
  } else {
    Play(clip, volume);
  }
  _soundCooldowns[sfxKey] = _cooldownFrames;
}

void SFXController::Play(const std::string& sfxKey, float volume) { PlayKey(sfxKey, volume, std::nullopt); }

void SFXController::Play(const std::string& sfxKey, float volume, float pitch) {
  PlayKey(sfxKey, volume, pitch);
}

}  // namespace Velkor
