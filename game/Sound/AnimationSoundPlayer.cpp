/*
 * Turns the list of mappings into a lookup table and plays clips from it by key. The table is
 * built on waking and by SetSoundMappings; editing soundMappings directly has no effect until one
 * of these runs.
 */
#include "game/Sound/AnimationSoundPlayer.h"

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace REZAL {

void AnimationSoundPlayer::Awake() {
  _audioSource = GetComponent<engine::AudioSource>();
  BuildDictionary();
}

void AnimationSoundPlayer::BuildDictionary() {
  soundDictionary.clear();
  // A later mapping of the same key wins.
  for (const SoundMapping& m : soundMappings)
    if (!m.key.empty() && m.clip) soundDictionary[m.key] = m.clip;
}

void AnimationSoundPlayer::SetSoundMappings(std::vector<SoundMapping> mappings) {
  soundMappings = std::move(mappings);
  BuildDictionary();
}

void AnimationSoundPlayer::PlaySoundByKey(const std::string& key) {
  auto it = soundDictionary.find(key);
  if (it == soundDictionary.end()) {
    engine::Log::Warning("Sound key not found: " + key);
    return;
  }
  // Looks again for a source that was missing at Awake.
  if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
  if (_audioSource) _audioSource->PlayOneShot(it->second);
}

}  // namespace REZAL
