#pragma once
// Turns the screen-effect and post-processing options into renderer state. The screen
// effect switches every full-screen pass together except the volume-effect ones
// (glitch, VHS), which the noise option governs through the global volume; the
// post-processing option sets the flag of every camera but the main one.
#include <array>
#include <string_view>

#include "game/HalcyFramework/Base/Singleton.h"

namespace engine {
class Camera;
}

class RenderFeatureController : public Singleton<RenderFeatureController> {
 public:
  // The passes the volume effect runs; the screen-effect switch leaves them alone.
  static constexpr std::array<std::string_view, 2> kVolumeEffectPasses{"Glitch", "VHS"};
  static bool IsVolumeEffectPass(std::string_view name);

  void SetRenderFeatureEnabled(bool enable);
  void SetAllCamerasPostProcessingEnabled(bool enable);
  void SetPostProcessingEnabled(bool enable);
  void SetPostProcessingEnabled(engine::Camera* camera, bool enable);
  bool IsPostProcessingEnabled() const;
};
