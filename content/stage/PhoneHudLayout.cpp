/*
 * Rearranges an already built HUD for a phone by adding markers and components to its named
 * children. PhoneHudLayout::Start pins the children to the screen edges, then gives
 * MobileMatchHudEdges the boss bar and captions to stretch between markers on the HP and earned
 * panels. When both panels exist it also adds PhoneBossGaugeRow, which shares those markers and
 * moves the gauge's parts whenever the room between them crosses its limit. Widgets are found by
 * name, so renaming one where the HUD is built drops it from this layout.
 */
#include "content/stage/PhoneHudLayout.h"

#include "content/boot/BootWidgets.h"

#include <algorithm>
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileMatchHudEdges.h"
#include "game/UI/Mobile/MobileRectOverride.h"

namespace content::stagekit {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Searches direct children and stops at the first match; null means no such name, or a match
// without a RectTransform.
RectTransform* Child(engine::Transform& parent, const char* name) {
  for (engine::Transform* c : parent.children())
    if (c->name() == name) return engine::RectTransformOf(c->gameObject());
  return nullptr;
}

// The gauge's fill and tick marks follow its width once the bar is stretched.
void MakeBarStretchable(RectTransform& bar) {
  // Read before any anchor changes, since the children's sizes and positions below are converted
  // relative to the width they were built for.
  const engine::Rect r = bar.rect();
  for (engine::Transform* c : bar.children()) {
    RectTransform* rt = engine::RectTransformOf(c->gameObject());
    if (!rt) continue;
    if (c->name() == "Fill") {
      const Vector2 size = rt->sizeDelta();
      rt->SetAnchorMin(Vector2(0, 0.5f));
      rt->SetAnchorMax(Vector2(1, 0.5f));
      // With anchors at both ends, sizeDelta is the difference from the bar's width: a 492 wide
      // fill in a 500 wide bar gets -8, and so keeps 4 units free at either end after stretching.
      rt->SetSizeDelta(Vector2(size.x - r.width, size.y));
      rt->SetAnchoredPosition(Vector2(0, 0));
    } else if (c->name() == "Tick") {
      const Vector2 p = rt->anchoredPosition();
      // A tick at x -200 in a bar running from -250 to 250 gets (-200 + 250) / 500 = 0.1, and
      // stays at one tenth when the bar is stretched.
      const float fraction = (p.x - r.xMin()) / r.width;
      rt->SetAnchorMin(Vector2(fraction, 0.5f));
      rt->SetAnchorMax(Vector2(fraction, 0.5f));
      rt->SetAnchoredPosition(Vector2(0, p.y));
    }
  }
}

// An invisible sliver at one side of a widget's content, for the gauge to end against.
RectTransform& EdgeMarker(RectTransform& widget, bool rightSide) {
  float x = rightSide ? -1e9f : 1e9f;
  for (engine::Transform* c : widget.children())
    if (RectTransform* rt = engine::RectTransformOf(c->gameObject());
        rt && c->GetComponent<engine::Graphic>()) {
      const engine::Rect r = rt->rect();
      const float edge = rt->anchoredPosition().x + (rightSide ? r.xMax() : r.xMin());
      x = rightSide ? std::max(x, edge) : std::min(x, edge);
    }
  // Still near the starting value, so no child had both a RectTransform and a Graphic; the marker
  // then goes to x 0.
  if (x > 1e8f || x < -1e8f) x = 0;
  engine::GameObject& marker = engine::CreateUIObject(rightSide ? "RightEdge" : "LeftEdge", &widget);
  RectTransform& rt = *engine::RectTransformOf(marker);
  rt.SetSizeDelta(Vector2(1, 1));
  // Half a unit inwards, so the outer side of the one-unit marker lies on the edge itself: a right
  // edge at 230 puts its centre at 229.5.
  rt.SetAnchoredPosition(Vector2(rightSide ? x - 0.5f : x + 0.5f, 0));
  engine::Image& image = engine::AddComponentTo<engine::Image>(marker);
  image.SetColor(engine::Color(0, 0, 0, 0));
  image.SetRaycastTarget(false);
  return rt;
}

}  // namespace

