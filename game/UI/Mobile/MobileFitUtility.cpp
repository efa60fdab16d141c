/*
 * Turns UI rectangles into bounds in a root canvas's local space and works out how far a panel
 * must shrink about its pivot to fit an area. One half builds that area, carrying the safe area
 * from pixels to canvas units as fractions of the pixel rectangle. The other half walks a panel
 * from its root, merges the bounds of visible nodes and stops where a mask clips. ShrinkRatio then
 * compares content and area side by side, so both must be in the same space as the pivot. Nothing
 * is kept between calls; a walk shares one MeasureContext on the stack.
 */
#include "game/UI/Mobile/MobileFitUtility.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RectMask2D.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

struct MeasureContext {
  engine::Matrix4x4 toCanvas;
  float factor = 1;
  float bandWidth = 0;
  float bandHeight = 0;
  const std::vector<RectTransform*>* excluded = nullptr;
  ContentBounds bounds;
};

// A stencil Mask clips through the graphic beside it, so it counts only while that graphic is
// active; a RectMask2D works without one. The clips output is written even when the result is
// false.
bool HasActive(const engine::GameObject& g, bool& clips) {
  const auto* graphic = engine::FindComponent<engine::Graphic>(g);
  const auto* mask = engine::FindComponent<engine::RectMask2D>(g);
  const auto* stencil = engine::FindComponent<engine::Mask>(g);
  const bool activeGraphic = graphic && graphic->isActiveAndEnabled();
  const bool activeMask = mask && mask->isActiveAndEnabled();
  clips = activeMask || (activeGraphic && stencil && stencil->enabled());
  return activeGraphic || activeMask;
}

// Adds one node; returns whether the walk stops at it.
bool AddNode(MeasureContext& ctx, RectTransform& node, bool stretchX, bool stretchY) {
  bool clips = false;
  // A node that draws nothing is passed through, so its children are still measured.
  if (!HasActive(node.gameObject(), clips)) return false;
  const Rect r = node.rect();
  // Such a node adds no bounds but can still end the walk: a mask stretched with the root keeps
  // its whole subtree out of the measurement.
  if ((stretchX && stretchY) || r.width <= MobileFitUtility::MIN_CONTENT_SIZE ||
      r.height <= MobileFitUtility::MIN_CONTENT_SIZE)
    return clips;
  const ContentBounds b = MobileFitUtility::MeasureRect(node, ctx.toCanvas);
  // Dividing by factor undoes the shrink already applied, so a background is recognised at any
  // scale. With a band of 1880, a 1920-wide image at factor 0.5 measures 960, and 960 / 0.5 = 1920
  // keeps it out; the bare 960 would count as content.
  const bool useX = !stretchX && (b.xMax - b.xMin) / ctx.factor < ctx.bandWidth;
  const bool useY = !stretchY && (b.yMax - b.yMin) / ctx.factor < ctx.bandHeight;
  if (useX) {
    ctx.bounds.hasX = true;
    ctx.bounds.xMin = std::min(ctx.bounds.xMin, b.xMin);
    ctx.bounds.xMax = std::max(ctx.bounds.xMax, b.xMax);
  }
  if (useY) {
    ctx.bounds.hasY = true;
    ctx.bounds.yMin = std::min(ctx.bounds.yMin, b.yMin);
    ctx.bounds.yMax = std::max(ctx.bounds.yMax, b.yMax);
  }
  return clips;
}

void WalkChildren(MeasureContext& ctx, RectTransform& parent, bool stretchX, bool stretchY) {
  for (engine::Transform* child : parent.children()) {
    auto* rt = engine::RectTransformOf(child->gameObject());
    // An inactive or excluded child takes its whole subtree out of the measurement.
    if (!rt || !engine::ActiveSelf(child->gameObject()) || MobileFitUtility::IsExcluded(rt, ctx.excluded))
      continue;
    // Stretching carries down only through an unbroken chain from the root. A child stretched
    // inside a fixed-width parent has a bounded width and can count as content.
    const bool sx = stretchX && rt->anchorMin().x != rt->anchorMax().x;
    const bool sy = stretchY && rt->anchorMin().y != rt->anchorMax().y;
    if (!AddNode(ctx, *rt, sx, sy)) WalkChildren(ctx, *rt, sx, sy);
  }
}

float Fraction(float v, float from, float size) {
  // The negated test also turns away NaN, and the clamp below keeps a safe area that reaches past
  // the pixels within the canvas.
  if (!(size > 0)) return 0;
  return std::clamp((v - from) / size, 0.0f, 1.0f);
}

}  // namespace

