#pragma once
// The ring material on a UI image: an image whose material has "_Radius" draws a circle band
// around its rectangle's centre instead of its sprite. "_Radius" and "_Thickness" count in
// half the rectangle's shorter side (a radius of 1 touches its edge); the band takes
// "_Color" (white when unset) times the image's colour and fades out in a soft halo on both
// sides. Nothing is drawn for a radius or thickness of 0 or less.
#include "engine/ui/rendering/VertexHelper.h"

namespace engine {

class Image;

// Whether the image draws as a ring; when so, vh holds the ring (nothing when it is empty).
bool PopulateRingMesh(const Image& image, VertexHelper& vh);

}  // namespace engine