void PhoneHudLayout::Start() {
  if (!MobilePlatform::IsMobile()) return;
  engine::Transform& root = transform();
  boot::PinChildrenToEdgesOnPhone(root);

  RectTransform* boss = Child(root, "BossGauge");
  RectTransform* hp = Child(root, "PlayerHP");
  if (!boss || !hp) return;
  auto& edges = engine::AddComponentTo<MobileMatchHudEdges>(boss->gameObject());
  // Kept off until the references, insets and targets are filled in, and switched on once they
  // are.
  edges.SetEnabled(false);
  // Between the HP panel's right end and the earned panel's left end, on the top row.
  RectTransform& hpRight = EdgeMarker(*hp, true);
  edges.leftReference = &hpRight;
  edges.mirrorRightEdgeWhenLeftMissing = false;
  RectTransform* earned = Child(root, "Earned");
  if (earned) edges.rightReference = &EdgeMarker(*earned, false);
  else edges.mirrorRightEdgeWhenLeftMissing = true;
  edges.leftEdgeInset = 24;
  edges.rightEdgeInset = 24;
  std::vector<engine::Ref<RectTransform>> parts;
  if (RectTransform* bar = Child(*boss, "Bar")) {
    MakeBarStretchable(*bar);
    edges.targets.push_back({bar, 0});
    parts.emplace_back(bar);
  }
  for (const char* part : {"Incoming", "Present"})
    if (RectTransform* holder = Child(*boss, part)) {
      // The holder is what PhoneBossGaugeRow moves, while its labels are what the matcher resizes.
      parts.emplace_back(holder);
      for (engine::Text* label : holder->GetComponentsInChildren<engine::Text>(true)) {
        // One line that shrinks to a narrow gauge's width instead of wrapping.
        label->SetEnableWordWrapping(false);
        // The present size becomes the ceiling, so a caption can shrink as far as 10 but does not
        // grow on a wide gauge.
        label->SetFontSizeMax(label->fontSize());
        label->SetFontSizeMin(10);
        label->SetEnableAutoSizing(true);
        edges.targets.push_back({engine::RectTransformOf(label->gameObject()), 0});
      }
    }
  edges.SetEnabled(true);
  // Without the earned panel there is no right-hand end to measure the room against, so the gauge
  // stays on the top row.
  if (!earned) return;
  auto& row = engine::AddComponentTo<PhoneBossGaugeRow>(gameObject());
  row.edges = &edges;
  row.hpLeft = &EdgeMarker(*hp, false);
  row.hpRight = &hpRight;
  row.earnedLeft = edges.rightReference;
  row.parts = std::move(parts);
}

void PhoneBossGaugeRow::LateUpdate() {
  MobileMatchHudEdges* matcher = edges.Get();
  RectTransform *left = hpLeft.Get(), *right = hpRight.Get(), *end = earnedLeft.Get();
  if (!matcher || !left || !right || !end) return;
  const engine::Matrix4x4 toLocal = transform().worldToLocalMatrix();
  // Measured between the two panels and not from the gauge, so moving the gauge cannot change the
  // answer and make it jump back.
  const float room =
      toLocal.MultiplyPoint3x4(end->position()).x - toLocal.MultiplyPoint3x4(right->position()).x - 2 * topRowInset;
  // A gap of 240 leaves 240 - 48 = 192 with the default inset, under kMinWidth, so the gauge goes
  // down.
  const bool lower = room < kMinWidth;
  // The move below is relative, so it must run once per change; repeated each frame it would shift
  // the parts by another kDrop.
  if (lower == lowered_) return;
  lowered_ = lower;
  for (const auto& ref : parts)
    if (RectTransform* part = ref.Get()) {
      const Vector2 p = part->anchoredPosition();
      part->SetAnchoredPosition(Vector2(p.x, p.y + (lower ? -kDrop : kDrop)));
    }
  // On its own row the gauge starts flush with the HP panel's left end; the right reference and
  // its inset stay as Start set them.
  matcher->leftReference = lower ? left : right;
  matcher->leftEdgeInset = lower ? 0 : topRowInset;
  // Matched again from the parts' desktop widths, this frame.
  matcher->SetEnabled(false);
  matcher->SetEnabled(true);
}

}  // namespace content::stagekit
