/*
 * Redraws the tether in LateUpdate from where the two end transforms stand at that moment. It
 * merges the gradient's key times into one sorted list, places a vertex at each time along the
 * segment, then shifts the texture through the renderer's property block. With either end missing
 * the line is hidden, and it is shown again once both exist.
 */
#include "game/Visual/FlowingLine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace rezal {

void FlowingLine::Awake() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
}

void FlowingLine::LateUpdate() {
  engine::LineRenderer* line = lineRenderer.Get();
  if (line == nullptr) return;
  const engine::Transform* from = startPoint.Get();
  const engine::Transform* to = endPoint.Get();
  if (from == nullptr || to == nullptr) {
    if (line->enabled()) line->SetEnabled(false);
    return;
  }
  if (!line->enabled()) line->SetEnabled(true);

  const auto& gradient = line->colorGradient();
  std::vector<float> times;
  times.reserve(gradient.colorKeys().size() + gradient.alphaKeys().size() + 2);
  for (const auto& k : gradient.colorKeys()) times.push_back(k.time);
  for (const auto& k : gradient.alphaKeys()) times.push_back(k.time);
  std::sort(times.begin(), times.end());
  // Colour keys at 0, 0.5, 1 and alpha keys at 0, 0.25, 1 leave 0, 0.25, 0.5, 1: four vertices,
  // none doubled.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  // Keys that stop short of 0 or 1 still need vertices at both ends, or the line would not reach
  // its transforms.
  if (times.empty() || times.front() > 0.0f) times.insert(times.begin(), 0.0f);
  if (times.back() < 1.0f) times.push_back(1.0f);

  const engine::Vector3 a = from->position();
  const engine::Vector3 b = to->position();
  std::vector<engine::Vector3> points;
  points.reserve(times.size());
  for (float t : times) points.push_back(a + (b - a) * engine::Mathf::Clamp01(t));
  line->SetPositions(std::move(points));

  const auto offset = static_cast<float>(-(engine::Time::time() * scrollSpeed));
  line->GetPropertyBlock(propertyBlock);
  propertyBlock.SetVector("_BaseMap_ST", engine::Vector4(1, 1, offset, 0));
  propertyBlock.SetVector("_MainTex_ST", engine::Vector4(1, 1, offset, 0));
  line->SetPropertyBlock(propertyBlock);
}

}  // namespace rezal
