/*
 * Projects a UI element's rect through its root canvas into screen pixels and tests points against
 * the result. ScreenRectOf does the conversion, and IsVisibleAt climbs the parents and asks each
 * enabled mask in turn. The rectangle is worked out anew on each call, so a test follows the
 * current transforms and screen size.
 */
#include "engine/ui/rendering/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/rendering/CanvasDrawing.h"

namespace engine {

Rect RectMask2D::screenRect() const { return ScreenRectOf(transform(), padding_); }

Rect RectMask2D::ScreenRectOf(const Transform& element, Vector4 padding) {
  const auto* rt = dynamic_cast<const RectTransform*>(&element);
  Canvas* nearest = Canvas::NearestOf(element.gameObject());
  if (rt == nullptr || nearest == nullptr) return {};
  Canvas* root = nearest->rootCanvas();
  const int h = Screen::height();
  // The order matters: element to world, world to root canvas, canvas to target pixels.
  const Affine2D toTarget = WorldAffine(element)
                                .Then(WorldAffine(root->transform()).Inverse())
                                .Then(CanvasToTarget(*root, Screen::width(), h));
  const Rect r = rt->rect();
  const Vector2 a = toTarget.Apply({r.xMin() + padding.x, r.yMin() + padding.y});
  const Vector2 b = toTarget.Apply({r.xMax() - padding.z, r.yMax() - padding.w});
  // Target pixels count from the top; screen points from the bottom.
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  // The flip swaps the edges: with h = 600, target y 100 to 250 becomes screen y 350 to 500.
  const float y0 = static_cast<float>(h) - std::max(a.y, b.y),
              y1 = static_cast<float>(h) - std::min(a.y, b.y);
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool RectMask2D::IsRaycastLocationValid(Vector2 p) const {
  const Rect r = screenRect();
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool RectMask2D::IsVisibleAt(const GameObject& element, Vector2 screenPoint) {
  // Starts at the element itself, so its own mask counts; one miss is enough to hide the point.
  for (const Transform* t = &element.transform(); t != nullptr; t = t->parent()) {
    const auto* mask = t->GetComponent<RectMask2D>();
    if (mask != nullptr && mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(screenPoint))
      return false;
  }
  return true;
}

}  // namespace engine
