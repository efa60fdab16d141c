/*
 * Edits a clip's curves and events and works out how long it lasts.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve) {
  // Path, type and property together identify a curve, so setting it again replaces the keys in
  // place instead of adding a rival.
  for (auto& c : curves)
    if (c.path == path && c.type == type && c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  curves.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
  // Keeps events sorted by time, which the binary search itself relies on. Upper bound places a
  // new event at 0.5 after those already at 0.5, preserving insertion order.
  auto at = std::upper_bound(events.begin(), events.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(at, std::move(e));
}

float AnimationClip::Length() const {
  // A positive explicit length wins, even if keys lie beyond it; otherwise the latest key or event
  // decides, and an empty clip gives 0.
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (const auto& c : curves)
    if (c.curve.length() > 0) last = std::max(last, c.curve.keys().back().time);
  for (const auto& s : spriteCurves)
    if (!s.keys.empty()) last = std::max(last, s.keys.back().time);
  for (const auto& e : events) last = std::max(last, e.time);
  return last;
}

}  // namespace engine