Rect MobileFitUtility::FitRectFor(const Rect& canvasRect, const Rect& pixelRect, const Rect& safeArea,
                                  bool insideSafeArea) {
  if (!insideSafeArea || !(pixelRect.width > 0 && pixelRect.height > 0) ||
      !(safeArea.width > 0 && safeArea.height > 0))
    return canvasRect;
  const float left = Fraction(safeArea.xMin(), pixelRect.xMin(), pixelRect.width);
  const float right = Fraction(safeArea.xMax(), pixelRect.xMin(), pixelRect.width);
  const float bottom = Fraction(safeArea.yMin(), pixelRect.yMin(), pixelRect.height);
  const float top = Fraction(safeArea.yMax(), pixelRect.yMin(), pixelRect.height);
  // After clamping, a safe area wholly outside the pixels has no span left, so the full canvas is
  // used instead.
  if (!(top > bottom) || !(right > left)) return canvasRect;
  const float x0 = canvasRect.xMin();
  const float y0 = canvasRect.yMin();
  // For a canvas x from -960 to 960 on 2400 pixels, safe from 120 to 2280, the fractions are 0.05
  // and 0.95 and the result runs from -864 to 864.
  return Rect::MinMaxRect(x0 + canvasRect.width * left, y0 + canvasRect.height * bottom,
                          x0 + canvasRect.width * right, y0 + canvasRect.height * top);
}

Rect MobileFitUtility::GetFitRect(engine::Canvas& rootCanvas, bool insideSafeArea) {
  RectTransform* rt = engine::RectTransformOf(rootCanvas.gameObject());
  const Rect canvasRect = rt ? rt->rect() : Rect();
  return FitRectFor(canvasRect, rootCanvas.pixelRect(), engine::Screen::safeArea(), insideSafeArea);
}

ContentBounds MobileFitUtility::MeasureRect(const RectTransform& element, const engine::Matrix4x4& toCanvas) {
  ContentBounds b;
  const engine::Matrix4x4 m = toCanvas * element.localToWorldMatrix();
  // Taking the corners one by one keeps the bounds right when the element is rotated or has a
  // negative scale.
  for (const Vector3& corner : element.GetLocalCorners()) {
    const Vector3 p = m.MultiplyPoint3x4(corner);
    b.xMin = std::min(b.xMin, p.x);
    b.xMax = std::max(b.xMax, p.x);
    b.yMin = std::min(b.yMin, p.y);
    b.yMax = std::max(b.yMax, p.y);
  }
  const Rect r = element.rect();
  // These flags test the element's own size before scaling, unlike the bounds above.
  b.hasX = r.width > MIN_CONTENT_SIZE;
  b.hasY = r.height > MIN_CONTENT_SIZE;
  return b;
}

ContentBounds MobileFitUtility::MeasureContent(RectTransform& root, const engine::Matrix4x4& toCanvas, float factor,
                                               float bandWidth, float bandHeight,
                                               const std::vector<RectTransform*>* excluded) {
  MeasureContext ctx;
  ctx.toCanvas = toCanvas;
  // The factor is a divisor in AddNode, so zero or less is replaced by 1.
  ctx.factor = factor > 0 ? factor : 1;
  ctx.bandWidth = bandWidth;
  ctx.bandHeight = bandHeight;
  ctx.excluded = excluded;
  const bool sx = root.anchorMin().x < root.anchorMax().x;
  const bool sy = root.anchorMin().y < root.anchorMax().y;
  if (!AddNode(ctx, root, sx, sy)) WalkChildren(ctx, root, sx, sy);
  return ctx.bounds;
}

// Handles one side of one axis. Content that does not reach past the pivot sets no limit there.
// With no room, scaling about the pivot cannot bring the content inside, so ratio stays as it is
// and the flag is raised. The flag is never lowered here, so the caller must start it at false.
void MobileFitUtility::Constrain(float extent, float room, float& ratio, bool& pivotOutside) {
  if (extent <= 0) return;
  if (room <= 0) {
    pivotOutside = true;
    return;
  }
  ratio = std::min(ratio, room / extent);
}

// The ratio is relative to the content as measured and can exceed 1. With the pivot at 0, content
// from -800 to 1200 and an area from -900 to 900, the sides give 1.125 and 0.75, and the smaller
// wins.
float MobileFitUtility::ShrinkRatio(const ContentBounds& content, Vector2 pivot, const Rect& area, bool& pivotOutside) {
  float ratio = std::numeric_limits<float>::infinity();
  if (content.hasX) {
    Constrain(content.xMax - pivot.x, area.xMax() - pivot.x, ratio, pivotOutside);
    Constrain(pivot.x - content.xMin, pivot.x - area.xMin(), ratio, pivotOutside);
  }
  if (content.hasY) {
    Constrain(content.yMax - pivot.y, area.yMax() - pivot.y, ratio, pivotOutside);
    Constrain(pivot.y - content.yMin, pivot.y - area.yMin(), ratio, pivotOutside);
  }
  return ratio;
}

bool MobileFitUtility::IsExcluded(const RectTransform* element, const std::vector<RectTransform*>* excluded) {
  return excluded && std::find(excluded->begin(), excluded->end(), element) != excluded->end();
}

engine::Canvas* MobileFitUtility::RootCanvasOf(const engine::GameObject& element) {
  engine::Canvas* nearest = engine::FindComponentInParent<engine::Canvas>(element, /*includeInactive=*/true);
  return nearest ? nearest->rootCanvas() : nullptr;
}

Vector2 MobileFitUtility::ToCanvas(engine::Canvas& canvas, Vector3 world) {
  const Vector3 p = canvas.transform().InverseTransformPoint(world);
  return {p.x, p.y};
}
