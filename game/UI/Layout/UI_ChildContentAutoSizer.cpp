/*
 * Gathers the active descendants, unites their boxes and sets the element's own size from the
 * union. Boxes are measured in the canvas's space around the element's centre, or in the element's
 * local space when the canvas or its own rectangle is missing. Only the width and height of the
 * union affect the new size; its position goes no further than the log, so the element is not
 * moved to cover its content.
 */
#include "game/UI/Layout/UI_ChildContentAutoSizer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"

namespace {

std::string Text(engine::Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string Text(const engine::Rect& r) {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width, r.height);
}

// The limits start reversed so that the first corner replaces all four. Taking the extremes of
// every corner gives a rotated child the upright box that encloses it.
engine::Rect BoxOf(const std::array<engine::Vector3, 4>& corners, engine::Vector2 origin) {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const engine::Vector3& c : corners) {
    minX = std::min(minX, c.x - origin.x);
    minY = std::min(minY, c.y - origin.y);
    maxX = std::max(maxX, c.x - origin.x);
    maxY = std::max(maxY, c.y - origin.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void UI_ChildContentAutoSizer::Awake() { ownRect = engine::RectTransformOf(gameObject()); }

engine::Rect UI_ChildContentAutoSizer::GetElementBounds(engine::RectTransform& child) {
  engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  engine::RectTransform* space = canvas ? engine::RectTransformOf(canvas->gameObject()) : nullptr;
  // Without a common canvas space the child is measured in this transform's local space instead.
  if (!space || !ownRect) return GetElementBoundsLegacy(child);
  std::array<engine::Vector3, 4> corners = child.GetWorldCorners();
  for (auto& c : corners) c = space->InverseTransformPoint(c);
  std::array<engine::Vector3, 4> own = ownRect->GetWorldCorners();
  for (auto& c : own) c = space->InverseTransformPoint(c);
  // Opposite corners average to the centre even when the element is rotated. Corners at (100, 50)
  // and (300, 150) give (200, 100), so a child spanning x 150 to 250 is returned as -50 to 50.
  const engine::Vector2 centre((own[0].x + own[2].x) / 2, (own[0].y + own[2].y) / 2);
  return BoxOf(corners, centre);
}

// Offsets here run from the transform's own origin, not from the centre of its rectangle.
engine::Rect UI_ChildContentAutoSizer::GetElementBoundsLegacy(engine::RectTransform& child) {
  std::array<engine::Vector3, 4> corners = child.GetWorldCorners();
  for (auto& c : corners) c = transform().InverseTransformPoint(c);
  return BoxOf(corners, engine::Vector2(0, 0));
}

engine::Rect UI_ChildContentAutoSizer::CalculateChildrenBounds() {
  std::vector<engine::RectTransform*> children;
  // Set for any descendant at all, so the two warnings can tell an element with no children from
  // one whose children are all unusable.
  bool any = false;
  std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
      engine::Transform* child = t.GetChild(i);
      if (!child) continue;
      any = true;
      engine::RectTransform* rect = engine::RectTransformOf(child->gameObject());
      // The walk also enters inactive children, so the test must cover the whole hierarchy: an
      // active object under a hidden parent is left out. If this element is itself inactive,
      // nothing qualifies.
      if (rect && rect != ownRect.Get() && engine::ActiveInHierarchy(child->gameObject()))
        children.push_back(rect);
      walk(*child);
    }
  };
  walk(transform());
  if (!any) {
    engine::Log::Warning("[UI_ChildContentAutoSizer] 자식 요소가 없습니다.");
    return {};
  }
  if (children.empty()) {
    engine::Log::Warning("[UI_ChildContentAutoSizer] 사용할 수 있는 자식 요소가 없습니다.");
    return {};
  }
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (engine::RectTransform* child : children) {
    const engine::Rect b = GetElementBounds(*child);
    minX = std::min(minX, b.xMin());
    minY = std::min(minY, b.yMin());
    maxX = std::max(maxX, b.xMax());
    maxY = std::max(maxY, b.yMax());
  }
  engine::Log::Info(fmt::format("[UI_ChildContentAutoSizer] 측정한 자식 요소: {}", children.size()));
  return {minX, minY, maxX - minX, maxY - minY};
}

void UI_ChildContentAutoSizer::CalculateAndSetSize() {
  // Looked up again for a call that comes before Awake has run.
  if (!ownRect) ownRect = engine::RectTransformOf(gameObject());
  if (!ownRect) return;
  // Read before the resize, for the log below.
  const engine::Vector2 oldSize = ownRect->rect().size();
  const engine::Rect bounds = CalculateChildrenBounds();
  // Padding counts on both sides: content of 300 by 120 with the default 10 becomes 320 by 140.
  // With no usable child the bounds are empty and the element shrinks to the padding alone, 20 by
  // 20.
  const engine::Vector2 size(bounds.width + 2 * padding.x, bounds.height + 2 * padding.y);
  ownRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  ownRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
  engine::Log::Info("[UI_ChildContentAutoSizer] 크기 계산 완료!");
  engine::Log::Info(fmt::format("  - Content Bounds: {}", Text(bounds)));
  engine::Log::Info(fmt::format("  - Padding: {}", Text(padding)));
  engine::Log::Info(fmt::format("  - 이전 크기: {}", Text(oldSize)));
  engine::Log::Info(fmt::format("  - 최종 크기: {}", Text(size)));
}
