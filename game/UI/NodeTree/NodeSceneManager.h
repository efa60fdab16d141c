#pragma once
// The node map's view: the scroll view pans it, this adds zoom about the pointer (mouse
// wheel, gamepad triggers through ZoomAtMousePosition), two-finger pinch on phones, eased
// moves that bring a point to the centre, and keeps pan and zoom in statics so the map comes
// back as it was left when the node scene is entered again.
//
//   NodeSceneManager::instance()->ZoomAtMousePosition(+1.0f, pointer, 0.0f);
//   NodeSceneManager::instance()->ZoomToCenter(cellCentre, 1.5f, [] { /* arrived */ });
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/NodeTree/NodeMapView.h"

class NodeSceneManager : public engine::Behaviour {
 public:
  static std::optional<engine::Vector2> rememberScrollPosition;
  static std::optional<float> rememberScrollZoom;
  static NodeSceneManager* instance() { return instance_.Get(); }

  engine::Ref<engine::ScrollRect> scroll_Nodes;
  float minZoom = 0.5f;
  float maxZoom = 3.0f;
  float zoomSpeed = 0.1f;
  float currentZoom = 1.0f;
  float ScrollDuration = 0.5f;
  float ZoomDuration = 0.5f;
  bool useMouseWheelForZoom = true;
  float wheelZoomSensitivity = 1.0f;
  float pinchZoomSensitivity = 1.0f;

  float GetCurrentZoom() const;
  float CurrentZoom() const { return currentZoom; }
  // delta in zoom steps (one wheel notch = 1 = zoomSpeed) about a screen point; eased over
  // duration when it is above 0.
  void ZoomAtMousePosition(float delta, engine::Vector2 screenPoint, float duration);
  // Eases the view so the content-local point (relative to the content pivot, unscaled)
  // comes to the viewport centre at the zoom, then runs onArrived.
  void ZoomToCenter(engine::Vector2 contentPoint, float zoom, std::function<void()> onArrived = {});
  void ZoomToCenter(const engine::RectTransform& target, float zoom);
  // The same at the current zoom.
  void ScrollToCenter(engine::Vector2 contentPoint);
  void ScrollToCenter(const engine::RectTransform& target);
  void SetZoom(float zoom, float duration = 0.0f);
  void ResetZoom(float duration) { SetZoom(1.0f, duration); }
  void ScrollEnabled(bool enabled);
  void StopScrollInertia();
  // The content-local point (relative to its pivot, unscaled) of a rectangle's centre.
  engine::Vector2 ContentPointOf(const engine::RectTransform& target) const;
  bool IsPinching() const { return isPinching; }
  bool IsPinchRaycastBlocked() const { return isPinchRaycastBlocked; }

  // Tests: forget the remembered view.
  static void ResetRememberedView();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::RectTransform* Content() const;
  engine::Vector2 Clamp(engine::Vector2 position, float zoom) const;
  void StoreZoom(float zoom);
  void KillTweens();
  void TweenTo(engine::Vector2 position, float zoom, float zoomSeconds, float scrollSeconds,
               std::function<void()> onArrived);
  void UpdatePinch();
  bool PinchMayStart(engine::Vector2 start0, engine::Vector2 start1) const;
  void SetPinchRaycastBlock();
  void RemovePinchRaycastBlock();
  void EndScrollDrag();

  static engine::Ref<NodeSceneManager> instance_;
  engine::Vector3 originScale{1, 1, 1};
  engine::TweenPtr scrollTweener, zoomTweener;

  bool isPinching = false;
  int pinchTouchId0 = -1, pinchTouchId1 = -1;
  float pinchPrevDistance = 0.0f;
  bool isPinchRaycastBlocked = false;
  std::vector<int> pinchHeldTouchIds;
  engine::Ref<engine::CanvasGroup> pinchRaycastBlocker;
  bool pinchPrevBlockerEnabled = true, pinchPrevBlocksRaycasts = true;
  bool isPinchScrollLocked = false;
  bool pinchPrevHorizontal = true, pinchPrevVertical = true;
  bool isPinchSensitivityWarned = false;
  mutable bool isPinchNoEventSystemWarned = false;
};
