#pragma once
// Named full-screen passes over the camera output (SDL_Renderer has no shaders: each is
// made of render-target copies and overlay geometry). Passes run in registration order
// on frames where a drawn camera has post-processing on, before overlay canvases. The
// built-in ones ("Scanlines", "Glitch", "VHS", "Glow") start inactive and subtle.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class RenderDevice;

struct PassContext {
  RenderDevice& device;
  DrawList& list;  // cleared before each pass
  double time = 0.0;
  int frame = 0;
};

class ScreenPass {
 public:
  explicit ScreenPass(std::string name) : name_(std::move(name)) {}
  virtual ~ScreenPass() = default;

  const std::string& name() const { return name_; }
  bool active() const { return active_; }
  void SetActive(bool value) { active_ = value; }
  // 0..1 strength; the defaults keep the frame readable.
  float intensity() const { return intensity_; }
  void SetIntensity(float value) { intensity_ = value < 0 ? 0 : (value > 1 ? 1 : value); }

  virtual void Apply(PassContext& context) = 0;

 private:
  std::string name_;
  bool active_ = false;
  float intensity_ = 0.5f;
};

class ScreenPasses {
 public:
  // The pass with this name (the built-in ones are created on first use); null if unknown.
  static ScreenPass* Find(const std::string& name);
  // Sets a pass's flag; false when no pass has the name.
  static bool SetActive(const std::string& name, bool active);
  static void Add(std::unique_ptr<ScreenPass> pass);
  static const std::vector<std::unique_ptr<ScreenPass>>& All();
  static bool AnyActive();
  // Every pass back to inactive at its default strength (tests, new runs).
  static void ResetAll();
};

}  // namespace engine
