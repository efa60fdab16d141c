#pragma once
// The game's single entry point for audio: music on two tracks (BGMController), effects
// on a pool of voices with a per-clip cool-down (SFXController), and the music and
// effect volumes as the mixer's exposed "BGM" and "SFX" decibel parameters, stored in
// the options. Until Initialize succeeds (and after Cleanup) every play and stop does
// nothing and the volume calls return false. Use: SoundManager::instance()->PlaySFX(clip).
#include <memory>
#include <string>

#include "engine/core/AudioClip.h"
#include "engine/core/AudioMixer.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/Singleton.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Velkor {

class BGMController;
class SFXController;

class SoundManager : public Singleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static constexpr const char* kMixerAddress = Addresses::kGameAudioMixer;
  static constexpr const char* kBGMGroup = "BGM";
  static constexpr const char* kSFXGroup = "SFX";
  static constexpr const char* kBGMParameter = "BGM";
  static constexpr const char* kSFXParameter = "SFX";
  static constexpr const char* kHostName = "SoundManager";
  static constexpr float kSilenceDb = -80.0f;
  static constexpr float kSilenceThreshold = 0.001f;
  static constexpr int kCooldownFrames = 6;
  static constexpr int kDefaultPoolSize = 20;

  ~SoundManager();

  // Builds the host object "SoundManager" (kept across scene loads), loads the mixer and
  // makes the controllers. Once initialised, nothing; after a failure or cleanup, again,
  // on the same host object while it lives.
  void Initialize(int sfxPoolSize = kDefaultPoolSize);

  void PlayBGM(Clip bgmClip, float fadeDuration = 1.0f);
  void PlayBGM(const std::string& bgmKey, float fadeDuration = 1.0f);
  void PlaySubBGM(Clip bgmClip, bool loop = false, float volume = 1.0f);
  void PlaySubBGM(const std::string& bgmKey, bool loop = false, float volume = 1.0f);
  void StopBGM(float fadeDuration = 1.0f);
  void StopSubBGM(float fadeDuration = 1.0f);
  void PlaySFX(const Clip& sfxClip, float volume = 1.0f, float pitch = 1.0f);

  // Volume 0..1 (above 1 is taken as 1); sets the mixer parameter and stores the option.
  bool SetBGMVolume(float volume);
  bool SetSFXVolume(float volume);
  // The volume read back from the mixer (the mixer, not the option, is the shown value).
  bool GetBGMVolume(float& volumeNormalized) const;
  bool GetSFXVolume(float& volumeNormalized) const;

  static float NormalizedToDB(float normalizedVolume);
  static float DBToNormalized(float db);

  // Disposes the effect controller and leaves the system uninitialised.
  void Cleanup();

  bool isInitialized() const { return _isInitialized; }
  BGMController* bgmController() const { return _bgmController.get(); }
  SFXController* sfxController() const { return _sfxController.get(); }
  engine::GameObject* hostObject() const;
  const std::shared_ptr<engine::AudioMixer>& audioMixer() const { return _audioMixer; }

 private:
  friend class Singleton<SoundManager>;
  SoundManager();

  bool SetVolume(const char* parameter, float volume, bool music);
  bool GetVolume(const char* parameter, float& volumeNormalized) const;
  engine::GameObject& Host();

  std::unique_ptr<BGMController> _bgmController;
  std::unique_ptr<SFXController> _sfxController;
  std::shared_ptr<engine::AudioMixer> _audioMixer;
  bool _isInitialized = false;
  engine::Ref<engine::GameObject> _host;
};

}  // namespace Velkor
