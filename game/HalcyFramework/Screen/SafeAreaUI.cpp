/*
 * Anchors its object to the screen's safe area and records the margins around it. Awake notes the
 * orientation, Start makes the first fit, and Update fits again when the orientation flips.
 */
#include "game/HalcyFramework/Screen/SafeAreaUI.h"

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"

using engine::Screen;

SafeAreaUI::Orientation SafeAreaUI::CurrentOrientation() {
  // A square screen counts as landscape.
  return Screen::width() >= Screen::height() ? Orientation::Landscape : Orientation::Portrait;
}

void SafeAreaUI::Awake() { orientation = CurrentOrientation(); }

void SafeAreaUI::Start() { Fit(); }

void SafeAreaUI::Update() {
  const Orientation now = CurrentOrientation();
  if (now == orientation) return;
  Fit();
  orientation = now;
}

void SafeAreaUI::Fit() {
  const engine::Rect safe = Screen::safeArea();
  const auto w = static_cast<float>(Screen::width());
  const auto h = static_cast<float>(Screen::height());
  if (engine::RectTransform* rt = engine::RectTransformOf(gameObject())) {
    // Anchors are fractions of the parent, so the fit assumes a parent that covers the whole
    // screen. With a width of 2400, a safe x of 120 and a safe width of 2160, they run from 0.05
    // to 0.95.
    rt->SetAnchorMin({safe.x / w, safe.y / h});
    rt->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
  }
  MarginRect = safe;
  // The margins are scaled to a screen 720 high, while MarginRect stays in pixels: at height 1080,
  // a margin of 90 becomes 60.
  const float toReference = 720.0f / h;
  LeftBottomMargin = engine::Vector2(safe.x, safe.y) * toReference;
  RightTopMargin = engine::Vector2(w - safe.x - safe.width, h - safe.y - safe.height) * toReference;
}
