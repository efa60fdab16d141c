#pragma once
// Sound effects on the pooled voices, with a cool-down per clip name (and per address)
// counted in frames: a clip played in frame F is refused up to frame F + cooldown - 1.
// The countdown runs at the end of every frame until Dispose.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/Sound/SoundPool.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Velkor {

class SFXController {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  SFXController(engine::GameObject& parent, int poolSize, const std::string& mixerGroup,
                int cooldownFrames = 6);
  ~SFXController();
  SFXController(const SFXController&) = delete;
  SFXController& operator=(const SFXController&) = delete;

  // A blocked clip is dropped silently (the path of SoundManager::PlaySFX).
  void Play(const Clip& audioClip, float volume, float pitch);
  // Pitch 1; a blocked clip logs "SFX cooldown... : <name>".
  void Play(const Clip& audioClip, float volume);
  // By address: a blocked address logs; the address and the clip's name are both blocked after.
  void Play(const std::string& sfxKey, float volume);
  void Play(const std::string& sfxKey, float volume, float pitch);

  // Stops the countdown and forgets every cool-down; safe to call twice.
  void Dispose();

  bool IsCoolingDown(const std::string& key) const { return _soundCooldowns.count(key) > 0; }
  int cooldownFrames() const { return _cooldownFrames; }
  SoundPool& soundPool() { return _soundPool; }

 private:
  engine::Task<> CooldownLoop(engine::CancellationToken token);
  void CountDown();
  void PlayKey(const std::string& sfxKey, float volume, std::optional<float> pitch);

  SoundPool _soundPool;
  std::unordered_map<std::string, int> _soundCooldowns;
  engine::Ref<engine::GameObject> _parent;
  int _cooldownFrames;
  std::optional<engine::CancellationTokenSource> _cts;
  std::vector<std::string> _keys;     // reused every frame
  std::vector<std::string> _expired;  // reused every frame
};

}  // namespace Velkor
