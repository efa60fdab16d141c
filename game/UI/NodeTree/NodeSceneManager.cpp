#include "game/UI/NodeTree/NodeSceneManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

std::optional<engine::Vector2> NodeSceneManager::rememberScrollPosition;
std::optional<float> NodeSceneManager::rememberScrollZoom;
engine::Ref<NodeSceneManager> NodeSceneManager::instance_;

void NodeSceneManager::ResetRememberedView() {
  rememberScrollPosition.reset();
  rememberScrollZoom.reset();
}

void NodeSceneManager::Awake() { instance_ = this; }

void NodeSceneManager::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

engine::RectTransform* NodeSceneManager::Content() const {
  auto* scroll = scroll_Nodes.Get();
  return scroll && scroll->viewport() ? scroll->content() : nullptr;
}

float NodeSceneManager::GetCurrentZoom() const {
  const auto* content = Content();
  return content ? NodeMapZoom(content->localScale().x, originScale.x) : 1.0f;
}

engine::Vector2 NodeSceneManager::Clamp(engine::Vector2 position, float zoom) const {
  const auto* content = Content();
  const auto* viewport = scroll_Nodes->viewport();
  const engine::Vector2 contentSize = content->rect().size() * std::fabs(originScale.x);
  return ClampNodeMapPosition(position, zoom, contentSize, viewport->rect().size(), content->pivot(),
                              {scroll_Nodes->horizontal(), scroll_Nodes->vertical()});
}

void NodeSceneManager::ApplyZoom(float zoom) {
  currentZoom = zoom;
  rememberScrollZoom = zoom;
  Content()->SetLocalScale(originScale * zoom);
}

void NodeSceneManager::StopScrollInertia() {
  if (auto* scroll = scroll_Nodes.Get()) scroll->StopMovement();
}

void NodeSceneManager::Start() {
  auto* content = Content();
  if (!content) return;
  originScale = content->localScale();
  if (std::fabs(originScale.x) < 1e-6f) originScale = engine::Vector3(1, 1, 1);
  if (useMouseWheelForZoom) scroll_Nodes->SetScrollSensitivity(0.0f);
  if (!rememberScrollPosition) rememberScrollPosition = content->anchoredPosition();
  if (!rememberScrollZoom) rememberScrollZoom = currentZoom;
  // Back to the view that was left (on the first visit, the layout's own view).
  const float zoom = std::clamp(*rememberScrollZoom, minZoom, maxZoom);
  ApplyZoom(zoom);
  content->SetAnchoredPosition(Clamp(*rememberScrollPosition, zoom));
}

void NodeSceneManager::Update() {
  if (!useMouseWheelForZoom || !Content()) return;
  const auto& input = engine::Engine::Current().input();
  const float wheel = input.mouseScroll().y;
  if (std::fabs(wheel) < 1e-5f) return;
  const engine::Vector2 mouse = input.mousePosition();
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(*scroll_Nodes->viewport(), mouse, nullptr))
    return;
  ZoomAtMousePosition(wheel / engine::InputState::kWheelPerNotch * wheelZoomSensitivity, mouse, 0.0f);
}

void NodeSceneManager::LateUpdate() {
  if (auto* content = Content()) rememberScrollPosition = content->anchoredPosition();
}

void NodeSceneManager::ZoomAtMousePosition(float delta, engine::Vector2 screenPoint, float /*duration*/) {
  auto* content = Content();
  if (!content) return;
  StopScrollInertia();
  const float oldZoom = GetCurrentZoom();
  const float newZoom = std::clamp(oldZoom + zoomSpeed * delta, minZoom, maxZoom);
  if (std::fabs(newZoom - oldZoom) < 1e-6f) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, screenPoint, nullptr,
                                                                        local))
    return;
  const engine::Vector2 moved =
      NodeMapPositionAfterZoom(content->anchoredPosition(), local, originScale.x, oldZoom, newZoom);
  ApplyZoom(newZoom);
  content->SetAnchoredPosition(Clamp(moved, newZoom));
}

void NodeSceneManager::ZoomToCenter(engine::Vector2 contentPoint, float zoom) {
  auto* content = Content();
  if (!content) return;
  StopScrollInertia();
  zoom = std::clamp(zoom, minZoom, maxZoom);
  ApplyZoom(zoom);
  // The viewport centre sits at the content's anchor when the anchor is the viewport centre;
  // moving by -point x scale brings the point there.
  const engine::Vector2 target = engine::Vector2{0, 0} - contentPoint * (originScale.x * zoom);
  content->SetAnchoredPosition(Clamp(target, zoom));
}

void NodeSceneManager::SetZoom(float zoom) {
  if (!Content()) return;
  ApplyZoom(std::clamp(zoom, minZoom, maxZoom));
}
