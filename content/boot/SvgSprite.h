#pragma once
// A sprite drawn from SVG text written in code (the small line drawings of the screens),
// decoded once by the caller and kept; nothing when the text does not decode.
//
//   static const auto notch = content::boot::SvgSprite("notch", svg, engine::Vector4(16, 16, 16, 16));
#include <memory>
#include <string>

#include "engine/core/Sprite.h"
#include "engine/math/Vector4.h"

namespace content::boot {

// border: nine-slice borders in pixels (left, bottom, right, top); zero for a plain sprite.
std::shared_ptr<const engine::Sprite> SvgSprite(const std::string& name, const std::string& svg,
                                                engine::Vector4 border = {});

}  // namespace content::boot
