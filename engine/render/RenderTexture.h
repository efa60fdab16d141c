#pragma once
// An offscreen image a camera draws into and a raw image or sprite shows (minimaps,
// the phone fit, full-screen passes). The backend creates the GPU target on first use;
// its pixels live only there, so read them back through the render backend.
#include <memory>

#include "engine/render/TextureHandle.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Resizing drops the old contents.
  void SetSize(int width, int height);
  TextureHandle handle() const { return handle_; }

 private:
  int width_;
  int height_;
  TextureHandle handle_;
};

}  // namespace engine
