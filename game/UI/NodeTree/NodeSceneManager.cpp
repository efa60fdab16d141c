/*
 * Pans and zooms the node map's scroll content in answer to the mouse wheel, a two-finger pinch
 * and calls that centre on a point. Start opens the remembered view; later zoom requests are
 * clamped, recorded through StoreZoom and applied at once or by tween. The pan is recorded
 * separately, in LateUpdate, from where the content really is. Content() is null unless the scroll
 * view, its viewport and its content are all there, so it is tested before the view is touched. A
 * pinch also switches off raycasts and scrolling on the map until its fingers lift.
 */
#include "game/UI/NodeTree/NodeSceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/EventSystems/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"

// Static so that the view outlives the manager: the next instance reads these back in Start. While
// they are empty, Start takes the layout's own view.
std::optional<engine::Vector2> NodeSceneManager::rememberScrollPosition;
std::optional<float> NodeSceneManager::rememberScrollZoom;
engine::Ref<NodeSceneManager> NodeSceneManager::instance_;

namespace {
constexpr engine::Ease kViewEase = engine::Ease::InOutSine;

bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace

void NodeSceneManager::ResetRememberedView() {
  rememberScrollPosition.reset();
  rememberScrollZoom.reset();
}

void NodeSceneManager::Awake() { instance_ = this; }

void NodeSceneManager::OnDisable() {
  // LateUpdate does not run while the component is disabled, so a block left on would keep the map
  // deaf to taps.
  RemovePinchRaycastBlock();
  isPinching = false;
}

void NodeSceneManager::OnDestroy() {
  if (rememberScrollPosition && rememberScrollZoom) {
    engine::Log::Info(fmt::format("[NodeSceneManager] view left at ({:.1f}, {:.1f}) zoom {:.3f}",
                                  rememberScrollPosition->x, rememberScrollPosition->y, *rememberScrollZoom));
  }
  KillTweens();
  RemovePinchRaycastBlock();
  // Another manager may already have taken instance_ in its Awake, so only the current holder
  // clears it.
  if (instance_.Get() == this) instance_.Reset();
}

engine::RectTransform* NodeSceneManager::Content() const {
  auto* scroll = scroll_Nodes.Get();
  return scroll && scroll->viewport() ? scroll->content() : nullptr;
}

// Reads the live scale, not currentZoom, so in the middle of a tween it gives the zoom on screen
// rather than the target.
float NodeSceneManager::GetCurrentZoom() const {
  const auto* content = Content();
  return content ? NodeMapZoom(content->localScale().x, originScale.x) : 1.0f;
}

// Callers must have checked Content() first, since the pointers are used untested here. The size
// carries only the origin scale, because ClampNodeMapPosition applies the zoom itself: a 2000-wide
// rect at origin scale 0.5 goes in as 1000.
engine::Vector2 NodeSceneManager::Clamp(engine::Vector2 position, float zoom) const {
  const auto* content = Content();
  const auto* viewport = scroll_Nodes->viewport();
  const engine::Vector2 contentSize = content->rect().size() * std::fabs(originScale.x);
  // While a pinch holds the scroll axes off, the clamp still follows the axes as they were.
  const NodeMapAxes axes = isPinchScrollLocked
                               ? NodeMapAxes{pinchPrevHorizontal, pinchPrevVertical}
                               : NodeMapAxes{scroll_Nodes->horizontal(), scroll_Nodes->vertical()};
  return ClampNodeMapPosition(position, zoom, contentSize, viewport->rect().size(), content->pivot(), axes);
}

void NodeSceneManager::StoreZoom(float zoom) {
  currentZoom = zoom;
  rememberScrollZoom = zoom;
}

void NodeSceneManager::KillTweens() {
  if (scrollTweener) scrollTweener->Kill();
  if (zoomTweener) zoomTweener->Kill();
  scrollTweener.reset();
  zoomTweener.reset();
}

void NodeSceneManager::StopScrollInertia() {
  if (auto* scroll = scroll_Nodes.Get()) scroll->StopMovement();
}

void NodeSceneManager::ScrollEnabled(bool enabled) {
  if (auto* scroll = scroll_Nodes.Get()) scroll->SetEnabled(enabled);
}

void NodeSceneManager::Start() {
  auto* content = Content();
  if (!content) return;
  // This scale counts as zoom 1 and later scales are originScale times a zoom, so it has to be
  // read before anything changes it. A collapsed content would make every zoom come out as 0,
  // hence the fallback to 1.
  originScale = content->localScale();
  if (std::fabs(originScale.x) < 1e-6f) originScale = engine::Vector3(1, 1, 1);
  // Otherwise one turn of the wheel would both zoom here and scroll the map.
  if (useMouseWheelForZoom) scroll_Nodes->SetScrollSensitivity(0.0f);
  if (!rememberScrollPosition) rememberScrollPosition = content->anchoredPosition();
  if (!rememberScrollZoom) rememberScrollZoom = currentZoom;
  // Back to the view that was left; on the first visit, the layout's own view.
  const float zoom = std::clamp(*rememberScrollZoom, minZoom, maxZoom);
  StoreZoom(zoom);
  const engine::Vector2 position = Clamp(*rememberScrollPosition, zoom);
  engine::Log::Info(fmt::format("[NodeSceneManager] view opens at ({:.1f}, {:.1f}) zoom {:.3f}", position.x,
                                position.y, zoom));
  TweenTo(position, zoom, ZoomDuration, ScrollDuration, {});
}

void NodeSceneManager::Update() {
  if (!Content()) return;
  if (engine::Platform::IsMobile()) UpdatePinch();
  if (!useMouseWheelForZoom) return;
  // A pending tutorial holds every input, the wheel too.
  if (HalcyInputManager::IsAllInputBlocked()) return;
  const auto& input = engine::Engine::Current().input();
  const float wheel = input.mouseScroll().y;
  if (std::fabs(wheel) < 1e-5f) return;
  const engine::Vector2 mouse = input.mousePosition();
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(*scroll_Nodes->viewport(), mouse, nullptr))
    return;
  ZoomAtMousePosition(wheel / engine::InputState::kWheelPerNotch * wheelZoomSensitivity, mouse, 0.0f);
}

