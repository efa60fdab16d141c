#pragma once
// How drawn pixels combine with what is already in the target.
namespace engine {

enum class BlendMode {
  Alpha,     // ordinary transparency
  Additive,  // glows, flashes, sparks: adds light, never darkens
  Multiply,  // darkening overlays (vignettes, scanlines)
  None,      // overwrites, alpha included
};

}  // namespace engine
