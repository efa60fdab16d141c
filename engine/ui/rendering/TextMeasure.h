#pragma once
// Text measurement for layout: the size a UI text wants for its current text, font,
// size and rich-text setting (the same layout the drawer uses, so measured and drawn
// text agree).
#include <limits>

#include "engine/math/Vector2.h"

namespace engine {

class Text;

// Width and height in canvas units. With wrapping on, lines break at widthLimit;
// infinity gives the one-line (unwrapped) width. Auto-sizing is not applied: the
// measured size is at fontSize().
Vector2 TextPreferredSize(const Text& text, float widthLimit = std::numeric_limits<float>::infinity());

}  // namespace engine