void NodeSceneManager::LateUpdate() {
  // Taken every frame, so drags, inertia and tweens are all covered and the last value is at hand
  // when the scene goes away.
  if (auto* content = Content()) rememberScrollPosition = content->anchoredPosition();
  if (!isPinchRaycastBlocked) return;
  // The block lasts until every finger that was down when it began has lifted, so lifting
  // the fingers never clicks a node.
  const auto& touches = engine::Engine::Current().input().touches();
  const bool held = std::any_of(pinchHeldTouchIds.begin(), pinchHeldTouchIds.end(), [&](int id) {
    return std::any_of(touches.begin(), touches.end(),
                       [&](const engine::TouchState& t) { return t.id == id && !t.ended; });
  });
  if (!held) RemovePinchRaycastBlock();
}

// Moves zoom and pan together, replacing the tweens that were running. onArrived hangs on the pan
// tween alone, so it follows scrollSeconds even if the zoom takes longer. Without content it is
// called at once, so a caller waiting for the arrival is not left hanging.
void NodeSceneManager::TweenTo(engine::Vector2 position, float zoom, float zoomSeconds, float scrollSeconds,
                               std::function<void()> onArrived) {
  auto* content = Content();
  if (!content) {
    if (onArrived) onArrived();
    return;
  }
  KillTweens();
  zoomTweener = engine::Tweens::Scale(*content, originScale * zoom, zoomSeconds);
  zoomTweener->SetEase(kViewEase);
  scrollTweener = engine::Tweens::AnchorPos(*content, position, scrollSeconds);
  scrollTweener->SetEase(kViewEase);
  if (onArrived) scrollTweener->OnComplete(std::move(onArrived));
}

// Changes the zoom by zoomSpeed times delta and keeps the content under screenPoint in place, as
// far as the clamp lets it. Inertia and tweens are stopped before the zoom is read, since they
// would go on moving the content away from the result.
void NodeSceneManager::ZoomAtMousePosition(float delta, engine::Vector2 screenPoint, float duration) {
  auto* content = Content();
  if (!content) return;
  StopScrollInertia();
  KillTweens();
  const float oldZoom = GetCurrentZoom();
  const float newZoom = std::clamp(oldZoom + zoomSpeed * delta, minZoom, maxZoom);
  if (Approximately(newZoom, oldZoom)) return;
  StoreZoom(newZoom);
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, screenPoint, nullptr,
                                                                        local))
    return;
  const engine::Vector2 moved = Clamp(
      NodeMapPositionAfterZoom(content->anchoredPosition(), local, originScale.x, oldZoom, newZoom), newZoom);
  if (duration > 0.0f) {
    TweenTo(moved, newZoom, duration, duration, {});
    return;
  }
  content->SetLocalScale(originScale * newZoom);
  content->SetAnchoredPosition(moved);
}

