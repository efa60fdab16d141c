// The camera geometry of HalcyUtils: what a camera sees, and its shake.
#include "engine/render/Camera.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"

engine::Rect HalcyUtils::GetViewportToWorldRect(const engine::Camera& camera, float z) {
  return GetViewportToWorldRect(camera, z, camera.transform().position().z);
}

engine::Rect HalcyUtils::GetViewportToWorldRect(const engine::Camera& camera, float z, float posZ) {
  // Signed distance along world z: z = 0 seen from posZ = -10 gives 10. A plane behind posZ comes
  // out negative and is raised to the near plane.
  float d = z - posZ;
  if (d > camera.farClipPlane()) d = camera.farClipPlane();
  else if (d < camera.nearClipPlane()) d = camera.nearClipPlane();
  // Three corners are enough: the top edge gives the width and the left edge the height, which
  // presumes a view not rolled about its axis.
  const engine::Vector3 topLeft = camera.ViewportToWorldPoint({0, 1, d});
  const engine::Vector3 topRight = camera.ViewportToWorldPoint({1, 1, d});
  const engine::Vector3 bottomLeft = camera.ViewportToWorldPoint({0, 0, d});
  return {bottomLeft.x, bottomLeft.y, topRight.x - topLeft.x, topLeft.y - bottomLeft.y};
}

bool HalcyUtils::ShakeCamera(engine::Camera& camera, engine::Vector3 originalCamPos, float elapsed,
                             float duration, float magnitude, engine::Vector3 direction) {
  return ShakeCamera(camera.transform(), originalCamPos, elapsed, duration, magnitude, direction);
}
