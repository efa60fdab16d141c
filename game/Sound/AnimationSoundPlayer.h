#pragma once
// Plays clips chosen by string keys (from animation events) as one-shots on the object's
// own audio voice, outside the sound system's effect pool and its cool-down.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace REZAL {

class AnimationSoundPlayer : public engine::Behaviour {
 public:
  struct SoundMapping {
    std::string key;
    std::shared_ptr<const engine::AudioClip> clip;
  };

  std::vector<SoundMapping> soundMappings;

  // Replaces the mappings (templates set them before the object wakes; this is for code).
  void SetSoundMappings(std::vector<SoundMapping> mappings);
  // A known key plays its clip once, overlapping earlier ones; an unknown key warns
  // "Sound key not found: <key>".
  void PlaySoundByKey(const std::string& key);

  engine::AudioSource* audioSource() const { return _audioSource.Get(); }

 protected:
  void Awake() override;

 private:
  void BuildDictionary();

  std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> soundDictionary;
  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace REZAL
