#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Cameras between OnEnable and OnDisable, in creation order. Handles rather than raw
// pointers: should an engine go away without running hooks, the entries read null
// (and ~Camera removes them anyway).
struct Registered {
  Ref<Camera> camera;
  std::int64_t order;
};

std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

void Unregister(const Camera* camera) {
  std::erase_if(Registry(), [camera](const Registered& r) {
    const Camera* live = r.camera.Get();
    return live == nullptr || live == camera;
  });
}

// The registered camera if it is still alive and in use, else null.
Camera* InUse(const Registered& r) {
  Camera* c = r.camera.Get();
  return c && c->isActiveAndEnabled() && c->gameObject().activeInHierarchy() ? c : nullptr;
}

// The registered cameras that are still alive and in use, in creation order.
std::vector<Camera*> LiveCameras() {
  std::vector<Camera*> out;
  for (const Registered& r : Registry())
    if (Camera* c = InUse(r)) out.push_back(c);
  return out;
}

}  // namespace

Camera::~Camera() { Unregister(this); }

void Camera::OnEnable() {
  auto& registry = Registry();
  for (const Registered& r : registry)
    if (r.camera.Get() == this) return;
  const std::int64_t order = GetInstanceID();
  auto at = std::find_if(registry.begin(), registry.end(),
                         [order](const Registered& r) { return r.order > order; });
  registry.insert(at, Registered{Ref<Camera>(this), order});
}

void Camera::OnDisable() { Unregister(this); }

Camera* Camera::main() {
  // Walked in place, no list: several components ask every frame.
  for (const Registered& r : Registry())
    if (Camera* c = InUse(r); c && c->CompareTag(kMainCameraTag)) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = LiveCameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

void Camera::RemoveFromStack(Camera* overlay) {
  std::erase_if(cameraStack_,
                [overlay](const Ref<Camera>& c) { return c.Get() == overlay || c.Get() == nullptr; });
}

Rect Camera::pixelRect() const {
  const auto w = static_cast<float>(targetTexture_ ? targetTexture_->width() : Screen::width());
  const auto h = static_cast<float>(targetTexture_ ? targetTexture_->height() : Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  const int h = pixelHeight();
  if (h == 0) return 1.0f;
  return static_cast<float>(pixelWidth()) / static_cast<float>(h);
}

float Camera::HalfHeightAt(float z) const {
  if (orthographic_) return orthographicSize_;
  return z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfHeight = HalfHeightAt(viewport.z);
  const float halfWidth = halfHeight * aspect();
  const Vector3 local((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                      viewport.z);
  const Transform& t = transform();
  return t.position() + t.rotation().normalized() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::Inverse(t.rotation().normalized()) * (world - t.position());
  // Perspective divides by the depth: a point in the camera's own plane has no finite
  // projection, and a point behind the camera comes out mirrored with a negative z.
  const float halfHeight = HalfHeightAt(local.z);
  const float halfWidth = halfHeight * aspect();
  return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect p = pixelRect();
  return {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace engine
