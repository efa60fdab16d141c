#pragma once
// The passes every run has: "Scanlines" (CRT lines and vignette), "Glitch" (slice
// shifts and colour split in short bursts), "VHS" (tracking band, colour bleed, noise
// lines) and "Glow" (a blurred additive copy: a bloom-like halo around bright shapes).
#include <memory>
#include <vector>

#include "engine/render/ScreenPass.h"

namespace engine {

std::vector<std::unique_ptr<ScreenPass>> MakeBuiltInPasses();

}  // namespace engine
