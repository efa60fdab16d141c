/*
 * Turns the screen's safe area into anchor fractions of the root canvas's pixel rectangle, or of
 * the screen without a canvas. Anchors are relative to the parent, so the result fits when the
 * parent covers the whole canvas.
 */
#include "engine/ui/SafeAreaFitter.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void SafeAreaFitter::Apply() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Canvas* canvas = Canvas::NearestOf(gameObject());
  const Rect pixels =
      canvas ? canvas->rootCanvas()->pixelRect()
             : Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // Written as a negation so that NaN also stops here, before the divisions by these sizes.
  if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) return;
  const Rect safe = Screen::safeArea();
  // A safe area from y = 100 to 1900 on a canvas 2000 high gives 0.05 and 0.95.
  auto frac = [](float v, float origin, float size) { return std::clamp((v - origin) / size, 0.0f, 1.0f); };
  const Vector2 min(frac(safe.xMin(), pixels.x, pixels.width), frac(safe.yMin(), pixels.y, pixels.height));
  const Vector2 max(frac(safe.xMax(), pixels.x, pixels.width), frac(safe.yMax(), pixels.y, pixels.height));
  if (rt->anchorMin() != min) rt->SetAnchorMin(min);
  if (rt->anchorMax() != max) rt->SetAnchorMax(max);
  if (rt->sizeDelta() != Vector2(0, 0)) rt->SetSizeDelta(Vector2(0, 0));
  if (rt->anchoredPosition() != Vector2(0, 0)) rt->SetAnchoredPosition(Vector2(0, 0));
}

}  // namespace engine
