/*
 * Maps screen points onto UI rectangles by meeting a ray with the rectangle's plane. The
 * containment test uses the local conversion, which uses the world one, and a failure in either
 * comes back as false with the output argument untouched. Taking the ray from two camera points at
 * different depths serves perspective and orthographic cameras alike.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  const Vector3 origin = rect.position();
  // Which way the normal faces does not matter: its sign cancels in the divisions below.
  const Vector3 normal = rect.rotation() * Vector3::back;
  if (!camera) {
    // Screen space: a ray straight into the screen (+z) from the point.
    if (std::fabs(normal.z) < 1e-6f) return false;
    const Vector3 from(screenPoint.x, screenPoint.y, 0.0f);
    // The ray moves along z alone, so the divisor is just normal.z. For an unrotated rectangle at
    // z = 5, t = -5 / -1 = 5.
    const float t = Vector3::Dot(origin - from, normal) / normal.z;
    worldPoint = Vector3(from.x, from.y, t);
    return true;
  }
  const Vector3 forward = camera->transform().rotation() * Vector3::forward;
  const Vector3 near =
      camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, camera->nearClipPlane()));
  const Vector3 far =
      camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, camera->nearClipPlane() + 1.0f));
  Vector3 dir = far - near;
  // Points that coincide give no direction, so the camera's forward is used.
  if (dir.sqrMagnitude() < 1e-12f) dir = forward;
  const float denom = Vector3::Dot(dir, normal);
  if (std::fabs(denom) < 1e-9f) return false;
  // dir is not normalised; t counts in lengths of dir, so the product still ends on the plane. A
  // negative t is accepted, which places the point behind the near one.
  const float t = Vector3::Dot(origin - near, normal) / denom;
  worldPoint = near + dir * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 local = rect.InverseTransformPoint(world);
  // A degenerate transform, such as a zero scale, can yield infinity or NaN, which must not reach
  // the caller as a position.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // Edges count as inside, so a point on an edge shared by two rectangles is in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return Vector2(worldPoint.x, worldPoint.y);
  const Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return Vector2(s.x, s.y);
}

}  // namespace engine
