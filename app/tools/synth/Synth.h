#pragma once
// Renders a recipe to mono float samples at the recipe's rate. A looping recipe wraps
// every tail that runs past the end back to the beginning, so the loop has no seam. The
// result is levelled to the recipe's loudness and never peaks above its ceiling.
#include <vector>

#include "app/tools/synth/SynthRecipe.h"

namespace synth {

std::vector<float> Render(const Recipe& recipe);

}  // namespace synth