// Going through world space gives a point in the content's own unscaled coordinates, so for a node
// inside the content the result does not depend on the current pan or zoom.
engine::Vector2 NodeSceneManager::ContentPointOf(const engine::RectTransform& target) const {
  const auto* content = Content();
  if (!content) return {};
  const engine::Vector2 c = target.rect().center();
  const engine::Vector3 world = target.TransformPoint(engine::Vector3(c.x, c.y, 0.0f));
  const engine::Vector3 local = content->InverseTransformPoint(world);
  return {local.x, local.y};
}

void NodeSceneManager::ZoomToCenter(engine::Vector2 contentPoint, float zoom,
                                    std::function<void()> onArrived) {
  auto* content = Content();
  if (!content) {
    if (onArrived) onArrived();
    return;
  }
  StopScrollInertia();
  zoom = std::clamp(zoom, minZoom, maxZoom);
  StoreZoom(zoom);
  // The content's anchor is the viewport centre: moving it by -point x scale brings the
  // point there.
  const engine::Vector2 target = engine::Vector2{0, 0} - contentPoint * (originScale.x * zoom);
  TweenTo(Clamp(target, zoom), zoom, ZoomDuration, ScrollDuration, std::move(onArrived));
}

void NodeSceneManager::ZoomToCenter(const engine::RectTransform& target, float zoom) {
  ZoomToCenter(ContentPointOf(target), zoom);
}

void NodeSceneManager::ScrollToCenter(engine::Vector2 contentPoint) {
  ZoomToCenter(contentPoint, GetCurrentZoom());
}

void NodeSceneManager::ScrollToCenter(const engine::RectTransform& target) {
  ScrollToCenter(ContentPointOf(target));
}

// Changes the scale only: the anchored position is not touched, and a running pan tween carries
// on.
void NodeSceneManager::SetZoom(float zoom, float duration) {
  auto* content = Content();
  if (!content) return;
  zoom = std::clamp(zoom, minZoom, maxZoom);
  StoreZoom(zoom);
  if (duration > 0.0f) {
    if (zoomTweener) zoomTweener->Kill();
    zoomTweener = engine::Tweens::Scale(*content, originScale * zoom, duration);
    zoomTweener->SetEase(kViewEase);
    return;
  }
  content->SetLocalScale(originScale * zoom);
}

// --- pinch ---------------------------------------------------------------------------------

void NodeSceneManager::EndScrollDrag() {
  // Hands the scroll view a made-up left-button release, so a drag begun by the first finger does
  // not go on panning during the pinch.
  auto* scroll = scroll_Nodes.Get();
  if (!scroll || !scroll->isDragging()) return;
  engine::PointerEventData end;
  end.button = engine::PointerEventData::InputButton::Left;
  scroll->OnEndDrag(end);
}

bool NodeSceneManager::PinchMayStart(engine::Vector2 start0, engine::Vector2 start1) const {
  const auto& viewport = *scroll_Nodes->viewport();
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(viewport, start0, nullptr) ||
      !engine::RectTransformUtility::RectangleContainsScreenPoint(viewport, start1, nullptr))
    return false;
  if (!engine::EventSystem::current()) {
    if (!isPinchNoEventSystemWarned) {
      isPinchNoEventSystemWarned = true;
      engine::Log::Warning(
          "[NodeSceneManager] no UI event system: a pinch cannot tell whether it starts over a popup, so it "
          "does not start");
    }
    return false;
  }
  // Each finger must start on the map itself, not on a popup or menu lying over it.
  std::vector<engine::RaycastResult> hits;
  for (const engine::Vector2 start : {start0, start1}) {
    hits.clear();
    engine::EventSystem::RaycastAll(start, hits);
    if (hits.empty()) {
      // While the block is on, the map itself takes no raycasts, so an empty hit list means that
      // nothing lies over it. This comes up when one pinch finger lifts and lands again while the
      // other stays down.
      if (!isPinchRaycastBlocked) return false;
      continue;
    }
    const engine::GameObject* top = hits.front().gameObject.Get();
    if (!top || !engine::TransformOf(*top).IsChildOf(scroll_Nodes->transform())) return false;
  }
  return true;
}

void NodeSceneManager::SetPinchRaycastBlock() {
  // A second call must not save the already blocked state as the one to restore.
  if (isPinchRaycastBlocked) return;
  isPinchRaycastBlocked = true;
  auto& scrollObject = scroll_Nodes->gameObject();
  auto* group = engine::FindComponent<engine::CanvasGroup>(scrollObject);
  if (!group) group = &engine::AddComponentTo<engine::CanvasGroup>(scrollObject);
  pinchRaycastBlocker = group;
  pinchPrevBlockerEnabled = group->enabled();
  pinchPrevBlocksRaycasts = group->blocksRaycasts();
  group->SetEnabled(true);
  group->SetBlocksRaycasts(false);
  pinchPrevHorizontal = scroll_Nodes->horizontal();
  pinchPrevVertical = scroll_Nodes->vertical();
  scroll_Nodes->SetHorizontal(false);
  scroll_Nodes->SetVertical(false);
  isPinchScrollLocked = true;
  pinchHeldTouchIds.clear();
}

