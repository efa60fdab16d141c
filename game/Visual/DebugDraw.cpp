/*
 * Draws debug shapes by keeping a map from id to a line renderer on a child object. DrawLine and
 * DrawCircle fetch or create the renderer, apply the common style and replace its points; the hide
 * and remove calls act on the same map. Lines and circles share it, so a line and a circle with
 * the same id overwrite each other.
 */
#include "game/Visual/DebugDraw.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/ObjectCalls.h"

namespace {
constexpr float kDegToRad = 0.01745329252f;
}

DebugDraw* DebugDraw::AddOrGetDebugDraw(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* existing = engine::FindComponent<DebugDraw>(*object)) return existing;
  return &engine::AddComponentTo<DebugDraw>(*object);
}

engine::LineRenderer* DebugDraw::GetOrCreateLineRenderer(const std::string& id) {
  // An entry whose renderer has been destroyed counts as missing and is overwritten with a new one
  // below.
  if (auto it = lineRenderers.find(id); it != lineRenderers.end() && it->second) return it->second.Get();
  engine::GameObject& child = engine::CreateObject("DebugCircle_" + id, &transform());
  engine::TransformOf(child).SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto& line = engine::AddComponentTo<engine::LineRenderer>(child);
  line.SetSharedMaterial(std::make_shared<engine::Material>("Sprites-Default"));
  lineRenderers[id] = &line;
  return &line;
}

void DebugDraw::Style(engine::LineRenderer& line, engine::Color color, bool looped) {
  line.SetLoop(looped);
  // Points are given in world coordinates, so the owner's movement does not shift a drawn shape.
  line.SetUseWorldSpace(true);
  line.SetWidths(0.05f, 0.05f);
  line.material()->SetColor("_Color", color);
  line.SetSortingOrder(100);
  // Brings back a renderer that HideCircle switched off.
  line.SetEnabled(true);
}

void DebugDraw::DrawLine(const std::string& id, engine::Vector3 start, engine::Vector3 end,
                         engine::Color color) {
  engine::LineRenderer* line = GetOrCreateLineRenderer(id);
  Style(*line, color, false);
  line->SetPositions({start, end});
}

void DebugDraw::RemoveLine(const std::string& id) {
  const auto it = lineRenderers.find(id);
  if (it != lineRenderers.end() && it->second) engine::Destroy(&it->second->gameObject());
}

void DebugDraw::DrawCircle(const std::string& id, engine::Vector3 center, float radius, engine::Color color,
                           int segments) {
  if (radius <= 0.0f) {
    HideCircle(id);
    return;
  }
  engine::LineRenderer* line = GetOrCreateLineRenderer(id);
  Style(*line, color, true);
  // No segments would divide the full turn by zero; such a circle has nothing to draw.
  if (segments <= 0) {
    line->SetPositionCount(0);
    return;
  }
  std::vector<engine::Vector3> points;
  points.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    // Four segments give 0, 90, 180 and 270 degrees; the start point is not repeated because the
    // looped style closes the ring.
    const float a = 360.0f / static_cast<float>(segments) * static_cast<float>(i) * kDegToRad;
    points.emplace_back(center.x + std::cos(a) * radius, center.y + std::sin(a) * radius, center.z);
  }
  line->SetPositions(std::move(points));
}

void DebugDraw::HideCircle(const std::string& id) {
  const auto it = lineRenderers.find(id);
  // Keeps the renderer and its entry for the next DrawCircle.
  if (it != lineRenderers.end() && it->second) it->second->SetEnabled(false);
}

void DebugDraw::RemoveCircle(const std::string& id) {
  const auto it = lineRenderers.find(id);
  if (it == lineRenderers.end()) return;
  if (it->second) engine::Destroy(&it->second->gameObject());
  lineRenderers.erase(it);
}

void DebugDraw::OnDestroy() {
  // The child objects are destroyed explicitly, so removing only this component also clears its
  // drawings.
  for (auto& [id, line] : lineRenderers) {
    if (line) engine::Destroy(&line->gameObject());
  }
  lineRenderers.clear();
}
