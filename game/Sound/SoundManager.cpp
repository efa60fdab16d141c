/*
 * Owns the mixer and the two controllers, and forwards play and stop calls to them once Initialize
 * has set the flag that guards those calls. Initialize finds or makes the host object, loads the
 * mixer, checks its groups and then builds the controllers on that host. Volumes travel as
 * normalized values outside and decibels inside the mixer. Cleanup clears the flag but leaves the
 * controllers allocated, and a later Initialize replaces them.
 */
#include "game/Sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/Sound/BGMController.h"
#include "game/Sound/SFXController.h"
#include "game/Sound/SoundManagerCleanup.h"

namespace Velkor {

// Constructor and destructor are defined here because the header only forward-declares the
// controllers, and unique_ptr needs the complete types to delete them.
SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

engine::GameObject* SoundManager::hostObject() const { return _host.Get(); }

engine::GameObject& SoundManager::Host() {
  // A second initialisation (after a failure or cleanup) keeps the one host object.
  if (engine::GameObject* host = _host.Get()) return *host;
  engine::GameObject& host = engine::CreateObject(kHostName);
  // Scene loads would otherwise destroy the host together with its voices.
  engine::Engine::Current().world().DontDestroyOnLoad(host);
  _host = &host;
  return host;
}

void SoundManager::Initialize(int sfxPoolSize) {
  if (_isInitialized) return;
  engine::GameObject& host = Host();
  // The host may survive from an earlier attempt, so the component is looked up before one is
  // added; a second one would run Cleanup twice.
  auto* cleanup = engine::FindComponent<SoundManagerCleanup>(host);
  if (!cleanup) cleanup = &engine::AddComponentTo<SoundManagerCleanup>(host);
  cleanup->SetManager(this);

  _audioMixer = engine::Engine::Current().assets().LoadAudioMixer(kMixerAddress);
  // Both failure exits leave _isInitialized false, so Initialize can be called again later.
  if (!_audioMixer) {
    engine::Log::Error(std::string("AudioMixer not found at ") + kMixerAddress);
    return;
  }
  auto bgmGroups = _audioMixer->FindMatchingGroups(kBGMGroup);
  auto sfxGroups = _audioMixer->FindMatchingGroups(kSFXGroup);
  if (bgmGroups.empty() || sfxGroups.empty()) {
    engine::Log::Error("BGM or SFX AudioMixerGroup not found. Please check the mixer asset.");
    return;
  }
  if (engine::AudioEngine* audio = engine::AudioEngine::TryCurrent()) audio->BindMixer(_audioMixer);
  // The assignment below destroys the old controller only after the new one is built. Disposing it
  // first stops its countdown before that.
  if (_sfxController) _sfxController->Dispose();
  _bgmController = std::make_unique<BGMController>(host, bgmGroups.front()->name);
  _sfxController =
      std::make_unique<SFXController>(host, sfxPoolSize, sfxGroups.front()->name, kCooldownFrames);
  // Set last, because the play and stop methods use the controllers without a null check once this
  // is true.
  _isInitialized = true;
}

void SoundManager::PlayBGM(Clip bgmClip, float fadeDuration) {
  if (!_isInitialized) return;
  // The fade runs as a detached task, so this call returns without waiting for the music to
  // change.
  _bgmController->PlayMainBGM(std::move(bgmClip), fadeDuration).Forget();
}

void SoundManager::PlayBGM(const std::string& bgmKey, float fadeDuration) {
  if (!_isInitialized) return;
  _bgmController->PlayMainBGM(bgmKey, fadeDuration).Forget();
}

void SoundManager::PlaySubBGM(Clip bgmClip, bool loop, float volume) {
  if (!_isInitialized) return;
  _bgmController->PlaySubBGM(std::move(bgmClip), loop, volume).Forget();
}

void SoundManager::PlaySubBGM(const std::string& bgmKey, bool loop, float volume) {
  if (!_isInitialized) return;
  _bgmController->PlaySubBGM(bgmKey, loop, volume).Forget();
}

void SoundManager::StopBGM(float fadeDuration) {
  if (!_isInitialized) return;
  _bgmController->StopMainBGM(fadeDuration).Forget();
}

void SoundManager::StopSubBGM(float fadeDuration) {
  if (!_isInitialized) return;
  _bgmController->StopSubBGM(fadeDuration).Forget();
}

void SoundManager::PlaySFX(const Clip& sfxClip, float volume, float pitch) {
  if (!_isInitialized) return;
  _sfxController->Play(sfxClip, volume, pitch);
}

// A volume of 0.5 gives 20 * log10(0.5), about -6 dB, and 1 gives 0 dB. At 0.001 or below the
// result is fixed at -80 dB, which also keeps zero and negative input away from the logarithm.
float SoundManager::NormalizedToDB(float normalizedVolume) {
  return normalizedVolume <= kSilenceThreshold ? kSilenceDb : 20.0f * std::log10(normalizedVolume);
}

// Inverse of NormalizedToDB above the silence threshold: -20 dB gives 10^-1 = 0.1. At -80 dB or
// below it returns exactly 0, so a muted volume reads back as 0 and not 0.0001.
float SoundManager::DBToNormalized(float db) { return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

bool SoundManager::SetVolume(const char* parameter, float volume, bool music) {
  if (!_isInitialized || !_audioMixer) return false;
  // A damaged preference may hold more than full volume; the mixer never boosts.
  volume = std::min(volume, 1.0f);
  const float db = NormalizedToDB(volume);
  // The option is written only after the mixer accepts the value, so a failed call leaves the
  // stored volume as it was.
  if (!_audioMixer->SetFloat(parameter, db)) {
    engine::Log::Warning(music ? "BGM 볼륨 설정 실패. 'BGMVolume' Exposed Parameter를 확인해주세요."
                               : "SFX 볼륨 설정 실패. 'SFXVolume' Exposed Parameter를 확인해주세요.");
    return false;
  }
  if (music) {
    GameOption::set_BGMVolume(volume);
  } else {
    GameOption::set_SFXVolume(volume);
  }
  engine::Log::Info(engine::Format(
      music ? "BGM 볼륨 설정: {0:F2} ({1:F1}dB)" : "SFX 볼륨 설정: {0:F2} ({1:F1}dB)", volume, db));
  return true;
}

bool SoundManager::SetBGMVolume(float volume) { return SetVolume(kBGMParameter, volume, true); }
bool SoundManager::SetSFXVolume(float volume) { return SetVolume(kSFXParameter, volume, false); }

bool SoundManager::GetVolume(const char* parameter, float& volumeNormalized) const {
  // The output is zeroed before the checks, so a caller that ignores a false result still reads a
  // defined value.
  volumeNormalized = 0.0f;
  if (!_isInitialized || !_audioMixer) return false;
  auto db = _audioMixer->GetFloat(parameter);
  if (!db) return false;
  volumeNormalized = DBToNormalized(*db);
  return true;
}

bool SoundManager::GetBGMVolume(float& volumeNormalized) const {
  return GetVolume(kBGMParameter, volumeNormalized);
}
bool SoundManager::GetSFXVolume(float& volumeNormalized) const {
  return GetVolume(kSFXParameter, volumeNormalized);
}

// May run more than once, since quitting and host destruction both lead here; Dispose does nothing
// harmful the second time.
void SoundManager::Cleanup() {
  if (_sfxController) _sfxController->Dispose();
  _isInitialized = false;
}

}  // namespace Velkor
