#pragma once
// A clip played once, not spatialised, from a temporary object at a position: the object
// "OneShotAudio" carries the source and removes itself when the clip has played.
#include <memory>

#include "engine/core/AudioClip.h"
#include "engine/math/Vector3.h"

namespace OneShotAudio {

// The temporary object's source plays the clip; nothing happens without a clip.
void PlayClip2D(const std::shared_ptr<const engine::AudioClip>& clip, engine::Vector3 position);

}  // namespace OneShotAudio
