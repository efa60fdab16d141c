#pragma once
// A texture the draw code can bind: a CPU-side image (sprites, the glyph atlas) or a
// render target. Handles are small values; the null handle draws untextured (vertex
// colour only). The backend uploads a CPU texture on first use and again after
// MarkChanged; a texture is dropped from the GPU once its last owner releases it.
#include <cstdint>
#include <memory>

#include "engine/core/Texture2D.h"

namespace engine {

class TextureHandle {
 public:
  TextureHandle() = default;

  // The handle of a CPU texture; the same texture object always gives the same handle.
  // The registry keeps only a weak reference: keep the texture alive while it is drawn.
  static TextureHandle For(const std::shared_ptr<const Texture2D>& texture);

  std::uint32_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(TextureHandle, TextureHandle) = default;

  // The CPU image behind the handle (null for a render target or an expired texture).
  std::shared_ptr<const Texture2D> texture() const;
  // Size in pixels (0 x 0 when unknown).
  int width() const;
  int height() const;
  // Asks the backend to upload the pixels again (a glyph atlas that grew).
  void MarkChanged() const;
  // Bumped by MarkChanged; the backend compares it with what it uploaded.
  std::uint64_t version() const;

  static TextureHandle FromId(std::uint32_t id) {
    TextureHandle h;
    h.id_ = id;
    return h;
  }

 private:
  std::uint32_t id_ = 0;
};

}  // namespace engine
