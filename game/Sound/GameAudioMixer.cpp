/*
 * Defines the mixer's group tree and registers its builder under the address SoundManager loads.
 */
#include "game/Sound/GameAudioMixer.h"

#include "engine/core/ContentRegistry.h"
#include "game/Sound/SoundManager.h"

namespace Velkor {

std::shared_ptr<engine::AudioMixer> BuildGameAudioMixer() {
  auto mixer = std::make_shared<engine::AudioMixer>("GameAudioMixer");
  mixer->AddGroup("Master");
  mixer->AddGroup(SoundManager::kBGMGroup, "Master");
  mixer->AddGroup(SoundManager::kSFXGroup, "Master");
  // Zero decibels is unity gain, so both groups start unattenuated.
  mixer->ExposeParameter(SoundManager::kBGMParameter, 0.0f);
  mixer->ExposeParameter(SoundManager::kSFXParameter, 0.0f);
  return mixer;
}

void RegisterGameAudioMixer() {
  // The static's initialiser runs on the first call alone, so later calls register nothing more.
  static const bool registered = engine::ContentRegistry::RegisterSettings<engine::AudioMixer>(
      SoundManager::kMixerAddress, BuildGameAudioMixer);
  (void)registered;
}

}  // namespace Velkor
