/*
 * Recomputes the positions and scales of the training and earned panels each frame on a phone.
 * LateUpdate measures the HP panel and the button in canvas space, Arrange turns those
 * measurements into one of two placements without touching any object, and Place writes the
 * result. Both panels must have gone through AnchorTopRight beforehand, because Place works out
 * offsets from the canvas's top-right corner.
 */
#include "content/stage/PhoneTrainingLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/ui/Canvas.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileFitUtility.h"

namespace content::stagekit {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Writes only what differs, so a settled layout leaves the canvas clean.
void Place(RectTransform& rt, const engine::Rect& canvasRect, Vector2 topRight, float scale) {
  // Turns a point in canvas space into an offset from the top-right anchor: x 628 on a canvas
  // ending at 640 becomes -12.
  const Vector2 at(topRight.x - canvasRect.xMax(), topRight.y - canvasRect.yMax());
  const Vector2 was = rt.anchoredPosition();
  if (std::abs(was.x - at.x) > 0.01f || std::abs(was.y - at.y) > 0.01f) rt.SetAnchoredPosition(at);
  const Vector3 s = rt.localScale();
  if (std::abs(s.x - scale) > 1e-4f || std::abs(s.y - scale) > 1e-4f) rt.SetLocalScale(Vector3(scale, scale, 1));
}

}  // namespace

PhoneTrainingLayout::Placement PhoneTrainingLayout::Arrange(const engine::Rect& safe, float hpRight, float buttonTop,
                                                            Vector2 panelSize, Vector2 earnedSize) {
  const float top = safe.yMax() - kGap;
  const float right = safe.xMax() - kGap;
  const float column = top - (buttonTop + kGap);
  // Shrinks but does not enlarge: room 414 for a size of 500 gives 0.828, negative room gives 0,
  // and a panel with no size keeps scale 1.
  const auto fit = [](float room, float size) { return size > 0 ? std::clamp(room / size, 0.0f, 1.0f) : 1.0f; };

  // The earned panel above the training panel in the right column.
  Placement stacked;
  stacked.earnedScale = fit(right - (hpRight + kGap), earnedSize.x);
  stacked.earnedTopRight = Vector2(right, top);
  // The earned panel's scaled height and one gap come off the column first: with a column of 596
  // and an earned panel 170 high, 414 is left for the training panel.
  stacked.panelScale = fit(column - earnedSize.y * stacked.earnedScale - kGap, panelSize.y);
  stacked.panelTopRight = Vector2(right, top - earnedSize.y * stacked.earnedScale - kGap);

  // The training panel takes the whole column, the earned panel the top row beside it.
  Placement beside;
  beside.earnedInTopRow = true;
  beside.panelScale = fit(column, panelSize.y);
  beside.panelTopRight = Vector2(right, top);
  // Uses the scaled width, so a shrunken training panel leaves more of the top row to the earned
  // panel.
  const float panelLeft = right - panelSize.x * beside.panelScale;
  beside.earnedScale = fit(panelLeft - kGap - (hpRight + kGap), earnedSize.x);
  beside.earnedTopRight = Vector2(panelLeft - kGap, top);

  // The arrangement whose smaller panel is the larger; the usual corner when they tie.
  const float stackedWorst = std::min(stacked.panelScale, stacked.earnedScale);
  const float besideWorst = std::min(beside.panelScale, beside.earnedScale);
  // If stacking shrinks the training panel to 0.828 while both fit at full size side by side, 1
  // beats 0.828 and the top row is used. The small margin keeps rounding from deciding a tie.
  return besideWorst > stackedWorst + 1e-3f ? beside : stacked;
}

void PhoneTrainingLayout::AnchorTopRight(RectTransform& rt) {
  // Anchors and pivot share the corner, so scaling a panel pulls in its left and bottom sides and
  // leaves the corner in place.
  rt.SetAnchorMin(Vector2(1, 1));
  rt.SetAnchorMax(Vector2(1, 1));
  rt.SetPivot(Vector2(1, 1));
}

void PhoneTrainingLayout::LateUpdate() {
  if (!MobilePlatform::IsMobile()) return;
  RectTransform *p = panel.Get(), *e = earned.Get(), *h = hp.Get(), *b = button.Get();
  engine::Canvas* canvas = MobileFitUtility::RootCanvasOf(gameObject());
  RectTransform* root = engine::RectTransformOf(gameObject());
  if (!p || !e || !h || !b || !canvas || !root) return;
  const engine::Rect canvasRect = root->rect();
  const engine::Matrix4x4 toCanvas = canvas->transform().worldToLocalMatrix();
  const ContentBounds hpBounds = MobileFitUtility::MeasureContent(*h, toCanvas, 1, canvasRect.width,
                                                                  canvasRect.height, nullptr);
  const ContentBounds buttonBounds = MobileFitUtility::MeasureRect(*b, toCanvas);
  // Without a measured right end or button top there is nothing to arrange against, so the panels
  // keep their last placement.
  if (!hpBounds.hasX || !buttonBounds.hasY) return;
  const Placement at = Arrange(MobileFitUtility::GetFitRect(*canvas, true), hpBounds.xMax, buttonBounds.yMax,
                               p->rect().size(), e->rect().size());
  Place(*p, canvasRect, at.panelTopRight, at.panelScale);
  Place(*e, canvasRect, at.earnedTopRight, at.earnedScale);
}

}  // namespace content::stagekit
