#pragma once
// The game's one audio mixer asset: a master group with the music ("BGM") and effects
// ("SFX") groups under it, each with an exposed decibel parameter of the same name.
#include <memory>

#include "engine/core/AudioMixer.h"

namespace Velkor {

std::shared_ptr<engine::AudioMixer> BuildGameAudioMixer();
// Registers it at Addresses::kGameAudioMixer (once per process).
void RegisterGameAudioMixer();

}  // namespace Velkor
