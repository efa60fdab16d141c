#pragma once
// A development scene of the boss animator and the camera shaker: a segmented boss ripples;
// SPACE (and a replay every five seconds) runs its entrance: back to the start, an arrival
// ring, a camera shake and a push. Keys 1 to 3 request an ordinary, a weak ordinary and a
// priority shake; the caption shows the shake that holds the camera.
namespace content {

void RegisterCameraBossScene();

}  // namespace content