void NodeSceneManager::RemovePinchRaycastBlock() {
  if (!isPinchRaycastBlocked) return;
  isPinchRaycastBlocked = false;
  if (auto* group = pinchRaycastBlocker.Get()) {
    group->SetBlocksRaycasts(pinchPrevBlocksRaycasts);
    group->SetEnabled(pinchPrevBlockerEnabled);
  }
  pinchRaycastBlocker.Reset();
  if (isPinchScrollLocked) {
    if (auto* scroll = scroll_Nodes.Get()) {
      scroll->SetHorizontal(pinchPrevHorizontal);
      scroll->SetVertical(pinchPrevVertical);
    }
    isPinchScrollLocked = false;
    EndScrollDrag();
  }
  pinchHeldTouchIds.clear();
}

// Follows the first two touches that are still down. The frame that starts a pinch only records
// the ids and the distance; zooming begins on the next one, from the change in distance. Losing a
// finger ends the pinch but not the raycast block, which LateUpdate lifts.
void NodeSceneManager::UpdatePinch() {
  const auto& touches = engine::Engine::Current().input().touches();
  const engine::TouchState* pressed[2] = {nullptr, nullptr};
  int count = 0;
  for (const auto& t : touches) {
    if (t.ended) continue;
    if (count < 2) pressed[count] = &t;
    ++count;
  }
  if (count < 2) {
    isPinching = false;
    return;
  }
  const engine::TouchState& a = *pressed[0];
  const engine::TouchState& b = *pressed[1];
  const float d = (a.position - b.position).magnitude();
  if (isPinching && a.id == pinchTouchId0 && b.id == pinchTouchId1) {
    EndScrollDrag();
    StopScrollInertia();
    const float previous = pinchPrevDistance;
    pinchPrevDistance = d;
    // Fingers almost on top of each other would give a huge or undefined ratio. The new distance
    // is already stored, so the next frame compares against a current value.
    if (d < 1.0f || previous < 1.0f) return;
    const float ratio = d / previous;
    if (Approximately(ratio, 1.0f)) return;
    // The division by zoomSpeed below needs a positive value, and a sensitivity of 0 or less would
    // freeze or reverse the pinch. The Korean message says that pinch zoom cannot be applied and
    // the value must be above 0; it is logged once.
    if (pinchZoomSensitivity <= 0.0f || zoomSpeed <= 0.0f) {
      if (!isPinchSensitivityWarned) {
        isPinchSensitivityWarned = true;
        engine::Log::Warning(
            pinchZoomSensitivity <= 0.0f
                ? fmt::format("[NodeSceneManager] pinchZoomSensitivity = {} 이므로 핀치 줌을 적용할 수 없음 "
                              "(0보다 커야 함)",
                              pinchZoomSensitivity)
                : fmt::format(
                      "[NodeSceneManager] zoomSpeed = {} 이므로 핀치 줌을 적용할 수 없음 (0보다 커야 함)",
                      zoomSpeed));
      }
      return;
    }
    const float z = GetCurrentZoom();
    const float factor = std::pow(ratio, pinchZoomSensitivity);
    // ZoomAtMousePosition multiplies by zoomSpeed, so dividing here cancels it and the zoom
    // becomes z times factor. Fingers going from 200 to 220 apart at zoom 1 and sensitivity 1 give
    // a ratio of 1.1 and a zoom of 1.1, before clamping.
    ZoomAtMousePosition((z * factor - z) / zoomSpeed, (a.position + b.position) * 0.5f, 0.0f);
    return;
  }
  // A different pair replaces a running pinch at once; a new one must start on the map.
  if (!isPinching && !PinchMayStart(a.startPosition, b.startPosition)) return;
  isPinching = true;
  pinchTouchId0 = a.id;
  pinchTouchId1 = b.id;
  pinchPrevDistance = d;
  // Has to come before the ids are gathered, because it empties that list when it switches the
  // block on.
  SetPinchRaycastBlock();
  // Takes in every finger that is down, not just the pinching pair, so a third one must lift too
  // before the map reacts to taps again.
  for (const auto& t : touches) {
    if (!t.ended) pinchHeldTouchIds.push_back(t.id);
  }
  EndScrollDrag();
}
