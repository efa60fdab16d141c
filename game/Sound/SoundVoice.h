#pragma once
// The voice child objects of the sound system's host object: found by name when the
// host already has one (a second initialisation), made otherwise.
#include <string>

#include "engine/audio/AudioSource.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Velkor {

engine::AudioSource& FindOrCreateVoice(engine::GameObject& host, const std::string& name, bool loop,
                                       const std::string& mixerGroup);

}  // namespace Velkor
