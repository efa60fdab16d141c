#pragma once
// What a physics query accepts: colliders on the layers of a mask (when the mask is
// used) and, unless excluded, trigger colliders. The layer collision matrix plays no
// part in queries.
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace engine {

struct ContactFilter2D {
  bool useLayerMask = false;
  std::uint32_t layerMask = LayerMask::kEverything;
  bool useTriggers = true;

  static ContactFilter2D NoFilter() { return {}; }
  static ContactFilter2D Layers(std::uint32_t mask, bool includeTriggers = true) {
    return {true, mask, includeTriggers};
  }
  void SetLayerMask(std::uint32_t mask) {
    useLayerMask = true;
    layerMask = mask;
  }
  std::uint32_t EffectiveMask() const { return useLayerMask ? layerMask : LayerMask::kEverything; }
};

}  // namespace engine
