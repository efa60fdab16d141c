#pragma once
// Draws the particles of the ParticleSystem on its object as camera-facing quads: the
// sprite (or a soft round dot when there is none), tinted by each particle's colour,
// sized and turned per particle. Additive blending suits sparks and glows.
#include <memory>

#include "engine/core/Sprite.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  BlendMode blendMode = BlendMode::Additive;

  Bounds bounds() const override;
  void Submit(DrawList& list, const RenderContext& context) override;

  // The soft dot drawn when no sprite is set (white, alpha falling off to the edge).
  static const std::shared_ptr<const Texture2D>& DefaultTexture();
};

}  // namespace engine
