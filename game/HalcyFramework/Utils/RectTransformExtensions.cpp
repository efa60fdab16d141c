/*
 * Adjusts UI rectangles by edge insets and by anchor presets. Each inset setter rewrites one
 * coordinate of one offset corner and writes the other back as read. The preset path finds a table
 * row by enum value, computes a compensated position from the rectangle's current anchors, and
 * then stores the new anchors and that position.
 */
#include "game/HalcyFramework/Utils/RectTransformExtensions.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/platform/Log.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

// Empty anchors mark a preset that can be named in a log but not applied.
struct PresetAnchors {
  const char* name;
  std::optional<std::pair<Vector2, Vector2>> anchors;
};

// Rows must stay in the order of the AnchorPresets values, because Find uses the value as the
// index. BottomStretch keeps its row at 9 so that the rows after it stay aligned. Each pair is
// anchor min, then anchor max.
const std::array<PresetAnchors, 17> kPresets = {{
    {"TopLeft", {{{0, 1}, {0, 1}}}},
    {"TopCenter", {{{0.5f, 1}, {0.5f, 1}}}},
    {"TopRight", {{{1, 1}, {1, 1}}}},
    {"MiddleLeft", {{{0, 0.5f}, {0, 0.5f}}}},
    {"MiddleCenter", {{{0.5f, 0.5f}, {0.5f, 0.5f}}}},
    {"MiddleRight", {{{1, 0.5f}, {1, 0.5f}}}},
    {"BottomLeft", {{{0, 0}, {0, 0}}}},
    {"BottomCenter", {{{0.5f, 0}, {0.5f, 0}}}},
    {"BottomRight", {{{1, 0}, {1, 0}}}},
    {"BottomStretch", std::nullopt},
    {"StretchLeft", {{{0, 0}, {0, 1}}}},
    {"StretchRight", {{{1, 0}, {1, 1}}}},
    {"StretchCenter", {{{0.5f, 0}, {0.5f, 1}}}},
    {"StretchTop", {{{0, 1}, {1, 1}}}},
    {"StretchMiddle", {{{0, 0.5f}, {1, 0.5f}}}},
    {"StretchBottom", {{{0, 0}, {1, 0}}}},
    {"StretchAll", {{{0, 0}, {1, 1}}}},
}};

// The range check covers integers cast to the enum; a value outside the table gives null.
const PresetAnchors* Find(RectTransformExtensions::AnchorPresets preset) {
  const auto i = static_cast<int32_t>(preset);
  return i >= 0 && i < static_cast<int32_t>(kPresets.size()) ? &kPresets[static_cast<std::size_t>(i)]
                                                             : nullptr;
}

}  // namespace

void RectTransformExtensions::SetLeft(RectTransform& rt, float left) {
  rt.SetOffsetMin({left, rt.offsetMin().y});
}
// An inset of 10 is stored as -10, because the offset grows to the right while the inset grows to
// the left.
void RectTransformExtensions::SetRight(RectTransform& rt, float right) {
  rt.SetOffsetMax({-right, rt.offsetMax().y});
}
void RectTransformExtensions::SetTop(RectTransform& rt, float top) {
  rt.SetOffsetMax({rt.offsetMax().x, -top});
}
void RectTransformExtensions::SetBottom(RectTransform& rt, float bottom) {
  rt.SetOffsetMin({rt.offsetMin().x, bottom});
}

// Shifts the position by the distance between the old and new anchor midpoints, scaled by the
// parent's size. With a parent 200 wide, x 30 and both anchors going from 0 to 1, the result is 30
// + (0 - 1) * 200 = -170.
Vector2 RectTransformExtensions::GetAnchoredPositionForNewAnchors(const RectTransform& rt,
                                                                  Vector2 newAnchorMin,
                                                                  Vector2 newAnchorMax) {
  const RectTransform* parent = rt.parentRectTransform();
  const Vector2 pos = rt.anchoredPosition();
  if (!parent) {
    engine::Log::Error("RectTransform의 부모가 RectTransform이 아닙니다.");
    return pos;
  }
  const engine::Rect pr = parent->rect();
  const Vector2 oldMin = rt.anchorMin();
  const Vector2 oldMax = rt.anchorMax();
  return {pos.x + ((oldMin.x + oldMax.x) / 2 - (newAnchorMin.x + newAnchorMax.x) / 2) * pr.width,
          pos.y + ((oldMin.y + oldMax.y) / 2 - (newAnchorMin.y + newAnchorMax.y) / 2) * pr.height};
}

void RectTransformExtensions::SetAnchoredPositionForNewAnchorPreset(RectTransform& rt, AnchorPresets preset) {
  const PresetAnchors* p = Find(preset);
  if (!p || !p->anchors) {
    engine::Log::Warning("지원하지 않는 AnchorPreset: " + PresetName(preset));
    return;
  }
  const auto [min, max] = *p->anchors;
  // This must run before the anchors are written: it reads the old ones from rt, and afterwards
  // the shift would come out as zero.
  const Vector2 position = GetAnchoredPositionForNewAnchors(rt, min, max);
  rt.SetAnchorMin(min);
  rt.SetAnchorMax(max);
  rt.SetAnchoredPosition(position);
}

// A value outside the table is given as its number, so 42 reads "42" in the warning.
std::string RectTransformExtensions::PresetName(AnchorPresets preset) {
  const PresetAnchors* p = Find(preset);
  return p ? p->name : std::to_string(static_cast<int32_t>(preset));
}
