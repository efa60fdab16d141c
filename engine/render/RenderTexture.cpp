/*
 * Ties a size to a render target id in the texture registry: sizes are clamped to at least 1, the
 * destructor releases the id, and resizing keeps it, so handles already given out still name it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/TextureRegistry.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      handle_(TextureHandle::FromId(detail::TextureRegistry::instance().NewRenderTarget(width_, height_))) {}

RenderTexture::~RenderTexture() { detail::TextureRegistry::instance().Release(handle_.id()); }

void RenderTexture::SetSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  detail::TextureRegistry::instance().ResizeRenderTarget(handle_.id(), width_, height_);
}

}  // namespace engine
