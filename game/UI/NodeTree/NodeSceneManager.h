#pragma once
// The node map's view: the scroll view pans it, this adds zoom about the pointer (mouse
// wheel, gamepad triggers through ZoomAtMousePosition) and keeps pan and zoom in statics so
// the map comes back as it was left when the node scene is entered again.
//
//   NodeSceneManager::instance()->ZoomAtMousePosition(+1.0f, pointer, 0.0f);
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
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
  bool useMouseWheelForZoom = true;
  float wheelZoomSensitivity = 1.0f;

  float GetCurrentZoom() const;
  // delta in zoom steps (one wheel notch = 1 = zoomSpeed) about a screen point.
  void ZoomAtMousePosition(float delta, engine::Vector2 screenPoint, float duration);
  // Brings the content-local point (relative to the content pivot) to the viewport centre.
  void ZoomToCenter(engine::Vector2 contentPoint, float zoom);
  void SetZoom(float zoom);
  void StopScrollInertia();

  // Tests: forget the remembered view.
  static void ResetRememberedView();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::RectTransform* Content() const;
  engine::Vector2 Clamp(engine::Vector2 position, float zoom) const;
  void ApplyZoom(float zoom);

  static engine::Ref<NodeSceneManager> instance_;
  engine::Vector3 originScale{1, 1, 1};
};
