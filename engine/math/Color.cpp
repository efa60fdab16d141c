/*
 * Widens byte colours to floats here, where Color32 is a complete type.
 */
#include "engine/math/Color.h"

#include "engine/math/Color32.h"

namespace engine {

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace engine
