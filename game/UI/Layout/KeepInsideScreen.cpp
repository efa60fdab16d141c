/*
 * Fits a panel by comparing two axis-aligned world boxes, one around its active content and one
 * around the root canvas less the margins. LateUpdate puts the panel back at its recorded home,
 * measures both boxes and translates by the overhang. Starting from home keeps one frame's shift
 * from adding to the next and lets the panel return once there is room.
 */
#include "game/UI/Layout/KeepInsideScreen.h"

#include <algorithm>
#include <functional>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace {

// The first corner seeds a box of zero size while `any` is false, so the world origin is not drawn
// into the union.
void Grow(engine::Rect& box, bool& any, const engine::RectTransform& rect) {
  for (const engine::Vector3& c : rect.GetWorldCorners()) {
    if (!any) {
      box = engine::Rect(c.x, c.y, 0, 0);
      any = true;
      continue;
    }
    const float x0 = std::min(box.xMin(), c.x), y0 = std::min(box.yMin(), c.y);
    const float x1 = std::max(box.xMax(), c.x), y1 = std::max(box.yMax(), c.y);
    box = engine::Rect(x0, y0, x1 - x0, y1 - y0);
  }
}

}  // namespace

engine::Rect KeepInsideScreen::ContentBounds() const {
  engine::Rect box;
  bool any = false;
  std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& t) {
    // An inactive object ends the descent, so nothing below it counts either.
    if (!engine::ActiveSelf(t.gameObject())) return;
    if (const engine::RectTransform* r = engine::RectTransformOf(t.gameObject())) Grow(box, any, *r);
    for (const engine::Transform* child : t.children()) visit(*child);
  };
  visit(transform());
  return box;
}

engine::Rect KeepInsideScreen::AllowedBounds() const {
  const engine::Canvas* canvas = nullptr;
  for (const engine::Transform* t = &transform(); t && !canvas; t = t->parent())
    if (const auto* c = t->GetComponent<engine::Canvas>()) canvas = c;
  if (canvas) canvas = const_cast<engine::Canvas*>(canvas)->rootCanvas();
  const engine::RectTransform* rect = canvas ? engine::RectTransformOf(canvas->gameObject()) : nullptr;
  // The empty rectangle makes LateUpdate stop with the panel at home.
  if (!rect) return {};
  engine::Rect box;
  bool any = false;
  Grow(box, any, *rect);
  // Margins count in canvas units; the canvas's own scale turns them into world units.
  const float s = canvas->transform().lossyScale().x;
  // With a scale of 0.5, left and right margins of 8 turn a world box from 0 to 960 into one from
  // 4 to 956.
  return engine::Rect(box.xMin() + margins.x * s, box.yMin() + margins.z * s,
                      box.width - (margins.x + margins.y) * s, box.height - (margins.z + margins.w) * s);
}

void KeepInsideScreen::OnEnable() {
  // Taken on the first enable only; a later one could record an already shifted position as home.
  if (!homeTaken_) {
    home_ = transform().localPosition();
    homeTaken_ = true;
  }
}

void KeepInsideScreen::LateUpdate() {
  transform().SetLocalPosition(home_);
  const engine::Rect allowed = AllowedBounds();
  if (allowed.width <= 0 || allowed.height <= 0) return;
  const engine::Rect box = ContentBounds();
  float dx = 0, dy = 0;
  // A panel larger than the area keeps its left and top edges in view.
  if (box.xMax() > allowed.xMax()) dx = allowed.xMax() - box.xMax();
  // Runs after the right edge so that the left edge wins. For an area of 0 to 100 and a box of 20
  // to 140, dx is first -40, which would put the left edge at -20, so it becomes -20 and the box
  // spans 0 to 120.
  if (box.xMin() + dx < allowed.xMin()) dx = allowed.xMin() - box.xMin();
  if (box.yMin() < allowed.yMin()) dy = allowed.yMin() - box.yMin();
  if (box.yMax() + dy > allowed.yMax()) dy = allowed.yMax() - box.yMax();
  if (dx != 0 || dy != 0) transform().Translate({dx, dy, 0});
}
